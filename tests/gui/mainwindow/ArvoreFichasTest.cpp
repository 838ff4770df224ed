#include "AmbienteJanela.h"
#include "gui/mainwindow/CatalogoFichas.h"

#include <QPointer>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <set>

namespace zirk::teste {
namespace {

// One expected node: depth, text, sheet class ("" for a group), title ("=" for the node's own text).
struct Esperado
{
    int nivel;
    const char *texto;
    const char *classe;
    const char *titulo;
};

const char *const RendPF = "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior";
const char *const MoedaBens = "Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras";
const char *const Eleicoes
    = "Doações a Partidos Políticos, Comitês Financeiros e Candidatos a Cargos Eletivos";

const std::vector<Esperado> Demonstrativos = {
    {0, "Atividade Rural", "", ""},
    {1, "Brasil", "", ""},
    {2, "Dados e Identificação do Imóvel Explorado - Brasil", "TfmIdentificacaoAR", "="},
    {2, "Receitas e Despesas - Brasil", "TfmReceitasDespesasAR", "="},
    {2, "Apuração do Resultado - Brasil", "TfmResultadoAR", "="},
    {2, "Movimentação do Rebanho - Brasil", "TfmRebanhoAR", "="},
    {2, "Bens da Atividade Rural - Brasil", "TfmBensAR", "="},
    {2, "Dívidas Vinculadas à Atividade Rural - Brasil", "TfmDividasAR", "="},
    {1, "Exterior", "", ""},
    {2, "Dados e Identificação do Imóvel Explorado - Exterior", "TfmIdentificacaoAR", "="},
    {2, "Receitas e Despesas - Exterior", "TFMReceitasDespesasExteriorAR", "="},
    {2, "Apuração do Resultado - Exterior", "TfmResultadoAR", "="},
    {2, "Movimentação do Rebanho - Exterior", "TfmRebanhoAR", "="},
    {2, "Bens da Atividade Rural - Exterior", "TfmBensAR", "="},
    {2, "Dívidas Vinculadas à Atividade Rural - Exterior", "TfmDividasAR", "="},
    {0, "Ganhos de Capital", "", ""},
    {1, "Ganhos de Capital - Bens Imóveis", "TfmBensImoveis", "="},
    {1, "Ganhos de Capital - Bens Móveis", "TfmBensMoveis", "="},
    {1, "Ganhos de Capital - Participações Societárias", "TfmBensParticipacoes", "="},
    {0, "Moeda Estrangeira", "", ""},
    {1, "Bens, Direitos ou Aplicações Financeiras", "", ""},
    {2, "Rend. Auferidos em Reais", "TfmVarCambialAlienacaoReais", MoedaBens},
    {2, "Rend. Auferidos em Moeda Estrangeira", "TfmVarCambialAlienacaoMoedaEstrangeira", MoedaBens},
    {2, "Rend. Auferidos em Reais e em Moeda Estrangeira", "TfmVarCambialAmbasMoedas", MoedaBens},
    {1, "Espécie", "TfmVarCambialAlienacaoEspecie", "Moeda Estrangeira - Espécie"},
    {0, "Renda Variável", "", ""},
    {1, "Operações Comuns/Day-trade", "TFMRendaVariavel", "Renda Variável"},
    {1, "Operações Fundos Invest. Imob.", "TfmRendaVariavelPlanilha",
     "Operações Fundos Investimento Imobiliário"},
};

std::vector<Esperado> Completa()
{
    std::vector<Esperado> nos = {
        {0, "Declaração Completa", "", ""},
        {1, "Identificação do Contribuinte", "TFMContribuinte", "="},
        {1, "Rend. Trib. Receb. de PJ", "", ""},
        {2, "pelo Titular", "TFMRendPJ", "Rendimentos Tributáveis Recebidos de PJ pelo Titular"},
        {2, "pelos Dependentes", "TFMRendPjDependentes",
         "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes"},
        {1, "Rend. Trib. Receb. de PF/Exterior", "", ""},
        {2, "pelo Titular", "TfmRendPF", RendPF},
        {2, "pelos Dependentes", "TfmRendPFDependente", RendPF},
        {1, "Rend. Isentos e Não-tributáveis", "TfmRendimentoIsento",
         "Rendimentos Isentos e Não-tributáveis"},
        {1, "Rend. Sujeitos à Trib. Exclusiva/Definitiva", "TfmTribExcl",
         "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva"},
        {1, "Imposto Pago", "TfmImpPago", "="},
        {1, "Dependentes", "TFMDependentes", "="},
        {1, "Pagamentos e Doações Efetuados", "TfmPagtos", "="},
        {1, "Bens e Direitos", "TfmBens", "="},
        {1, "Dívidas e Ônus Reais", "TfmDividas", "="},
        {1, "Informações do Cônjuge", "TfmConjuge", "="},
        {1, "Espólio", "TfmInventariante", "="},
        {1, "Doações a Part. Políticos, Comitês Financ. e Candidatos", "TfmEleicoes", Eleicoes},
    };
    nos.insert(nos.end(), Demonstrativos.begin(), Demonstrativos.end());
    nos.push_back({0, "Resumo da Declaração", "", ""});
    nos.push_back({1, "Rendimentos Tributáveis e Deduções", "TfmResumoCompleta", "="});
    nos.push_back({1, "Cálculo do Imposto", "TfmResumoCalculo", "="});
    nos.push_back({1, "Outras Informações", "TfmResumoOutras", "="});
    return nos;
}

std::vector<Esperado> Simplificada()
{
    std::vector<Esperado> nos = {
        {0, "Declaração Simplificada", "", ""},
        {1, "Identificação do Contribuinte", "TFMContribuinte", "="},
        {1, "Rend. Trib. Receb. de PJ", "", ""},
        {2, "pelo Titular", "TFMRendPJ", "Rendimentos Tributáveis Recebidos de PJ pelo Titular"},
        {2, "pelos Dependentes", "TFMRendPjDependentes",
         "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes"},
        {1, "Demais Rendimentos e Imposto Pago", "", ""},
        {2, "do Titular", "TfmRendImpPago", "Demais Rendimentos e Imposto Pago do Titular"},
        {2, "dos Dependentes", "TfmRendImpPagoDependente",
         "Demais Rendimentos e Imposto Pago dos Dependentes"},
        {1, "Transportes", "TfmTransportes", "="},
        {1, "Bens e Direitos", "TfmBens", "="},
        {1, "Dívidas e Ônus Reais", "TfmDividas", "="},
        {1, "Informações do Cônjuge", "TfmConjuge", "="},
        {1, "Espólio", "TfmInventariante", "="},
        {1, Eleicoes, "TfmEleicoes", "="},
    };
    nos.insert(nos.end(), Demonstrativos.begin(), Demonstrativos.end());
    nos.push_back({0, "Resumo da Declaração", "TfmResumoSimples", "="});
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
        for (QTreeWidgetItemIterator it(janela->Arvore()); *it; ++it)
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
        EXPECT_EQ(janela->ClasseDoNo(nos[i]), e.classe);
        if (std::string(e.classe).empty()) {
            EXPECT_EQ(janela->FichaDoNo(nos[i]), nullptr);
            continue;
        }
        janela->TreeViewChange(nos[i]);
        const std::string titulo = std::string(e.titulo) == "=" ? e.texto : e.titulo;
        EXPECT_EQ(janela->FichaAtual(), janela->FichaDoNo(nos[i]));
        EXPECT_EQ(janela->FichaAtual()->GetNomeFicha(), titulo);
        EXPECT_EQ(janela->TituloMostrado().toStdString(), titulo);
        EXPECT_FALSE(janela->FichaAtual()->isHidden());
        EXPECT_TRUE(catalogo->Registrada(e.classe)) << e.classe;
    }
}

// Five rural sheets serve both places with one instance; the revenues abroad have a sheet of their own;
// every other node has a sheet of its own.
TEST_P(ArvoreFichasTest, SoAsFichasRuraisServemDoisNos)
{
    Abrir(GetParam());
    std::map<TFrameGenerico *, std::vector<std::string>> nosPorFicha;
    for (QTreeWidgetItem *no : NosEmOrdem()) {
        if (TFrameGenerico *ficha = janela->FichaDoNo(no))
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
    EXPECT_EQ(janela->TituloMostrado().toStdString(), "Identificação do Contribuinte");
    EXPECT_TRUE(janela->Arvore()->topLevelItem(0)->isExpanded());
    EXPECT_FALSE(No("Atividade Rural")->isExpanded());
    EXPECT_EQ(No("Resumo da Declaração")->isExpanded(), completa);
}

// Closing frees the tree's sheets; the next opening makes fresh ones.
TEST_P(ArvoreFichasTest, CadaAberturaTemFichasNovas)
{
    Abrir(GetParam());
    QPointer<TFrameGenerico> bens = janela->FichaDoNo(No("Bens e Direitos"));
    QPointer<TFrameGenerico> titular
        = janela->FichaDoNo(NoDoGrupo("Rend. Trib. Receb. de PJ", "pelo Titular"));
    janela->AtivarDeclaracao(std::nullopt);
    EXPECT_TRUE(bens.isNull());
    EXPECT_TRUE(titular.isNull());
    EXPECT_EQ(janela->Arvore()->topLevelItemCount(), 0);
    EXPECT_EQ(janela->FichaAtual(), nullptr);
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
