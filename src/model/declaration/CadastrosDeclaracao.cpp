#include "model/declaration/CadastrosDeclaracao.h"

#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/DeclaracaoSimplificada.h"

namespace zirk {

void CadastrosDeclaracao::Entregar(Declaracao &declaracao) const
{
    declaracao.SetTabelas(tabelas);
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
    if (auto *completa = dynamic_cast<DeclaracaoCompleta *>(&declaracao)) {
        completa->SetCadastroAlimentandos(alimentandos);
        completa->SetCadastroRendimentosPFExterior(rendimentosPFExterior);
        completa->SetCadastroPagamentos(pagamentos);
        completa->SetCadastroRendIsentosNaoTributaveis(rendIsentosNaoTributaveis);
        completa->SetCadastroRendTribExclusiva(rendTribExclusiva);
    }
    if (auto *simplificada = dynamic_cast<DeclaracaoSimplificada *>(&declaracao))
        simplificada->SetCadastroRendImpostoPago(rendImpostoPago);
}

} // namespace zirk
