#include "model/declaration/CadastrosDeclaracao.h"

#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/DeclaracaoSimplificada.h"

namespace zirk {

void CadastrosDeclaracao::Entregar(Declaracao &declaracao) const
{
    declaracao.SetTabelas(&Obter<CadastroTabelas>());
    declaracao.SetCadastroContribuintes(&Obter<CadastroContribuintes>());
    declaracao.SetCadastroConjuges(&Obter<CadastroConjuges>());
    declaracao.SetCadastroRendPJ(&Obter<CadastroRendPJ>());
    declaracao.SetCadastroDependentes(&Obter<CadastroDependentes>());
    declaracao.SetCadastroBens(&Obter<CadastroBens>());
    declaracao.SetCadastroEleicoes(&Obter<CadastroEleicoes>());
    declaracao.SetCadastroDividas(&Obter<CadastroDividas>());
    declaracao.SetCadastroRendLucrosDividendos(&Obter<CadastroRendLucrosDividendos>());
    declaracao.SetCadastroRendaVariavel(&Obter<CadastroRendaVariavel>());
    declaracao.SetCadastroRendaVariavelPlanilha(&Obter<CadastroRendaVariavelPlanilha>());
    declaracao.SetCadastroGanhosCapital(&Obter<CadastroGanhosCapital>());
    declaracao.SetCadastroVariacaoCambial(&Obter<CadastroVariacaoCambial>());
    declaracao.SetCadastroIdentificacaoAR(&Obter<CadastroIdentificacaoAR>());
    declaracao.SetCadastroReceitasDespesasAR(&Obter<CadastroReceitasDespesasAR>());
    declaracao.SetCadastroReceitasDespesasExteriorAR(&Obter<CadastroReceitasDespesasExteriorAR>());
    declaracao.SetCadastroRebanhoAR(&Obter<CadastroRebanhoAR>());
    declaracao.SetCadastroBensAR(&Obter<CadastroBensAR>());
    declaracao.SetCadastroDividasAR(&Obter<CadastroDividasAR>());
    declaracao.SetCadastroResultadoAR(&Obter<CadastroResultadoAR>());
    declaracao.SetCadastroInventariantes(&Obter<CadastroInventariantes>());
    if (auto *completa = dynamic_cast<DeclaracaoCompleta *>(&declaracao)) {
        completa->SetCadastroAlimentandos(&Obter<CadastroAlimentandos>());
        completa->SetCadastroRendimentosPFExterior(&Obter<CadastroRendimentosPFExterior>());
        completa->SetCadastroPagamentos(&Obter<CadastroPagamentos>());
        completa->SetCadastroRendIsentosNaoTributaveis(&Obter<CadastroRendIsentosNaoTributaveis>());
        completa->SetCadastroRendTribExclusiva(&Obter<CadastroRendTribExclusiva>());
    }
    if (auto *simplificada = dynamic_cast<DeclaracaoSimplificada *>(&declaracao))
        simplificada->SetCadastroRendImpostoPago(&Obter<CadastroRendImpostoPago>());
}

} // namespace zirk
