#pragma once

#include "model/declaration/IRepositorioDeclaracao.h"

#include <array>

namespace zirk {

// The registries the composition root gives the store once, which the store hands to every
// declaration object it returns: each model gets the ones it uses. Not owned.
struct CadastrosDeclaracao
{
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
    // Kept for the seven lists, handed to no declaration.
    std::array<CadastroRendEspecificacoes *, 7> rendEspecificacoes {};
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
