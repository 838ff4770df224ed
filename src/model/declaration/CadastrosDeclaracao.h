#pragma once

#include "model/capitalgains/GanhosCapitalFwd.h"
#include "model/declaration/DeclaracaoFwd.h"
#include "model/foreigncurrency/VariacaoCambialFwd.h"
#include "model/rural/AtividadeRuralFwd.h"
#include "model/variableincome/RendaVariavelFwd.h"

namespace zirk {

class CadastroTabelas;

// The registries of the model, built once by the composition root and handed to the store in one
// piece; the store hands them to every declaration object it returns, each model the ones it uses.
// Not owned. A new family is one member here, one line in Entregar and one where the root fills it.
struct CadastrosDeclaracao
{
    // The reference tables, which the checks of every part read.
    const CadastroTabelas *tabelas = nullptr;
    CadastroContribuintes *contribuintes = nullptr;
    CadastroConjuges *conjuges = nullptr;
    CadastroRendPJ *rendPJ = nullptr;
    CadastroDependentes *dependentes = nullptr;
    CadastroAlimentandos *alimentandos = nullptr;
    CadastroBens *bens = nullptr;
    CadastroEleicoes *eleicoes = nullptr;
    CadastroDividas *dividas = nullptr;
    CadastroRendimentosPFExterior *rendimentosPFExterior = nullptr;
    CadastroRendImpostoPago *rendImpostoPago = nullptr;
    CadastroPagamentos *pagamentos = nullptr;
    // The one registry of the seven itemised income lists; kept, handed to no declaration.
    CadastroRendEspecificacoes *rendEspecificacoes = nullptr;
    CadastroRendLucrosDividendos *rendLucrosDividendos = nullptr;
    CadastroRendaVariavel *rendaVariavel = nullptr;
    CadastroRendaVariavelPlanilha *rendaVariavelPlanilha = nullptr;
    CadastroGanhosCapital *ganhosCapital = nullptr;
    CadastroVariacaoCambial *variacaoCambial = nullptr;
    CadastroRendIsentosNaoTributaveis *rendIsentosNaoTributaveis = nullptr;
    CadastroRendTribExclusiva *rendTribExclusiva = nullptr;
    CadastroIdentificacaoAR *identificacaoAR = nullptr;
    CadastroReceitasDespesasAR *receitasDespesasAR = nullptr;
    CadastroReceitasDespesasExteriorAR *receitasDespesasExteriorAR = nullptr;
    CadastroRebanhoAR *rebanhoAR = nullptr;
    CadastroBensAR *bensAR = nullptr;
    CadastroDividasAR *dividasAR = nullptr;
    CadastroResultadoAR *resultadoAR = nullptr;
    CadastroInventariantes *inventariantes = nullptr;

    // Every time a declaration object is returned, also one already held.
    void Entregar(Declaracao &declaracao) const;
};

} // namespace zirk
