/*
 * Adds up a declaration's debts for the previous and the current year and checks each one against
 * the tables, through the walks inherited from CadastroLista.
 */
#pragma once

#include "model/declaration/FamiliaDividas.h"
#include "model/kit/CadastroLista.h"
#include "model/kit/NaDeclaracao.h"

namespace zirk {

class CadastroTabelas;

class CadastroDividas : public CadastroLista<FamiliaDividas>
{
public:
    using CadastroLista::CadastroLista;

    double CalcularTotalAnoAnterior(const IdDeclaracao &id)
    {
        // A declaration without debts adds nothing. The getter is passed as a member pointer and
        // called on each debt.
        return Somar(id, &Divida::GetValorAnoAnterior);
    }
    double CalcularTotalAnoAtual(const IdDeclaracao &id) { return Somar(id, &Divida::GetValorAnoAtual); }
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias, const CadastroTabelas &tabelas)
    {
        // Debts are numbered from 1 in the order of entry, whatever the sort on screen.
        ValidarItens(id, pendencias, tabelas);
    }
};

// The debts, after the donations.
template<>
struct NaDeclaracao<CadastroDividas>
    : VerificadaNaFicha<Modelos::Qualquer, EtapaVerificacao::Fichas, Divida::Ficha, ComTabelas>
{
};

} // namespace zirk
