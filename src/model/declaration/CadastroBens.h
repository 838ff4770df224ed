/*
 * Adds up a declaration's assets for the previous and the current year and checks each one against
 * the tables, leaving both walks to CadastroLista.
 */
#pragma once

#include "model/declaration/FamiliaBens.h"
#include "model/kit/CadastroLista.h"
#include "model/kit/NaDeclaracao.h"

namespace zirk {

class CadastroTabelas;

class CadastroBens : public CadastroLista<FamiliaBens>
{
public:
    using CadastroLista::CadastroLista;

    // Both totals walk the list in its current order, so asking for them does not re-sort the
    // screen.
    double CalcularTotalAnoAnterior(const IdDeclaracao &id) { return Somar(id, &Bem::GetValorAnoAnterior); }
    double CalcularTotalAnoAtual(const IdDeclaracao &id) { return Somar(id, &Bem::GetValorAnoAtual); }
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias, const CadastroTabelas &tabelas)
    {
        // Numbering follows the order of entry.
        ValidarItens(id, pendencias, tabelas);
    }
};

// The assets, the first sheet after the bank data.
template<>
struct NaDeclaracao<CadastroBens>
    : VerificadaNaFicha<Modelos::Qualquer, EtapaVerificacao::Fichas, Bem::Ficha, ComTabelas>
{
};

} // namespace zirk
