/*
 * Passes the registry pointers to a declaration object, one setter call for each registry handed
 * on. They go as they stand, null included, so the struct has to be filled before the first
 * declaration is returned. Since nothing here owns them, the registries must outlive their use by
 * the declarations.
 */
#include "store/core/CadastrosDeclaracao.h"

namespace zirk {

void CadastrosDeclaracao::Entregar(Declaracao &declaracao) const
{
    // A new field in the struct reaches no declaration until it gets a line here, and the compiler
    // does not point out its absence.
    declaracao.SetCadastroContribuintes(contribuintes);
    declaracao.SetCadastroConjuges(conjuges);
    declaracao.SetCadastroRendPJ(rendPJ);
    declaracao.SetCadastroDependentes(dependentes);
    declaracao.SetCadastroBens(bens);
    declaracao.SetCadastroEleicoes(eleicoes);
    declaracao.SetCadastroDividas(dividas);
    declaracao.SetCadastroRendLucrosDividendos(rendLucrosDividendos);
    declaracao.SetCadastroRendaVariavel(rendaVariavel);
    declaracao.SetCadastroRendaVariavelPlanilha(rendaVariavelPlanilha);
    declaracao.SetCadastroGanhosCapital(ganhosCapital);
    declaracao.SetCadastroVariacaoCambial(variacaoCambial);
    declaracao.SetCadastroIdentificacaoAR(identificacaoAR);
    declaracao.SetCadastroReceitasDespesasAR(receitasDespesasAR);
    declaracao.SetCadastroReceitasDespesasExteriorAR(receitasDespesasExteriorAR);
    declaracao.SetCadastroRebanhoAR(rebanhoAR);
    declaracao.SetCadastroBensAR(bensAR);
    declaracao.SetCadastroDividasAR(dividasAR);
    declaracao.SetCadastroResultadoAR(resultadoAR);
    declaracao.SetCadastroInventariantes(inventariantes);
}

} // namespace zirk
