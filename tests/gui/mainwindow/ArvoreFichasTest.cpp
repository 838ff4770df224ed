/*
 * Checks the sheet tree of the main window against a list written out by hand, for the complete
 * and the simplified model. Each test opens a declaration through the fixture, and the first one
 * flattens the tree into a vector and compares it index by index with the expected nodes. Each
 * expected list joins nodes of its own model to a block common to both, so a change to that block
 * affects both runs. The remaining tests look at which nodes share a sheet, what is shown on
 * opening, and what is released on closing.
 */
#include "AmbienteJanela.h"
#include "gui/mainwindow/CatalogoFichas.h"
#include "gui/sheets/assetsdebts/TfmBens.h"
#include "gui/sheets/assetsdebts/TfmDividas.h"
#include "gui/sheets/capitalgains/TfmBensImoveis.h"
#include "gui/sheets/capitalgains/TfmBensMoveis.h"
#include "gui/sheets/capitalgains/TfmBensParticipacoes.h"
#include "gui/sheets/deductions/TfmEleicoes.h"
#include "gui/sheets/deductions/TfmPagtos.h"
#include "gui/sheets/foreigncurrency/TfmVarCambialAlienacaoEspecie.h"
#include "gui/sheets/foreigncurrency/TfmVarCambialAlienacaoMoedaEstrangeira.h"
#include "gui/sheets/foreigncurrency/TfmVarCambialAlienacaoReais.h"
#include "gui/sheets/foreigncurrency/TfmVarCambialAmbasMoedas.h"
#include "gui/sheets/identification/TFMContribuinte.h"
#include "gui/sheets/identification/TFMDependentes.h"
#include "gui/sheets/identification/TfmConjuge.h"
#include "gui/sheets/identification/TfmInventariante.h"
#include "gui/sheets/incomes/TFMRendPJ.h"
#include "gui/sheets/incomes/TFMRendPjDependentes.h"
#include "gui/sheets/incomes/TfmImpPago.h"
#include "gui/sheets/incomes/TfmRendImpPago.h"
#include "gui/sheets/incomes/TfmRendImpPagoDependente.h"
#include "gui/sheets/incomes/TfmRendPF.h"
#include "gui/sheets/incomes/TfmRendPFDependente.h"
#include "gui/sheets/incomes/TfmRendimentoIsento.h"
#include "gui/sheets/incomes/TfmTribExcl.h"
#include "gui/sheets/rural/TFMReceitasDespesasExteriorAR.h"
#include "gui/sheets/rural/TfmBensAR.h"
#include "gui/sheets/rural/TfmDividasAR.h"
#include "gui/sheets/rural/TfmIdentificacaoAR.h"
#include "gui/sheets/rural/TfmRebanhoAR.h"
#include "gui/sheets/rural/TfmReceitasDespesasAR.h"
#include "gui/sheets/rural/TfmResultadoAR.h"
#include "gui/sheets/summaries/TfmResumoCalculo.h"
#include "gui/sheets/summaries/TfmResumoCompleta.h"
#include "gui/sheets/summaries/TfmResumoOutras.h"
#include "gui/sheets/summaries/TfmResumoSimples.h"
#include "gui/sheets/summaries/TfmTransportes.h"
#include "gui/sheets/variableincome/TFMRendaVariavel.h"
#include "gui/sheets/variableincome/TfmRendaVariavelPlanilha.h"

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
    // Zero for a top-level node, counted the same way as Profundidade counts it.
    int nivel;
    const char *texto;
    // Compared directly with the result of ClasseDoNo, so nullopt demands that a group has no
    // class; it also decides whether the checks on a shown sheet run.
    std::optional<ClasseFicha> classe;
    // Read only where classe has a value. Groups hold "" here and leave the loop before the title
    // would be used.
    const char *titulo;
};

