// The list sheets typed from the keyboard alone, as their users type them: each journey starts on the
// sheet's first control, types two whole items with keys only, leaves the sheet and reads the file.
#include "AmbienteFicha.h"
#include "CaixasDoPrograma.h"
#include "Jornada.h"
#include "Teclado.h"
#include "gui/operations/TfmAbrirDeclaracao.h"
#include "gui/operations/TfmGravarCopia.h"
#include "gui/operations/TfmGravarDeclaracao.h"
#include "gui/operations/TfrGravarQuadro_28_2.h"
#include "gui/pending/FmPendenciaU.h"
#include "gui/pending/TfmPendencia.h"
#include "gui/sheets/identification/TfmDependentesAlimentandos.h"
#include "gui/sheets/incomes/TFmEditarEspecificacaoLucrosDividendos.h"
#include "gui/sheets/incomes/TfmAuxiliarLucrosDividendos.h"
#include "gui/sheets/incomes/TfrAvisoIsentosGanhos.h"
#include "gui/sheets/incomes/TfrWizardComprovante.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/Dependente.h"
#include "model/declaration/Divida.h"
#include "model/declaration/Pagamento.h"
#include "model/kit/IteradorItens.h"
#include "operations/delivery/GeradorTXT.h"
#include "operations/delivery/GravacaoCopia.h"
#include "printing/common/ArquivoPdf.h"
#include "printing/kit/Relatorio.h"
#include "printing/kit/SaidaImpressora.h"
#include "printing/kit/VisualizacaoImpressaoQt.h"

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTest>
#include <QTreeView>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace zirk::teste {
namespace {

using jornada::Passo;
using jornada::Percorrer;

using Item = std::map<std::string, std::string>;

// Each case of the tables below is named by its `nome` in the test's name and in a failure.
template<class Caso>
requires requires(const Caso &caso)
{
    caso.nome;
}
void PrintTo(const Caso &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

struct Jornada
{
    const char *nome;
    const char *ficha;
    const char *primeiroControle;
    std::vector<Passo> passos;
    // The list in the file, and of each item the attributes typed.
    const char *lista;
    std::vector<Item> esperados;
};

class TecladoListasTest : public AmbienteFicha
{
protected:
    // The window the test makes shows its boxes as the program's.
    TecladoListasTest() { mensagensDaJanela = caixas; }

    void AbrirNoPrimeiroControle(const char *ficha, const char *primeiro)
    {
        ASSERT_NE(AbrirFicha<TFrameGenerico>(ficha), nullptr);
        teclado::Esperar();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        ASSERT_EQ(QApplication::focusWidget()->objectName().toStdString(), primeiro);
    }

    void ConferirNoDisco(const char *lista, const std::vector<Item> &esperados) const
    {
        const auto gravados = NoDisco(lista);
        ASSERT_EQ(gravados.size(), esperados.size());
        for (size_t i = 0; i < esperados.size(); ++i)
            for (const auto &[campo, valor] : esperados[i]) {
                SCOPED_TRACE("item " + std::to_string(i + 1) + ", " + campo);
                const auto gravado = gravados[i].find(campo);
                ASSERT_NE(gravado, gravados[i].end());
                EXPECT_EQ(gravado->second, valor);
            }
    }

    // The question before the open declaration closes, answered "Sim" by its key.
    void ResponderSimAoFechar() { teclado::ResponderComTeclas<QMessageBox>(respostas, {Qt::Key_S}); }

    void NaArvoreDaCopia(const std::function<void(QAbstractItemView &)> &naArvore);

    CaixasDoPrograma caixas;
};

class JornadaDeLista : public TecladoListasTest, public ::testing::WithParamInterface<Jornada>
{
};

TEST_P(JornadaDeLista, ItensDigitadosChegamAoArquivo)
{
    const Jornada &jornada = GetParam();
    AbrirNoPrimeiroControle(jornada.ficha, jornada.primeiroControle);
    Percorrer(jornada.passos);
    SalvarImagem(janela.get(), (std::string("jornada-") + jornada.nome + ".png").c_str());
    SairDaFicha();
    ConferirNoDisco(jornada.lista, jornada.esperados);
}

const QKeySequence Espaco(Qt::Key_Space);
// The donations' node of the tree, shorter than the sheet's title.
constexpr const char *TituloDoacoes = "Doações a Part. Políticos, Comitês Financ. e Candidatos";

// Each sheet's journey. The payments walk on from their last field to the next one; the assets from
// their repeat button, after a kind that fixes the location; the debts from their last value. The assets
// are listed by kind, so their kind search follows the kind.
const Jornada Jornadas[] = {
    {"Pagamentos",
     Pagamento::Ficha,
     "gbTipopagto",
     {{"07"},
      {"DR JOSE DA SILVA"},
      {"52998224725"},
      {"1250"},
      {"250,5"},
      {"09"},
      {"HOSPITAL SANTA CRUZ"},
      {"60701190000104"},
      {"800"},
      {""}},
     "Pagamentos",
     {{{"Codigo", "07"},
       {"Nome", "DR JOSE DA SILVA"},
       {"NIBeneficiario", "52998224725"},
       {"ValorPago", "1250"},
       {"ValorDedutivel", "250,5"}},
      {{"Codigo", "09"},
       {"Nome", "HOSPITAL SANTA CRUZ"},
       {"NIBeneficiario", "60701190000104"},
       {"ValorPago", "800"},
       {"ValorDedutivel", "0"}}}},
    {"Bens",
     Bem::Ficha,
     "gbTipobem",
     {{"11"},
      {""},
      {"", 1, {Espaco}},
      {"APARTAMENTO NA RUA DAS FLORES, 100, SAO PAULO"},
      {"150000"},
      {"180000"},
      {"", 1},
      {"61"},
      {""},
      {"CONTA CORRENTE BANCO X AG 0001 CC 12345-6"},
      {"2500,75"},
      {"3100,2"},
      {"", 1}},
     "Bens",
     {{{"Codigo", "11"},
       {"Localizacao", "0"},
       {"Discriminacao", "APARTAMENTO NA RUA DAS FLORES, 100, SAO PAULO"},
       {"ValorAnoAnterior", "150000"},
       {"ValorAnoAtual", "180000"}},
      {{"Codigo", "61"},
       {"Localizacao", "0"},
       {"Discriminacao", "CONTA CORRENTE BANCO X AG 0001 CC 12345-6"},
       {"ValorAnoAnterior", "2500,75"},
       {"ValorAnoAtual", "3100,2"}}}},
    {"Dividas",
     Divida::Ficha,
     "gbTipoDivida",
     {{"11"},
      {"FINANCIAMENTO IMOBILIARIO CAIXA CNPJ 00360305000104"},
      {"50000"},
      {"45000"},
      {"16"},
      {"EMPRESTIMO DE JOAO PEREIRA CPF 52998224725"},
      {"8000"},
      {"0"}},
     "Dividas",
     {{{"Codigo", "11"},
       {"Discriminacao", "FINANCIAMENTO IMOBILIARIO CAIXA CNPJ 00360305000104"},
       {"ValorAnoAnterior", "50000"},
       {"ValorAnoAtual", "45000"}},
      {{"Codigo", "16"},
       {"Discriminacao", "EMPRESTIMO DE JOAO PEREIRA CPF 52998224725"},
       {"ValorAnoAnterior", "8000"},
       {"ValorAnoAtual", "0"}}}},
    {"Doacoes",
     TituloDoacoes,
     "ceCNPJ",
     {{"11222333000181"}, {"PARTIDO DO TESTE"}, {"500,5"}},
     "Eleicoes",
     {{{"NI", "11222333000181"}, {"Descricao", "PARTIDO DO TESTE"}, {"ValorDoacao", "500,5"}}}},
};

INSTANTIATE_TEST_SUITE_P(Fichas, JornadaDeLista, ::testing::ValuesIn(Jornadas),
                         [](const auto &info) { return std::string(info.param.nome); });

// The sheets of one record typed from their first control, and the itemising dialogs that a line opens on
// Tab, answered in turn with their own keys; the record and the itemised list are read from the file.
// The keys typed in one dialog of its class, when it opens.
struct TeclasDoDialogo
{
    std::function<void(RespostasModais &, const std::vector<Passo> &)> esperar;
    std::vector<Passo> passos;
};

template<class Dialogo> TeclasDoDialogo Em(std::vector<Passo> passos)
{
    return {[](RespostasModais &respostas, const std::vector<Passo> &teclas) {
                respostas.Quando<Dialogo>([teclas](Dialogo &) { Percorrer(teclas); });
            },
            std::move(passos)};
}

struct JornadaDeRegistro
{
    const char *nome;
    const char *ficha;
    const char *primeiroControle;
    std::vector<Passo> passos;
    const char *registro;
    Item esperado;
    // The keys of each dialog the journey opens, in the order they open.
    std::vector<TeclasDoDialogo> dialogos = {};
    // The itemised list the dialogs fill, and its items.
    const char *lista = nullptr;
    std::vector<Item> itens = {};
};

class JornadaDeFichaUnica : public TecladoListasTest, public ::testing::WithParamInterface<JornadaDeRegistro>
{
};

TEST_P(JornadaDeFichaUnica, RegistroDigitadoChegaAoArquivo)
{
    const JornadaDeRegistro &jornada = GetParam();
    AbrirNoPrimeiroControle(jornada.ficha, jornada.primeiroControle);
    for (const TeclasDoDialogo &dialogo : jornada.dialogos)
        dialogo.esperar(respostas, dialogo.passos);
    Percorrer(jornada.passos);
    EXPECT_EQ(respostas.Restantes(), 0u);
    SairDaFicha();
    const auto registro = RegistroNoDisco(jornada.registro);
    for (const auto &[campo, valor] : jornada.esperado) {
        SCOPED_TRACE(campo);
        EXPECT_EQ(registro.count(campo) ? registro.at(campo) : "(ausente)", valor);
    }
    if (jornada.lista)
        ConferirNoDisco(jornada.lista, jornada.itens);
}

const QKeySequence AltD("Alt+D");
const QKeySequence Baixo(Qt::Key_Down);
const QKeySequence AltO("Alt+O");
const QKeySequence AltT("Alt+T");

const JornadaDeRegistro JornadasDeRegistro[] = {
    {"RendimentosExclusivos",
     "Rend. Sujeitos à Trib. Exclusiva/Definitiva",
     "eAplicacoesFinanc",
     {{"1500,5"}, {"PREMIO DE LOTERIA"}, {"2000"}, {"300"}},
     "RendTribExclusiva",
     {{"RendAplicacoesFinanceiras", "1500,5"},
      {"DescricaoOutros", "PREMIO DE LOTERIA"},
      {"Outros", "2000"},
      {"RendDependentes", "300"}}},
    // Line 04 opens the capital-gains notice, typed and closed by its key; line 05 the profits, itemised with
    // a line added by keys (the beneficiary chosen with an arrow) and carried to the sheet.
    {"LucrosItemizados",
     "Rend. Isentos e Não-tributáveis",
     "ceIsentoBolsa",
     {{"100"}, {"200"}, {"300"}, {""}, {""}},
     "RendimentosIsento",
     {{"IsentoBolsa", "100"}, {"AvisoPequeno", "1000"}, {"AvisoUnico", "2000"}, {"IsentoLucros", "4500"}},
     {Em<TfrAvisoIsentosGanhos>({{"1000"}, {"2000", 0}, {"", 0, {AltO}}}),
      Em<TfmAuxiliarLucrosDividendos>({{"", 0, {AltD}}}),
      Em<TFmEditarEspecificacaoLucrosDividendos>(
          {{"", 1, {Baixo}}, {"11222333000181"}, {"EMPRESA X SA"}, {"4500", 0}, {"", 0, {AltO}}}),
      Em<TfmAuxiliarLucrosDividendos>({{"", 0, {AltT}}})},
     "RendLucrosDividendos",
     {{{"Tipo", "Titular"}, {"CNPJ", "11222333000181"}, {"Nome", "EMPRESA X SA"}, {"Valor", "4500"}}}},
};

INSTANTIATE_TEST_SUITE_P(Fichas, JornadaDeFichaUnica, ::testing::ValuesIn(JornadasDeRegistro),
                         [](const auto &info) { return std::string(info.param.nome); });

// An education payment of a dependant: the whole code typed opens the person field to Tab, the
// chooser that entering it opens is answered by Enter, and the payment keeps the dependant chosen.
TEST_F(TecladoListasTest, PagamentoDeInstrucaoEscolheODependentePorTeclas)
{
    AbrirNoPrimeiroControle(Pagamento::Ficha, "gbTipopagto");
    auto dependente = std::make_unique<Dependente>(id.GetCPF());
    dependente->SetCodigo("21");
    dependente->SetNome("PEDRO DE SOUZA");
    fachada->Lista<CadastroDependentes>(id).Incluir(std::move(dependente));
    fachada->Lista<CadastroDependentes>(id).Salvar();
    const int chave
        = fachada->Lista<CadastroDependentes>(id).Recuperar(1)->Primeiro()->GetChaveBeneficiario();

    teclado::ResponderComTeclas<TfmDependentesAlimentandos>(respostas, {Qt::Key_Return});
    Percorrer({{"03"}});
    EXPECT_EQ(respostas.Restantes(), 0u) << "the chooser opens on Tab into the person field";
    ASSERT_NE(teclado::Foco(), nullptr);
    EXPECT_EQ(teclado::Foco()->objectName().toStdString(), "leNomebenef");
    Percorrer({{"COLEGIO SAO BENTO"}, {"60701190000104"}, {"3000"}, {""}});
    SairDaFicha();
    ConferirNoDisco("Pagamentos",
                    {{{"Codigo", "03"},
                      {"ChaveDependente", std::to_string(chave)},
                      {"Nome", "COLEGIO SAO BENTO"},
                      {"ValorPago", "3000"}}});
}

// The income-statement wizard opened from its menu and typed through with keys: the deductions'
// page walks its lines in order and leaves the type of the private pension last.
TEST_F(TecladoListasTest, AssistenteDigitadoPorTeclas)
{
    AbrirNoPrimeiroControle(Bem::Ficha, "gbTipobem");
    std::vector<std::string> ordemDasDeducoes;
    // The wizard's pages are left by Tab to "Avançar >" (or "&Finalizar") and Space.
    auto avancar = [] {
        for (int i = 0; i < 8 && teclado::Foco()->objectName() != "btAvancar"; ++i)
            teclado::Tab();
        teclado::Espaco();
    };
    respostas.Quando<TfrWizardComprovante>([&](TfrWizardComprovante &) {
        avancar();
        Percorrer({{"EMPRESA X LTDA"}, {"11222333000181", 0}});
        avancar();
        ordemDasDeducoes = teclado::OrdemDeFoco(5);
        teclado::ShiftTab(5);
        Percorrer({{"40000"}, {"3000"}, {"0"}, {"300"}, {"900", 0}});
        // "&Finalizar" tells that the data was carried, in a box answered by Enter.
        teclado::ResponderComTeclas<QMessageBox>(respostas, {Qt::Key_Return});
        for (int pagina = 0; pagina < 3; ++pagina)
            avancar();
    });
    teclado::Pressionar(QKeySequence("Alt+P"));
    teclado::Digitar("p");
    EXPECT_EQ(respostas.Restantes(), 0u);

    EXPECT_EQ(
        ordemDasDeducoes,
        (std::vector<std::string> {"eContribuicaoPrevidenciaOficial", "eContribuicaoPrevidenciaPrivada",
                                   "ePensaoAlimenticia", "eImpostoRetidoFonte", "rgPrevidenciaPrivFAPI"}));
    ConferirNoDisco("RendsPJ/Titular",
                    {{{"NomeFontePagadora", "EMPRESA X LTDA"},
                      {"CGCCPF", "11222333000181"},
                      {"RedimentoPJ", "40000"},
                      {"PrevidenciaOficial", "3000"},
                      {"ImpostoRetidoFonte", "900"}}});
    ConferirNoDisco("Pagamentos", {{{"ValorPago", "300"}}});
}

// The help key on a menu item highlighted by the keyboard opens that item's topic.
TEST_F(TecladoListasTest, AjudaDoItemDeMenuRealcadoPorTeclas)
{
    AbrirNoPrimeiroControle(Bem::Ficha, "gbTipobem");
    teclado::Pressionar(QKeySequence("Alt+D"));
    teclado::ResponderComTeclas<QMessageBox>(respostas, {Qt::Key_Return});
    teclado::Pressionar(Qt::Key_F1);
    EXPECT_EQ(respostas.Restantes(), 0u);
    ASSERT_EQ(caixas.Textos().size(), 1u);
    EXPECT_NE(caixas.Textos()[0].find("(tópico 16020)"), std::string::npos) << caixas.Textos()[0];
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    caixas.Esquecer();
    teclado::Pressionar(QKeySequence("Alt+T"));
    for (int i = 0; i < 20 && QApplication::activePopupWidget(); ++i) {
        const auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (menu && menu->activeAction() && menu->activeAction()->objectName() == "miCalculadora")
            break;
        teclado::Seta(Qt::Key_Down);
    }
    teclado::ResponderComTeclas<QMessageBox>(respostas, {Qt::Key_Return});
    teclado::Pressionar(Qt::Key_F1);
    EXPECT_EQ(respostas.Restantes(), 0u);
    ASSERT_EQ(caixas.Textos().size(), 1u);
    EXPECT_NE(caixas.Textos()[0].find("(tópico 16090)"), std::string::npos) << caixas.Textos()[0];
}

// Ctrl+A is the command that opens a declaration, also while a text field has the focus.
TEST_F(TecladoListasTest, CtrlAEmCampoDeTextoAbreDeclaracao)
{
    AbrirNoPrimeiroControle("Rend. Isentos e Não-tributáveis", "ceIsentoBolsa");
    ResponderSimAoFechar();
    teclado::ResponderComTeclas<TfmAbrirDeclaracao>(respostas, {Qt::Key_Escape});
    teclado::Pressionar(QKeySequence("Ctrl+A"));
    EXPECT_EQ(respostas.Restantes(), 0u);
}

// Ctrl+A from a field of a list sheet, the declaration closed with "Sim": the sheet goes with the field
// that had the focus, and the window stays whole. A field whose value its leaving refuses tells it once,
// `recusa`, and lets the sheet go.
struct AbrirDeUmCampo
{
    const char *nome;
    const char *ficha;
    const char *primeiroControle;
    std::vector<Passo> ateOCampo;
    const char *recusa = nullptr;
};

class CtrlADeUmCampo : public TecladoListasTest, public ::testing::WithParamInterface<AbrirDeUmCampo>
{
};

TEST_P(CtrlADeUmCampo, FechaADeclaracaoSemQuebrar)
{
    const AbrirDeUmCampo &caso = GetParam();
    AbrirNoPrimeiroControle(caso.ficha, caso.primeiroControle);
    Percorrer(caso.ateOCampo);
    ResponderSimAoFechar();
    std::string recusa;
    if (caso.recusa) {
        respostas.Quando<QMessageBox>([&](QMessageBox &caixa) {
            recusa = caixa.text().toStdString();
            teclado::PressionarDepoisDeLer(Qt::Key_Return);
        });
    }
    teclado::ResponderComTeclas<TfmAbrirDeclaracao>(respostas, {Qt::Key_Escape});
    teclado::Pressionar(QKeySequence("Ctrl+A"));
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(janela->Navegacao().FichaAtual(), nullptr);
    if (caso.recusa) {
        EXPECT_EQ(recusa.rfind(caso.recusa, 0), 0u) << recusa;
    }
}

const AbrirDeUmCampo CamposDeOndeAbrir[] = {
    {"BemNoTipo", Bem::Ficha, "gbTipobem", {{"11", 0}}},
    {"BemNaDiscriminacao", Bem::Ficha, "gbTipobem", {{"11"}, {""}, {"", 1, {Espaco}}, {"APARTAMENTO", 0}}},
    {"BemNoValor", Bem::Ficha, "gbTipobem", {{"61"}, {""}, {"CONTA"}, {"100", 0}}},
    {"BemVazio", Bem::Ficha, "gbTipobem", {}},
    {"BemComTipoIncompleto", Bem::Ficha, "gbTipobem", {{"9", 0}}, Bem::CodigoInvalido},
    {"BemNoRepetir", Bem::Ficha, "gbTipobem", {{"61"}, {""}, {"CONTA"}, {"100"}, {"200", 1}}},
    {"BemNaPesquisa", Bem::Ficha, "gbTipobem", {{"61"}}},
    {"DividaVazia", Divida::Ficha, "gbTipoDivida", {}},
    {"DividaNoTipo", Divida::Ficha, "gbTipoDivida", {{"11", 0}}},
    {"DividaNaDiscriminacao", Divida::Ficha, "gbTipoDivida", {{"11"}, {"FINANCIAMENTO", 0}}},
    {"DividaNoValor", Divida::Ficha, "gbTipoDivida", {{"11"}, {"FINANCIAMENTO"}, {"50000", 0}}},
};

INSTANTIATE_TEST_SUITE_P(Fichas, CtrlADeUmCampo, ::testing::ValuesIn(CamposDeOndeAbrir),
                         [](const auto &info) { return std::string(info.param.nome); });

// The pending-issue window, opened by its key, closes on Escape.
TEST_F(TecladoListasTest, JanelaDePendenciasFechaComEsc)
{
    AbrirNoPrimeiroControle(Bem::Ficha, "gbTipobem");
    teclado::Pressionar(Qt::Key_F5);
    TfmPendencia *pendencias = janela->Pendencias().JanelaAtual();
    ASSERT_NE(pendencias, nullptr);
    ASSERT_TRUE(pendencias->isVisible());
    teclado::Esc();
    EXPECT_FALSE(pendencias->isVisible());
}

// The write dialog, opened by its key, comes with the only stored declaration chosen.
TEST_F(TecladoListasTest, GravacaoComAUnicaDeclaracaoEscolhida)
{
    AbrirNoPrimeiroControle(Bem::Ficha, "gbTipobem");
    ResponderSimAoFechar();
    bool escolhida = false;
    respostas.Quando<TfmGravarDeclaracao>([&](TfmGravarDeclaracao &dialogo) {
        escolhida = dialogo.Lista()->ItensSelecionados().size() == 1 && dialogo.bGravar()->isEnabled();
        teclado::Esc();
    });
    teclado::Pressionar(QKeySequence("Ctrl+G"));
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_TRUE(escolhida);
}

// The folder highlighted in a tree of folders, as the names it shows read from the top.
std::filesystem::path PastaRealcada(const QAbstractItemView &arvore)
{
    std::vector<std::string> nomes;
    for (QModelIndex indice = arvore.currentIndex(); indice.isValid(); indice = indice.parent())
        nomes.push_back(indice.data().toString().toStdString());
    std::filesystem::path caminho;
    for (auto nome = nomes.rbegin(); nome != nomes.rend(); ++nome)
        caminho /= *nome;
    return caminho;
}

// Highlights `pasta` in the tree of folders that has the keyboard as a person does, at once: from the
// tree's top folder, each folder opened by "+" and the name of the next typed straight after it.
void RealcarPorTeclas(const std::filesystem::path &pasta)
{
    teclado::Pressionar(Qt::Key_Home);
    for (const auto &parte : pasta.relative_path())
        teclado::Digitar("+" + QString::fromStdString(parte.string()));
}

// Opens the backup's tree of folders from the main window by keys: the present data kept with Enter,
// the declaration picked with Space, "Avançar" reached by Tab and the tree by Tab after it; `naArvore`
// types in the tree, which has the keyboard.
void TecladoListasTest::NaArvoreDaCopia(const std::function<void(QAbstractItemView &)> &naArvore)
{
    ResponderSimAoFechar();
    teclado::ResponderComTeclas<TfrGravarQuadro_28_2>(respostas, {Qt::Key_Return});
    respostas.Quando<TfmGravarCopia>([&](TfmGravarCopia &) {
        teclado::Seta(Qt::Key_Down);
        teclado::Espaco();
        for (int i = 0; i < 8 && teclado::Foco()->objectName() != "bNavegar"; ++i)
            teclado::Tab();
        teclado::Espaco();
        for (int i = 0; i < 8 && teclado::Foco()->objectName() != "ShellTreeView1"; ++i)
            teclado::Tab();
        auto *arvore = qobject_cast<QAbstractItemView *>(teclado::Foco());
        ASSERT_NE(arvore, nullptr);
        naArvore(*arvore);
    });
    teclado::Pressionar(QKeySequence("Ctrl+B"));
    EXPECT_EQ(respostas.Restantes(), 0u);
}

// A backup made with keys alone: in the tree of folders each folder of the destination, one of them
// hidden, is opened by "+" and the next one's name typed at once, however soon after the folder opens;
// Enter chooses that folder, enabling "&Gravar" and writing nothing, and "&Gravar" (Alt+G) writes the
// copy there.
TEST_F(TecladoListasTest, CopiaDeSegurancaPorTeclas)
{
    PastaTemporaria raiz;
    const std::filesystem::path destino = raiz / ".copias";
    std::filesystem::create_directories(destino / "interna");
    AbrirNoPrimeiroControle(Bem::Ficha, "gbTipobem");
    std::filesystem::path pastaEscolhida;
    bool gravarHabilitado = false;
    std::vector<std::string> aposEscolher;
    NaArvoreDaCopia([&](QAbstractItemView &arvore) {
        RealcarPorTeclas(destino);
        pastaEscolhida = PastaRealcada(arvore);
        // Only the folder made for it receives the copy; the box that tells it is done is answered by
        // Enter.
        if (pastaEscolhida != destino) {
            teclado::Esc();
            return;
        }
        teclado::Enter();
        gravarHabilitado = static_cast<TfmGravarCopia *>(arvore.window())->bGravar()->isEnabled();
        for (const auto &entrada : std::filesystem::directory_iterator(destino))
            aposEscolher.push_back(entrada.path().filename().string());
        teclado::ResponderComTeclas<QMessageBox>(respostas, {Qt::Key_Return});
        teclado::Pressionar(QKeySequence("Alt+G"));
    });
    EXPECT_EQ(pastaEscolhida, destino);
    EXPECT_TRUE(gravarHabilitado);
    EXPECT_EQ(aposEscolher, std::vector<std::string> {"interna"}) << "the key that chose the folder wrote";
    ASSERT_FALSE(caixas.Textos().empty());
    EXPECT_EQ(caixas.Textos().back(), TMsgErro::FmtMsgErr(GravacaoCopia::Concluida));
    EXPECT_TRUE(std::filesystem::exists(destino / ArquivosEntrega::Nome(id, ".DBK")));
}

// In the tree of folders "*" opens the folder highlighted and the folders in it, and "-" closes it; the
// name typed at once after either is looked for anew, among the folders they show.
TEST_F(TecladoListasTest, ArvoreDePastasAbreEFechaSemProcurar)
{
    PastaTemporaria raiz;
    std::filesystem::create_directories(raiz / "alfa" / "dentro");
    std::filesystem::create_directories(raiz / "beta");
    AbrirNoPrimeiroControle(Bem::Ficha, "gbTipobem");
    std::filesystem::path aposAsterisco;
    std::filesystem::path aposMenos;
    bool alfaAberta = true;
    NaArvoreDaCopia([&](QAbstractItemView &arvore) {
        RealcarPorTeclas(raiz.Caminho());
        teclado::Digitar("*dentro");
        aposAsterisco = PastaRealcada(arvore);
        SalvarImagem(arvore.window(), "copia_arvore_de_pastas.png");
        // From "dentro" up to "alfa", closed by "-", and on to its neighbour by name.
        teclado::Seta(Qt::Key_Left);
        teclado::Digitar("-beta");
        aposMenos = PastaRealcada(arvore);
        const QModelIndex alfa = arvore.currentIndex().siblingAtRow(0);
        EXPECT_EQ(alfa.data().toString(), "alfa");
        alfaAberta = static_cast<QTreeView &>(arvore).isExpanded(alfa);
        teclado::Esc();
    });
    EXPECT_EQ(aposAsterisco, raiz / "alfa" / "dentro");
    EXPECT_EQ(aposMenos, raiz / "beta");
    EXPECT_FALSE(alfaAberta);
}

// The step "Avançar" opens has the keyboard in its tree of folders: the key typed on at once after Alt+V
// (End, the tree's last folder) is the tree's, and the focus is there, with nothing typed to bring it.
TEST_F(TecladoListasTest, TeclaLogoAposAvancarChegaAArvore)
{
    AbrirNoPrimeiroControle(Bem::Ficha, "gbTipobem");
    ResponderSimAoFechar();
    teclado::ResponderComTeclas<TfrGravarQuadro_28_2>(respostas, {Qt::Key_Return});
    std::string focado;
    respostas.Quando<TfmGravarCopia>([&](TfmGravarCopia &dialogo) {
        teclado::Seta(Qt::Key_Down);
        teclado::Espaco();
        teclado::Pressionar(QKeySequence("Alt+V"));
        teclado::Pressionar(Qt::Key_End);
        for (int i = 0; i < 50 && dialogo.Lista()->isVisible(); ++i)
            QTest::qWait(20);
        focado = teclado::Foco() ? teclado::Foco()->objectName().toStdString() : "";
        teclado::Esc();
    });
    teclado::Pressionar(QKeySequence("Ctrl+B"));
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(focado, "ShellTreeView1");
}

// In the print preview Tab reaches the tool buttons, and the print key prints: its dialog accepted with
// Enter, to the file the printer was given.
TEST_F(TecladoListasTest, VisualizacaoImprimePorTeclas)
{
    PastaTemporaria saida;
    const std::string arquivo = (saida / "pagina.pdf").string();
    QPrinter impressora;
    impressora.setOutputFileName(QString::fromStdString(arquivo));
    std::vector<std::string> focados;
    respostas.Quando<QPrintPreviewDialog>([&](QPrintPreviewDialog &) {
        focados = teclado::OrdemDeFoco(30);
        teclado::ResponderComTeclas<QPrintDialog>(respostas, {Qt::Key_Return});
        teclado::Pressionar(QKeySequence(QKeySequence::Print));
    });
    relatorio::VisualizacaoImpressaoQt visualizacao(nullptr, ArquivoPdf::Gravacao({}));
    try {
        visualizacao.Exibir(impressora, [](QPagedPaintDevice &destino) {
            QPainter pintor(&destino);
            pintor.drawText(100, 100, "PAGINA");
        });
    } catch (const std::runtime_error &erro) {
        EXPECT_STREQ(erro.what(), relatorio::VisualizacaoImpressaoQt::MensagemSemImpressora);
    }
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_NE(std::find(focados.begin(), focados.end(), "QToolButton"), focados.end());
    EXPECT_TRUE(std::filesystem::exists(arquivo));
}

// Qt's print dialog, opened from the preview by the print key, proposes for its PDF printer a file named
// after the document whole: the dots of the CPF are no extension to drop.
TEST_F(TecladoListasTest, ImpressaoPropoeOArquivoComOCpfInteiro)
{
    relatorio::Relatorio declaracao;
    declaracao.DefinirNomeDocumento("529.982.247-25-Declaração-ZIRK 2007");
    declaracao.Adicionar(relatorio::Secao("unica").Linhas({relatorio::Linha::Titulo("DECLARAÇÃO")}));
    std::string proposto;
    respostas.Quando<QPrintPreviewDialog>([&](QPrintPreviewDialog &) {
        respostas.Quando<QPrintDialog>([&](QPrintDialog &dialogo) {
            if (const auto *arquivo = dialogo.findChild<QLineEdit *>("filename"))
                proposto = arquivo->text().toStdString();
            teclado::Esc();
        });
        teclado::Pressionar(QKeySequence(QKeySequence::Print));
        teclado::Esc();
    });
    relatorio::VisualizacaoImpressaoQt visualizacao(nullptr, ArquivoPdf::Gravacao({}));
    try {
        relatorio::SaidaImpressora::Imprimir(declaracao, visualizacao);
    } catch (const std::runtime_error &erro) {
        EXPECT_STREQ(erro.what(), relatorio::VisualizacaoImpressaoQt::MensagemSemImpressora);
    }
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_TRUE(proposto.ends_with("/529.982.247-25-Declaração-ZIRK 2007.pdf")) << proposto;
}

// The tree of sheets is reached from a sheet with Shift+Tab, and its arrows go to the other sheets.
TEST_F(TecladoListasTest, ArvoreDeFichasAlcancadaPorTeclas)
{
    AbrirNoPrimeiroControle(Divida::Ficha, "gbTipoDivida");
    for (int i = 0; i < 40 && QApplication::focusWidget()->objectName() != "tvTreeView"; ++i)
        teclado::ShiftTab();
    ASSERT_EQ(QApplication::focusWidget()->objectName().toStdString(), "tvTreeView");
    teclado::Seta(Qt::Key_Up);
    EXPECT_NE(janela->Navegacao().FichaAtual()->GetNomeFicha(), Divida::Ficha);
}

// The exempt incomes typed line after line; Tab into line 04 opens the capital-gains notice, typed
// and closed by its key, and into line 05 the profits' itemising, left with Escape.
TEST_F(TecladoListasTest, IsentosDigitadosPorTeclas)
{
    AbrirNoPrimeiroControle("Rend. Isentos e Não-tributáveis", "ceIsentoBolsa");
    respostas.Quando<TfrAvisoIsentosGanhos>([](TfrAvisoIsentosGanhos &) {
        Percorrer({{"1000"}, {"2000", 0}});
        teclado::Pressionar(QKeySequence("Alt+O"));
    });
    teclado::ResponderComTeclas<TfmAuxiliarLucrosDividendos>(respostas, {Qt::Key_Escape});
    Percorrer({{"100"},
               {"200"},
               {"300"},
               {""},
               {""},
               {"5000"},
               {"600"},
               {"700"},
               {"800"},
               {"900"},
               {"RESGATE DE PIS"},
               {"1100"}});
    EXPECT_EQ(respostas.Restantes(), 0u);
    SairDaFicha();
    const auto isentos = RegistroNoDisco("RendimentosIsento");
    const std::map<std::string, std::string> esperados = {{"IsentoBolsa", "100"},
                                                          {"IsentoPeculio", "200"},
                                                          {"IsentoIndenizacao", "300"},
                                                          {"AvisoPequeno", "1000"},
                                                          {"AvisoUnico", "2000"},
                                                          {"IsentoAposentadoria", "5000"},
                                                          {"IsentoPensao", "600"},
                                                          {"IsentoPoupanca", "700"},
                                                          {"IsentoSocio", "800"},
                                                          {"IsentoPatrimonio", "900"},
                                                          {"IsentoDescricao", "RESGATE DE PIS"},
                                                          {"IsentoOutros", "1100"}};
    for (const auto &[campo, valor] : esperados) {
        SCOPED_TRACE(campo);
        EXPECT_EQ(isentos.count(campo) ? isentos.at(campo) : "(ausente)", valor);
    }
}

} // namespace
} // namespace zirk::teste
