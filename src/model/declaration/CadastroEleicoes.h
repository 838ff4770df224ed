/*
 * Totals the campaign donations of a declaration and checks each entry by itself, through the
 * walks inherited from CadastroLista.
 */
#pragma once

#include "model/declaration/FamiliaEleicoes.h"
#include "model/kit/CadastroLista.h"
#include "model/kit/NaDeclaracao.h"

namespace zirk {

class CadastroEleicoes : public CadastroLista<FamiliaEleicoes>
{
public:
    using CadastroLista::CadastroLista;

    double CalcularTotalDoacoes(const IdDeclaracao &id) { return Somar(id, &Eleicao::GetValorDoacao); }
    // Unlike the assets and debts, these items are checked without tables, hence no ComTabelas
    // below.
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias) { ValidarItens(id, pendencias); }
};

// The donations to campaigns, after the assets.
template<>
struct NaDeclaracao<CadastroEleicoes>
    : VerificadaNaFicha<Modelos::Qualquer, EtapaVerificacao::Fichas, Eleicao::Ficha>
{
};

} // namespace zirk
