#pragma once

#include "model/declaration/CadastroLista.h"
#include "model/declaration/FamiliaDividas.h"
#include "model/declaration/NaDeclaracao.h"

namespace zirk {

class CadastroTabelas;

class CadastroDividas : public CadastroLista<FamiliaDividas>
{
public:
    using CadastroLista::CadastroLista;

    double CalcularTotalAnoAnterior(const IdDeclaracao &id)
    {
        return Somar(id, &Divida::GetValorAnoAnterior);
    }
    double CalcularTotalAnoAtual(const IdDeclaracao &id) { return Somar(id, &Divida::GetValorAnoAtual); }
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias, const CadastroTabelas &tabelas)
    {
        ValidarItens(id, pendencias, tabelas);
    }
};

// The debts, after the donations.
template<> struct NaDeclaracao<CadastroDividas>
{
    static constexpr Modelos Verificada = Modelos::Qualquer;
    static constexpr EtapaVerificacao Etapa = EtapaVerificacao::Fichas;
    static void Verificar(CadastroDividas &cadastro, const VerificacaoDaParte &v)
    {
        v.NaFicha(Divida::Ficha, [&] { cadastro.Validar(v.id, v.pendencias, v.tabelas); });
    }
};

} // namespace zirk
