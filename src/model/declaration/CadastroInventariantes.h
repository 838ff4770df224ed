#pragma once

#include "model/declaration/FamiliaInventariante.h"
#include "model/kit/NaDeclaracao.h"

namespace zirk {

class CadastroInventariantes : public CadastroRegistro<Inventariante>
{
public:
    using CadastroRegistro::CadastroRegistro;

    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias) { Recuperar(id)->Validar(pendencias); }
};

// The executor of an estate, checked before the rule that his CPF is not the taxpayer's.
template<>
struct NaDeclaracao<CadastroInventariantes>
    : VerificadaNaFicha<Modelos::Qualquer, EtapaVerificacao::Espolio, Inventariante::Ficha>
{
};

} // namespace zirk
