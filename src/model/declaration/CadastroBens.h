#pragma once

#include "model/declaration/CadastroLista.h"
#include "model/declaration/FamiliaBens.h"
#include "model/declaration/NaDeclaracao.h"

namespace zirk {

class CadastroTabelas;

class CadastroBens : public CadastroLista<FamiliaBens>
{
public:
    using CadastroLista::CadastroLista;

    double CalcularTotalAnoAnterior(const IdDeclaracao &id) { return Somar(id, &Bem::GetValorAnoAnterior); }
    double CalcularTotalAnoAtual(const IdDeclaracao &id) { return Somar(id, &Bem::GetValorAnoAtual); }
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias, const CadastroTabelas &tabelas)
    {
        ValidarItens(id, pendencias, tabelas);
    }
};

// The assets, the first sheet after the bank data.
template<> struct NaDeclaracao<CadastroBens>
{
    static constexpr Modelos Verificada = Modelos::Qualquer;
    static constexpr EtapaVerificacao Etapa = EtapaVerificacao::Fichas;
    static void Verificar(CadastroBens &cadastro, const VerificacaoDaParte &v)
    {
        v.NaFicha(Bem::Ficha, [&] { cadastro.Validar(v.id, v.pendencias, v.tabelas); });
    }
};

} // namespace zirk
