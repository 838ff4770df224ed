#include "common/model/CadastrosEmMemoria.h"

namespace zirk::teste {

namespace {
// The walk over a list of assets, as the repository hands it out.
template<class T>
std::shared_ptr<IIteratorGanhoCapital<T>> Colecao(const std::shared_ptr<ListaPossuidora<T>> &lista)
{
    return std::make_shared<ColecaoBemGanhoCapital<T>>(Visao(lista));
}
} // namespace

CadastrosEmMemoria::CadastrosEmMemoria()
{
    repositorioIsentos->SetCadastroResultadoAR(&resultadoAR);
    repositorioIsentos->SetCadastroGanhosCapital(&ganhosCapital);
    repositorioIsentos->SetCadastroVariacaoCambial(&variacaoCambial);
    repositorioIsentos->SetCadastroRendLucrosDividendos(&lucrosDividendos);
    repositorioExclusivos->SetCadastroRendPJ(&rendPJ);
    repositorioExclusivos->SetCadastroRendaVariavel(&rendaVariavel);
    repositorioExclusivos->SetCadastroRendaVariavelPlanilha(&planilha);
    repositorioExclusivos->SetCadastroGanhosCapital(&ganhosCapital);
    repositorioExclusivos->SetCadastroVariacaoCambial(&variacaoCambial);
    rendImpostoPago.SetDemonstrativosLei11033(
        std::make_shared<DemonstrativosLei11033>(ganhosCapital, rendaVariavel));
    for (int mes = 1; mes <= 12; ++mes)
        repositorioReceitasAR->Adicionar(id, FamiliaReceitasDespesasAR::NovoNoIndice(mes));
    ON_CALL(*repositorioGanhosCapital, RecuperarBensImoveis).WillByDefault([this](const IdDeclaracao &) {
        return Colecao(bensImoveis);
    });
    ON_CALL(*repositorioGanhosCapital, RecuperarBensMoveis).WillByDefault([this](const IdDeclaracao &) {
        return Colecao(bensMoveis);
    });
    ON_CALL(*repositorioGanhosCapital, RecuperarParticipacoes).WillByDefault([this](const IdDeclaracao &) {
        return Colecao(participacoes);
    });
}

void CadastrosEmMemoria::Montar(Declaracao &declaracao)
{
    declaracao.SetTabelas(&tabelas.Cadastro());
    declaracao.SetCadastroContribuintes(&contribuintes);
    declaracao.SetCadastroInventariantes(&inventariantes);
    declaracao.SetCadastroConjuges(&conjuges);
    declaracao.SetCadastroDependentes(&dependentes);
    declaracao.SetCadastroBens(&bens);
    declaracao.SetCadastroRendLucrosDividendos(&lucrosDividendos);
    declaracao.SetCadastroEleicoes(&eleicoes);
    declaracao.SetCadastroDividas(&dividas);
    declaracao.SetCadastroRendaVariavel(&rendaVariavel);
    declaracao.SetCadastroRendaVariavelPlanilha(&planilha);
    declaracao.SetCadastroGanhosCapital(&ganhosCapital);
    declaracao.SetCadastroVariacaoCambial(&variacaoCambial);
    declaracao.SetCadastroIdentificacaoAR(&identificacaoAR);
    declaracao.SetCadastroReceitasDespesasAR(&receitasAR);
    declaracao.SetCadastroReceitasDespesasExteriorAR(&receitasExteriorAR);
    declaracao.SetCadastroBensAR(&bensAR);
    declaracao.SetCadastroDividasAR(&dividasAR);
    declaracao.SetCadastroRebanhoAR(&rebanhoAR);
    declaracao.SetCadastroResultadoAR(&resultadoAR);
    declaracao.SetCadastroRendPJ(&rendPJ);
}

void CadastrosEmMemoria::Montar(DeclaracaoCompleta &declaracao)
{
    Montar(static_cast<Declaracao &>(declaracao));
    declaracao.SetCadastroAlimentandos(&alimentandos);
    declaracao.SetCadastroRendimentosPFExterior(&rendimentosPF);
    declaracao.SetCadastroPagamentos(pagamentos.get());
    declaracao.SetCadastroRendIsentosNaoTributaveis(&isentos);
    declaracao.SetCadastroRendTribExclusiva(&exclusivos);
}

void CadastrosEmMemoria::Montar(DeclaracaoSimplificada &declaracao)
{
    Montar(static_cast<Declaracao &>(declaracao));
    declaracao.SetCadastroRendImpostoPago(&rendImpostoPago);
}

void CadastrosEmMemoria::Montar(DeclaracaoSaida &declaracao)
{
    Montar(static_cast<DeclaracaoCompleta &>(declaracao));
    declaracao.SetCadastroProcuradores(&procuradores);
}

} // namespace zirk::teste