// Title of two sheets whose nodes carry only the short texts "pelo Titular" and "pelos
// Dependentes", so "=" would not do for them.
const char *const RendPF = "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior";
const char *const MoedaBens = "Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras";
// In the complete tree this is the title behind a shortened node text; in the simplified tree it
// is the node text itself, and the title there is "=".
const char *const Eleicoes
    = "Doações a Partidos Políticos, Comitês Financeiros e Candidatos a Cargos Eletivos";

// These 28 nodes appear unchanged in both models. Under "Brasil" and "Exterior" the sheet classes
// agree pair by pair except for "Receitas e Despesas", which is why five pairs, not six, can share
// an instance.
const std::vector<Esperado> Demonstrativos = {
    {0, "Atividade Rural", std::nullopt, ""},
    {1, "Brasil", std::nullopt, ""},
    {2, "Dados e Identificação do Imóvel Explorado - Brasil", ClasseFicha::De<TfmIdentificacaoAR>(), "="},
    {2, "Receitas e Despesas - Brasil", ClasseFicha::De<TfmReceitasDespesasAR>(), "="},
    {2, "Apuração do Resultado - Brasil", ClasseFicha::De<TfmResultadoAR>(), "="},
    {2, "Movimentação do Rebanho - Brasil", ClasseFicha::De<TfmRebanhoAR>(), "="},
    {2, "Bens da Atividade Rural - Brasil", ClasseFicha::De<TfmBensAR>(), "="},
    {2, "Dívidas Vinculadas à Atividade Rural - Brasil", ClasseFicha::De<TfmDividasAR>(), "="},
    {1, "Exterior", std::nullopt, ""},
    {2, "Dados e Identificação do Imóvel Explorado - Exterior", ClasseFicha::De<TfmIdentificacaoAR>(), "="},
    {2, "Receitas e Despesas - Exterior", ClasseFicha::De<TFMReceitasDespesasExteriorAR>(), "="},
    {2, "Apuração do Resultado - Exterior", ClasseFicha::De<TfmResultadoAR>(), "="},
    {2, "Movimentação do Rebanho - Exterior", ClasseFicha::De<TfmRebanhoAR>(), "="},
    {2, "Bens da Atividade Rural - Exterior", ClasseFicha::De<TfmBensAR>(), "="},
    {2, "Dívidas Vinculadas à Atividade Rural - Exterior", ClasseFicha::De<TfmDividasAR>(), "="},
    {0, "Ganhos de Capital", std::nullopt, ""},
    {1, "Ganhos de Capital - Bens Imóveis", ClasseFicha::De<TfmBensImoveis>(), "="},
    {1, "Ganhos de Capital - Bens Móveis", ClasseFicha::De<TfmBensMoveis>(), "="},
    {1, "Ganhos de Capital - Participações Societárias", ClasseFicha::De<TfmBensParticipacoes>(), "="},
    {0, "Moeda Estrangeira", std::nullopt, ""},
    {1, "Bens, Direitos ou Aplicações Financeiras", std::nullopt, ""},
    {2, "Rend. Auferidos em Reais", ClasseFicha::De<TfmVarCambialAlienacaoReais>(), MoedaBens},
    {2, "Rend. Auferidos em Moeda Estrangeira", ClasseFicha::De<TfmVarCambialAlienacaoMoedaEstrangeira>(),
     MoedaBens},
    {2, "Rend. Auferidos em Reais e em Moeda Estrangeira", ClasseFicha::De<TfmVarCambialAmbasMoedas>(),
     MoedaBens},
    {1, "Espécie", ClasseFicha::De<TfmVarCambialAlienacaoEspecie>(), "Moeda Estrangeira - Espécie"},
    {0, "Renda Variável", std::nullopt, ""},
    {1, "Operações Comuns/Day-trade", ClasseFicha::De<TFMRendaVariavel>(), "Renda Variável"},
    {1, "Operações Fundos Invest. Imob.", ClasseFicha::De<TfmRendaVariavelPlanilha>(),
     "Operações Fundos Investimento Imobiliário"},
};

