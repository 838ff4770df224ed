#pragma once

#include "model/declaration/Declaracao.h"
#include "model/declaration/Inventariante.h"
#include "model/kit/DeclaracaoFwd.h"
#include "textformat/declaration/FamiliaRegistroTXT.h"

namespace zirk {

class Endereco;

// The lines of the declarant's address that the declarant's record and the receipt summary write alike
// (and the declarant's record reads back): the street, the number, the district, the complement and
// the postal code. Each record adds how it writes the kind of street, the municipality and the state.
const CamposTXT<Endereco> &LinhasDoEndereco();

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
