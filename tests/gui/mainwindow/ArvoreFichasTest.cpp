#include "AmbienteJanela.h"
#include "gui/mainwindow/CatalogoFichas.h"

#include <QPointer>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace zirk::teste {
namespace {

// One expected node: depth, text, sheet class (none for a group), title ("=" for the node's own text).
struct Esperado
{
    int nivel;
    const char *texto;
    std::optional<ClasseFicha> classe;
    const char *titulo;
};

const char *const RendPF = "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior";
const char *const MoedaBens = "Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras";
const char *const Eleicoes
    = "Doações a Partidos Políticos, Comitês Financeiros e Candidatos a Cargos Eletivos";

const std::vector<Esperado> Demonstrativos = {
    {0, "Atividade Rural", std::nullopt, ""},
    {1, "Brasil", std::nullopt, ""},
    {2, "Dados e Identificação do Imóvel Explorado - Brasil", ClasseFicha::TfmIdentificacaoAR, "="},
    {2, "Receitas e Despesas - Brasil", ClasseFicha::TfmReceitasDespesasAR, "="},
    {2, "Apuração do Resultado - Brasil", ClasseFicha::TfmResultadoAR, "="},
    {2, "Movimentação do Rebanho - Brasil", ClasseFicha::TfmRebanhoAR, "="},
    {2, "Bens da Atividade Rural - Brasil", ClasseFicha::TfmBensAR, "="},
    {2, "Dívidas Vinculadas à Atividade Rural - Brasil", ClasseFicha::TfmDividasAR, "="},
    {1, "Exterior", std::nullopt, ""},
    {2, "Dados e Identificação do Imóvel Explorado - Exterior", ClasseFicha::TfmIdentificacaoAR, "="},
    {2, "Receitas e Despesas - Exterior", ClasseFicha::TFMReceitasDespesasExteriorAR, "="},
    {2, "Apuração do Resultado - Exterior", ClasseFicha::TfmResultadoAR, "="},
    {2, "Movimentação do Rebanho - Exterior", ClasseFicha::TfmRebanhoAR, "="},
    {2, "Bens da Atividade Rural - Exterior", ClasseFicha::TfmBensAR, "="},
    {2, "Dívidas Vinculadas à Atividade Rural - Exterior", ClasseFicha::TfmDividasAR, "="},
    {0, "Ganhos de Capital", std::nullopt, ""},
    {1, "Ganhos de Capital - Bens Imóveis", ClasseFicha::TfmBensImoveis, "="},
    {1, "Ganhos de Capital - Bens Móveis", ClasseFicha::TfmBensMoveis, "="},
    {1, "Ganhos de Capital - Participações Societárias", ClasseFicha::TfmBensParticipacoes, "="},
    {0, "Moeda Estrangeira", std::nullopt, ""},
    {1, "Bens, Direitos ou Aplicações Financeiras", std::nullopt, ""},
    {2, "Rend. Auferidos em Reais", ClasseFicha::TfmVarCambialAlienacaoReais, MoedaBens},
    {2, "Rend. Auferidos em Moeda Estrangeira", ClasseFicha::TfmVarCambialAlienacaoMoedaEstrangeira,
     MoedaBens},
    {2, "Rend. Auferidos em Reais e em Moeda Estrangeira", ClasseFicha::TfmVarCambialAmbasMoedas, MoedaBens},
    {1, "Espécie", ClasseFicha::TfmVarCambialAlienacaoEspecie, "Moeda Estrangeira - Espécie"},
    {0, "Renda Variável", std::nullopt, ""},
    {1, "Operações Comuns/Day-trade", ClasseFicha::TFMRendaVariavel, "Renda Variável"},
    {1, "Operações Fundos Invest. Imob.", ClasseFicha::TfmRendaVariavelPlanilha,
     "Operações Fundos Investimento Imobiliário"},
};

std::vector<Esperado> Completa()
{
    std::vector<Esperado> nos = {
        {0, "Declaração Completa", std::nullopt, ""},
        {1, "Identificação do Contribuinte", ClasseFicha::TFMContribuinte, "="},
        {1, "Rend. Trib. Receb. de PJ", std::nullopt, ""},
        {2, "pelo Titular", ClasseFicha::TFMRendPJ, "Rendimentos Tributáveis Recebidos de PJ pelo Titular"},
        {2, "pelos Dependentes", ClasseFicha::TFMRendPjDependentes,
         "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes"},
        {1, "Rend. Trib. Receb. de PF/Exterior", std::nullopt, ""},
        {2, "pelo Titular", ClasseFicha::TfmRendPF, RendPF},
        {2, "pelos Dependentes", ClasseFicha::TfmRendPFDependente, RendPF},
        {1, "Rend. Isentos e Não-tributáveis", ClasseFicha::TfmRendimentoIsento,
         "Rendimentos Isentos e Não-tributáveis"},
        {1, "Rend. Sujeitos à Trib. Exclusiva/Definitiva", ClasseFicha::TfmTribExcl,
         "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva"},
        {1, "Imposto Pago", ClasseFicha::TfmImpPago, "="},
        {1, "Dependentes", ClasseFicha::TFMDependentes, "="},
        {1, "Pagamentos e Doações Efetuados", ClasseFicha::TfmPagtos, "="},
        {1, "Bens e Direitos", ClasseFicha::TfmBens, "="},
        {1, "Dívidas e Ônus Reais", ClasseFicha::TfmDividas, "="},
        {1, "Informações do Cônjuge", ClasseFicha::TfmConjuge, "="},
        {1, "Espólio", ClasseFicha::TfmInventariante, "="},
        {1, "Doações a Part. Políticos, Comitês Financ. e Candidatos", ClasseFicha::TfmEleicoes, Eleicoes},
    };
    nos.insert(nos.end(), Demonstrativos.begin(), Demonstrativos.end());
    nos.push_back({0, "Resumo da Declaração", std::nullopt, ""});
    nos.push_back({1, "Rendimentos Tributáveis e Deduções", ClasseFicha::TfmResumoCompleta, "="});
    nos.push_back({1, "Cálculo do Imposto", ClasseFicha::TfmResumoCalculo, "="});
    nos.push_back({1, "Outras Informações", ClasseFicha::TfmResumoOutras, "="});
    return nos;
}

std::vector<Esperado> Simplificada()
{
    std::vector<Esperado> nos = {
        {0, "Declaração Simplificada", std::nullopt, ""},
        {1, "Identificação do Contribuinte", ClasseFicha::TFMContribuinte, "="},
        {1, "Rend. Trib. Receb. de PJ", std::nullopt, ""},
        {2, "pelo Titular", ClasseFicha::TFMRendPJ, "Rendimentos Tributáveis Recebidos de PJ pelo Titular"},
        {2, "pelos Dependentes", ClasseFicha::TFMRendPjDependentes,
         "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes"},
        {1, "Demais Rendimentos e Imposto Pago", std::nullopt, ""},
        {2, "do Titular", ClasseFicha::TfmRendImpPago, "Demais Rendimentos e Imposto Pago do Titular"},
        {2, "dos Dependentes", ClasseFicha::TfmRendImpPagoDependente,
         "Demais Rendimentos e Imposto Pago dos Dependentes"},
        {1, "Transportes", ClasseFicha::TfmTransportes, "="},
        {1, "Bens e Direitos", ClasseFicha::TfmBens, "="},
        {1, "Dívidas e Ônus Reais", ClasseFicha::TfmDividas, "="},
        {1, "Informações do Cônjuge", ClasseFicha::TfmConjuge, "="},
        {1, "Espólio", ClasseFicha::TfmInventariante, "="},
        {1, Eleicoes, ClasseFicha::TfmEleicoes, "="},
    };
    nos.insert(nos.end(), Demonstrativos.begin(), Demonstrativos.end());
    nos.push_back({0, "Resumo da Declaração", ClasseFicha::TfmResumoSimples, "="});
    return nos;
}

int Profundidade(const QTreeWidgetItem *no)
{
    int nivel = 0;
    for (; no->parent(); no = no->parent())
        ++nivel;
    return nivel;
}

class ArvoreFichasTest : public JanelaAberta, public ::testing::WithParamInterface<bool>
{
protected:
    std::vector<QTreeWidgetItem *> NosEmOrdem() const
    {
        std::vector<QTreeWidgetItem *> nos;
        for (QTreeWidgetItemIterator it(janela->Navegacao().Arvore()); *it; ++it)
            nos.push_back(*it);
        return nos;
    }
};

// Every node in order: its depth, text, sheet class and, once the node is shown, the sheet's title
// in the sheet and in the title panel.
TEST_P(ArvoreFichasTest, CadaNoComSeuTextoClasseETitulo)
{
    const bool completa = GetParam();
    Abrir(completa);
    const std::vector<Esperado> esperados = completa ? Completa() : Simplificada();
    const std::vector<QTreeWidgetItem *> nos = NosEmOrdem();
    ASSERT_EQ(nos.size(), esperados.size());
    for (size_t i = 0; i < nos.size(); ++i) {
        const Esperado &e = esperados[i];
        SCOPED_TRACE(e.texto);
        EXPECT_EQ(Profundidade(nos[i]), e.nivel);
        EXPECT_EQ(nos[i]->text(0).toStdString(), e.texto);
        EXPECT_EQ(janela->ArvoreDeFichas().ClasseDoNo(nos[i]), e.classe);
        if (!e.classe) {
            EXPECT_EQ(janela->ArvoreDeFichas().FichaDoNo(nos[i]), nullptr);
            continue;
        }
        janela->Navegacao().MostrarDesde(nos[i]);
        const std::string titulo = std::string(e.titulo) == "=" ? e.texto : e.titulo;
        EXPECT_EQ(janela->Navegacao().FichaAtual(), janela->ArvoreDeFichas().FichaDoNo(nos[i]));
        EXPECT_EQ(janela->Navegacao().FichaAtual()->GetNomeFicha(), titulo);
        EXPECT_EQ(janela->Regioes().TituloMostrado().toStdString(), titulo);
        EXPECT_FALSE(janela->Navegacao().FichaAtual()->isHidden());
    }
}

// Five rural sheets serve both places with one instance; the revenues abroad have a sheet of their own;
// every other node has a sheet of its own.
TEST_P(ArvoreFichasTest, SoAsFichasRuraisServemDoisNos)
{
    Abrir(GetParam());
    std::map<TFrameGenerico *, std::vector<std::string>> nosPorFicha;
    for (QTreeWidgetItem *no : NosEmOrdem()) {
        if (TFrameGenerico *ficha = janela->ArvoreDeFichas().FichaDoNo(no))
            nosPorFicha[ficha].push_back(no->text(0).toStdString());
    }
    std::set<std::string> compartilhadas;
    for (const auto &[ficha, nos] : nosPorFicha) {
        if (nos.size() > 1) {
            ASSERT_EQ(nos.size(), 2u);
            EXPECT_EQ(nos[0].substr(0, nos[0].size() - 9) + " - Exterior", nos[1]);
            compartilhadas.insert(nos[0]);
        }
    }
    EXPECT_EQ(compartilhadas,
              (std::set<std::string> {"Dados e Identificação do Imóvel Explorado - Brasil",
                                      "Apuração do Resultado - Brasil", "Movimentação do Rebanho - Brasil",
                                      "Bens da Atividade Rural - Brasil",
                                      "Dívidas Vinculadas à Atividade Rural - Brasil"}));
}

// The declaration group is expanded and the first sheet shown; the complete model's summary group too.
TEST_P(ArvoreFichasTest, AbreNaPrimeiraFichaComOGrupoDaDeclaracaoExpandido)
{
    const bool completa = GetParam();
    Abrir(completa);
    EXPECT_EQ(Selecionado(), "Identificação do Contribuinte");
    EXPECT_EQ(janela->Regioes().TituloMostrado().toStdString(), "Identificação do Contribuinte");
    EXPECT_TRUE(janela->Navegacao().Arvore()->topLevelItem(0)->isExpanded());
    EXPECT_FALSE(No("Atividade Rural")->isExpanded());
    EXPECT_EQ(No("Resumo da Declaração")->isExpanded(), completa);
}

// Closing frees the tree's sheets; the next opening makes fresh ones.
TEST_P(ArvoreFichasTest, CadaAberturaTemFichasNovas)
{
    Abrir(GetParam());
    QPointer<TFrameGenerico> bens = janela->ArvoreDeFichas().FichaDoNo(No("Bens e Direitos"));
    QPointer<TFrameGenerico> titular
        = janela->ArvoreDeFichas().FichaDoNo(NoDoGrupo("Rend. Trib. Receb. de PJ", "pelo Titular"));
    janela->AtivarDeclaracao(std::nullopt);
    EXPECT_TRUE(bens.isNull());
    EXPECT_TRUE(titular.isNull());
    EXPECT_EQ(janela->Navegacao().Arvore()->topLevelItemCount(), 0);
    EXPECT_EQ(janela->Navegacao().FichaAtual(), nullptr);
    EXPECT_FALSE(janela->Barras().menuFichas->menuAction()->isVisible());
    EXPECT_FALSE(janela->Barras().tbAnterior->isEnabled());
    EXPECT_FALSE(janela->Barras().tbProximo->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Modelos, ArvoreFichasTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &modelo) {
                             return modelo.param ? "Completa" : "Simplificada";
                         });

} // namespace
} // namespace zirk::teste