// Gives 50 nodes in tree order: 18 written here, the 28 common ones, and 4 for the summary, which
// in this model is a group with three sheets below it.
std::vector<Esperado> Completa()
{
    std::vector<Esperado> nos = {
        {0, "Declaração Completa", std::nullopt, ""},
        {1, "Identificação do Contribuinte", ClasseFicha::De<TFMContribuinte>(), "="},
        {1, "Rend. Trib. Receb. de PJ", std::nullopt, ""},
        {2, "pelo Titular", ClasseFicha::De<TFMRendPJ>(),
         "Rendimentos Tributáveis Recebidos de PJ pelo Titular"},
        {2, "pelos Dependentes", ClasseFicha::De<TFMRendPjDependentes>(),
         "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes"},
        {1, "Rend. Trib. Receb. de PF/Exterior", std::nullopt, ""},
        {2, "pelo Titular", ClasseFicha::De<TfmRendPF>(), RendPF},
        {2, "pelos Dependentes", ClasseFicha::De<TfmRendPFDependente>(), RendPF},
        {1, "Rend. Isentos e Não-tributáveis", ClasseFicha::De<TfmRendimentoIsento>(),
         "Rendimentos Isentos e Não-tributáveis"},
        {1, "Rend. Sujeitos à Trib. Exclusiva/Definitiva", ClasseFicha::De<TfmTribExcl>(),
         "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva"},
        {1, "Imposto Pago", ClasseFicha::De<TfmImpPago>(), "="},
        {1, "Dependentes", ClasseFicha::De<TFMDependentes>(), "="},
        {1, "Pagamentos e Doações Efetuados", ClasseFicha::De<TfmPagtos>(), "="},
        {1, "Bens e Direitos", ClasseFicha::De<TfmBens>(), "="},
        {1, "Dívidas e Ônus Reais", ClasseFicha::De<TfmDividas>(), "="},
        {1, "Informações do Cônjuge", ClasseFicha::De<TfmConjuge>(), "="},
        {1, "Espólio", ClasseFicha::De<TfmInventariante>(), "="},
        {1, "Doações a Part. Políticos, Comitês Financ. e Candidatos", ClasseFicha::De<TfmEleicoes>(),
         Eleicoes},
    };
    // The lists are compared by position, so the common block has to go in exactly here, after the
    // declaration's own nodes and before the summary.
    nos.insert(nos.end(), Demonstrativos.begin(), Demonstrativos.end());
    nos.push_back({0, "Resumo da Declaração", std::nullopt, ""});
    nos.push_back({1, "Rendimentos Tributáveis e Deduções", ClasseFicha::De<TfmResumoCompleta>(), "="});
    nos.push_back({1, "Cálculo do Imposto", ClasseFicha::De<TfmResumoCalculo>(), "="});
    nos.push_back({1, "Outras Informações", ClasseFicha::De<TfmResumoOutras>(), "="});
    return nos;
}

