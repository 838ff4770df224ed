#pragma once

#include "model/declaration/Declaracao.h"
#include "model/declaration/DeclaracaoFwd.h"
#include "model/declaration/Inventariante.h"
#include "textformat/FamiliaRegistroTXT.h"

namespace zirk {

// The estate's executor ("30"), an optional record: none when the executor has no name, address or
// CPF. Last year's file gives it as this year's does.
struct RegistroInventarianteTXT : RegistroUnicoTXT<Inventariante>
{
    using Cadastro = CadastroInventariantes;
    static inline const std::string Codigo = "30";
    static const CamposTXT<Inventariante> &Campos();
    static const Inventariante *Objeto(Declaracao &declaracao);
};

} // namespace zirk