// Gives 43 nodes: 14 written here, the 28 common ones, and a single summary node.
std::vector<Esperado> Simplificada()
{
    std::vector<Esperado> nos = {
        {0, "Declaração Simplificada", std::nullopt, ""},
        {1, "Identificação do Contribuinte", ClasseFicha::De<TFMContribuinte>(), "="},
        {1, "Rend. Trib. Receb. de PJ", std::nullopt, ""},
        {2, "pelo Titular", ClasseFicha::De<TFMRendPJ>(),
         "Rendimentos Tributáveis Recebidos de PJ pelo Titular"},
        {2, "pelos Dependentes", ClasseFicha::De<TFMRendPjDependentes>(),
         "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes"},
        {1, "Demais Rendimentos e Imposto Pago", std::nullopt, ""},
        {2, "do Titular", ClasseFicha::De<TfmRendImpPago>(), "Demais Rendimentos e Imposto Pago do Titular"},
        {2, "dos Dependentes", ClasseFicha::De<TfmRendImpPagoDependente>(),
         "Demais Rendimentos e Imposto Pago dos Dependentes"},
        {1, "Transportes", ClasseFicha::De<TfmTransportes>(), "="},
        {1, "Bens e Direitos", ClasseFicha::De<TfmBens>(), "="},
        {1, "Dívidas e Ônus Reais", ClasseFicha::De<TfmDividas>(), "="},
        {1, "Informações do Cônjuge", ClasseFicha::De<TfmConjuge>(), "="},
        {1, "Espólio", ClasseFicha::De<TfmInventariante>(), "="},
        {1, Eleicoes, ClasseFicha::De<TfmEleicoes>(), "="},
    };
    nos.insert(nos.end(), Demonstrativos.begin(), Demonstrativos.end());
    // Unlike in the complete model, the summary is itself a sheet at depth 0 and has no children.
    nos.push_back({0, "Resumo da Declaração", ClasseFicha::De<TfmResumoSimples>(), "="});
    return nos;
}

// Counts the steps up to a top-level node. "pelo Titular" has its income group and then the
// declaration group above it, which gives 2. The pointer must not be null, since its parent is
// read at once.
int Profundidade(const QTreeWidgetItem *no)
{
    int nivel = 0;
    // parent() is null for a top-level item, so the loop body does not run for one and the depth
    // stays 0.
    for (; no->parent(); no = no->parent())
        ++nivel;
    return nivel;
}

// The parameter is true for the complete model and false for the simplified one, and is handed to
// Abrir as it is.
class ArvoreFichasTest : public JanelaAberta, public ::testing::WithParamInterface<bool>
{
protected:
    // Lists the nodes of the tree that is open now. The items belong to the tree, so the pointers
    // are good only until the declaration is closed or another is opened.
    std::vector<QTreeWidgetItem *> NosEmOrdem() const
    {
        std::vector<QTreeWidgetItem *> nos;
        // The iterator visits a parent before its children and siblings from top to bottom,
        // collapsed branches included, which is the order the expected lists are written in. It
        // yields null past the last item.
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
    // Must stop the test on a mismatch, because the loop indexes both vectors with the same i.
    ASSERT_EQ(nos.size(), esperados.size());
    for (size_t i = 0; i < nos.size(); ++i) {
        const Esperado &e = esperados[i];
        SCOPED_TRACE(e.texto);
        EXPECT_EQ(Profundidade(nos[i]), e.nivel);
        EXPECT_EQ(nos[i]->text(0).toStdString(), e.texto);
        EXPECT_EQ(janela->ArvoreDeFichas().ClasseDoNo(nos[i]), e.classe);
        // A group must have neither class nor sheet. There is nothing to show for it, so the
        // display checks below are skipped.
        if (!e.classe) {
            EXPECT_EQ(janela->ArvoreDeFichas().FichaDoNo(nos[i]), nullptr);
            continue;
        }
        // The node has to be shown before its title is read: a rural sheet serves two nodes with
        // one instance, so its title must change from "- Brasil" to "- Exterior" according to the
        // node shown last.
        janela->Navegacao().MostrarDesde(nos[i]);
        // Wrapping titulo in std::string makes this compare characters; two const char pointers
        // would compare addresses. "Espólio" with "=" expects "Espólio", while "Espécie" expects
        // "Moeda Estrangeira - Espécie".
        const std::string titulo = std::string(e.titulo) == "=" ? e.texto : e.titulo;
        EXPECT_EQ(janela->Navegacao().FichaAtual(), janela->ArvoreDeFichas().FichaDoNo(nos[i]));
        EXPECT_EQ(janela->Navegacao().FichaAtual()->GetNomeFicha(), titulo);
        EXPECT_EQ(janela->Regioes().TituloMostrado().toStdString(), titulo);
        // isHidden tells whether the sheet itself was hidden, whereas isVisible would also depend
        // on its parent windows being shown.
        EXPECT_FALSE(janela->Navegacao().FichaAtual()->isHidden());
    }
}

// Five rural sheets serve both places with one instance; the revenues abroad have a sheet of their own;
// every other node has a sheet of its own.
TEST_P(ArvoreFichasTest, SoAsFichasRuraisServemDoisNos)
{
    Abrir(GetParam());
    // The keys are ordered by address, which varies between runs, but each vector keeps tree
    // order, so the node under "Brasil" comes before the one under "Exterior".
    std::map<TFrameGenerico *, std::vector<std::string>> nosPorFicha;
    for (QTreeWidgetItem *no : NosEmOrdem()) {
        if (TFrameGenerico *ficha = janela->ArvoreDeFichas().FichaDoNo(no))
            nosPorFicha[ficha].push_back(no->text(0).toStdString());
    }
    // Collecting the names in a set makes the final comparison independent of the address order of
    // the map.
    std::set<std::string> compartilhadas;
    for (const auto &[ficha, nos] : nosPorFicha) {
        if (nos.size() > 1) {
            // Stops at a sheet shared by three or more nodes; the pairing below looks at the first
            // two only.
            ASSERT_EQ(nos.size(), 2u);
            // The 9 is the length of " - Brasil", all ASCII and so also 9 bytes in UTF-8.
            // "Apuração do Resultado - Brasil" is cut to "Apuração do Resultado" and, with the
            // other ending, must equal the second node's text.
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
    // Item 0 is the declaration group, the first entry of both expected lists.
    EXPECT_TRUE(janela->Navegacao().Arvore()->topLevelItem(0)->isExpanded());
    EXPECT_FALSE(No("Atividade Rural")->isExpanded());
    // In the simplified model this node is a leaf, so it is not expanded; the one comparison
    // covers both models.
    EXPECT_EQ(No("Resumo da Declaração")->isExpanded(), completa);
}

// Closing frees the tree's sheets; the next opening makes fresh ones.
TEST_P(ArvoreFichasTest, CadaAberturaTemFichasNovas)
{
    Abrir(GetParam());
    // QPointer becomes null when its object is destroyed, so the sheets can be asked about after
    // closing; a plain pointer would be left dangling.
    QPointer<TFrameGenerico> bens = janela->ArvoreDeFichas().FichaDoNo(No("Bens e Direitos"));
    // Looked up through its group because the complete tree has a second "pelo Titular", under the
    // income from PF.
    QPointer<TFrameGenerico> titular
        = janela->ArvoreDeFichas().FichaDoNo(NoDoGrupo("Rend. Trib. Receb. de PJ", "pelo Titular"));
    // An empty optional closes the declaration. The test runs no event loop of its own before the
    // checks, so the sheets must already be gone when this call returns.
    janela->AtivarDeclaracao(std::nullopt);
    EXPECT_TRUE(bens.isNull());
    EXPECT_TRUE(titular.isNull());
    EXPECT_EQ(janela->Navegacao().Arvore()->topLevelItemCount(), 0);
    EXPECT_EQ(janela->Navegacao().FichaAtual(), nullptr);
    EXPECT_FALSE(janela->Barras().menuFichas->menuAction()->isVisible());
    EXPECT_FALSE(janela->Barras().tbAnterior->isEnabled());
    EXPECT_FALSE(janela->Barras().tbProximo->isEnabled());
}

// Runs each test above once for each model.
INSTANTIATE_TEST_SUITE_P(Modelos, ArvoreFichasTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &modelo) {
                             // Becomes the last part of the test name, so a failure reads as
                             // "/Completa" or "/Simplificada" instead of an index.
                             return modelo.param ? "Completa" : "Simplificada";
                         });

} // namespace
} // namespace zirk::teste
