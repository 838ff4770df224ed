/*
 * Puts sold items into a declaration through its registries, opens the viewer for that kind of
 * item and checks the text the user would read. The usual path is to open a recorded declaration,
 * include an item, save it, show the sheet, open a row of the list and read values by tab index
 * and label. Expected texts come from the raw values set on the item, so the checks cover
 * formatting as well as placement. Two tests also compare the declaration's file as text before
 * and after the visit, because a viewer must leave it unchanged. The import tests swap the import
 * step for a callback that edits the registry, then press the button.
 */
#include "gui/sheets/kit/VisorItensImportados.h"
#include "AmbienteFicha.h"
#include "base/text/DataHora.h"
#include "gui/controls/TZirkNavigator.h"
#include "gui/sheets/capitalgains/TfmBensImoveis.h"
#include "gui/sheets/capitalgains/TfmBensParticipacoes.h"
#include "gui/sheets/foreigncurrency/TfmVarCambialAlienacaoEspecie.h"
#include "gui/sheets/foreigncurrency/TfmVarCambialAlienacaoReais.h"
#include "model/capitalgains/BemImovelGanhoCapital.h"
#include "model/capitalgains/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/capitalgains/ColecaoCalculoPrazoGanhoCapital.h"
#include "model/foreigncurrency/PrazoVC.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

#include <filesystem>

namespace zirk::teste {
namespace {

// The identification of the property ImportarImovel leaves, by the labels of its tab.
const std::pair<const char *, const char *> IdentificacaoImportada[] = {
    {"Nome", "JOSE DA SILVA"},           {"CPF/CNPJ", "529.982.247-25"},
    {"Município", "BRASILIA"},           {"UF", "DF"},
    {"Data de Alienação", "15/03/2006"}, {"Valor de Alienação (R$)", "250.000,00"},
    {"A alienação foi a prazo?", "Sim"},
};

// Base for the viewer tests here, foreign currency included. It adds the capital-gains file as
// text and a ready-made property to what AmbienteFicha provides.
class VisorItensImportadosTest : public AmbienteFicha
{
protected:
    // Returns the file's whole text, so that comparing two calls catches a change in any field,
    // not just the ones a test looks at.
    std::string GC() const { return ambiente.Ler(AmbienteDeclaracoes::CaminhoGC(id.GetIDDeclaracao())); }

    // A property sold in instalments, exchanged with a payment in money, as the import leaves it.
    void ImportarImovel(int numero, const std::string &descricao)
    {
        // The values are raw here and formatted on screen: the buyer's 52998224725 is expected as
        // 529.982.247-25, and 250000 as 250.000,00. A change here must be matched in
        // IdentificacaoImportada, which both property tests read.
        auto bem = std::make_unique<BemImovelGanhoCapital>();
        bem->SetNumeroItem(numero);
        bem->SetDescricaoBem(descricao);
        bem->SetCPFContribuinte("11144477735");
        bem->SetNomeAdquirente("JOSE DA SILVA");
        bem->SetCGCCPFAdquirente("52998224725");
        bem->SetEnderecoMunicipio("BRASILIA");
        bem->SetEnderecoUF("DF");
        bem->SetDescricaoOperacao("Permuta com torna");
        bem->SetCustoPermuta(1000);
        bem->SetDataAlienacao(DataHora::Codificar(2006, 3, 15));
        bem->SetAlienacao(250000);
        bem->SetCusto(100000);
        bem->SetResultado1(150000);
        // These flags tell which parts of the item were filled in. None is set for a reduction,
        // and the first test relies on that when it expects tab 2 to be disabled.
        bem->SetIndFichaIdentif(true);
        bem->SetIndFichaApuracao(true);
        bem->SetIndFichaPrazo(true);
        bem->SetIndAlienacaoPrazo(true);
        bem->SetIndReforma("N");
        // The total and the gain below are stored on the item itself, apart from the monthly
        // lines. The gain of 3000 is what the grid's totals row must show in column 3.
        bem->SetTotalRecebidoPrazo(5000);
        bem->SetResultado3(3000);
        // Items of this collection are fetched by month number, so 3 is March. The amount must
        // turn up in grid row 2, since the rows count from zero.
        bem->GetColecaoCPGC().GetItem(3)->SetRecebido(5000);
        // The registry takes ownership of the item, so bem is empty after this line and must be
        // fully filled in before it.
        fachada->Cadastro<CadastroGanhosCapital>().IncluirBemImovel(id, std::move(bem));
        fachada->Cadastro<CadastroGanhosCapital>().SalvarBensImoveis(id);
    }
};

// An imported property shows field by field on its tabs, its list row with the item number and the
// owner; a tab without data cannot be chosen; showing it changes nothing on disk.
TEST_F(VisorItensImportadosTest, ImovelImportadoMostradoSemGravar)
{
    AbrirGravada();
    ImportarImovel(3, "APARTAMENTO 101");
    ImportarImovel(12, "TERRENO");
    // Taken after both imports and before the sheet exists, so that any difference found at the
    // end comes from showing the items.
    const std::string antes = GC();
    auto *ficha = MostrarFicha<TfmBensImoveis>("Ganhos de Capital - Bens Imóveis");
    ASSERT_NE(ficha, nullptr);

    ASSERT_EQ(ficha->sgRelacao->rowCount(), 2);
    // Numbers are padded to two digits in this list: 3 becomes 03, while 12 stays as it is.
    EXPECT_EQ(Celula(ficha->sgRelacao, 0, 0), "03");
    EXPECT_EQ(Celula(ficha->sgRelacao, 0, 1), "APARTAMENTO 101");
    EXPECT_EQ(Celula(ficha->sgRelacao, 0, 2), "111.444.777-35");
    EXPECT_EQ(Celula(ficha->sgRelacao, 1, 0), "12");
    ASSERT_TRUE(ficha->btnAbrir->isEnabled());

    // Opening by button acts on the current row, so a row has to be selected first. Other tests
    // call AbrirLinha with the row instead.
    ficha->sgRelacao->setCurrentCell(0, 0);
    ficha->btnAbrir->click();
    EXPECT_EQ(ficha->lNumItem->text().toStdString(), "03");
    EXPECT_EQ(ficha->Valor(0, QStringLiteral("Especificação")).toStdString(), "APARTAMENTO 101");
    // The import set no acquisition date. An unset date must show as blank, not as a formatted
    // zero date.
    EXPECT_EQ(ficha->Valor(0, QStringLiteral("Data de Aquisição")).toStdString(), "");
    EXPECT_EQ(ficha
                  ->Valor(0,
                          QString::fromUtf8(
                              "Houve edificação, reforma ou ampliação no imóvel a partir de 01/01/1996?"))
                  .toStdString(),
              "Não");
    for (const auto &[rotulo, valor] : IdentificacaoImportada)
        EXPECT_EQ(ficha->Valor(0, QString::fromUtf8(rotulo)).toStdString(), valor) << rotulo;
    // This is the 1000 given to SetCustoPermuta, shown on the second tab under a label that speaks
    // of the payment in money.
    EXPECT_EQ(ficha->Valor(1, QStringLiteral("Custo de Aquisição da Torna")).toStdString(), "1.000,00");
    EXPECT_EQ(ficha->Valor(1, QStringLiteral("Ganho de capital - Resultado 1")).toStdString(), "150.000,00");
    EXPECT_FALSE(ficha->pgItem->isTabEnabled(2)) << "no reduction in this item";
    const auto grades = ficha->Grades(3);
    ASSERT_EQ(grades.size(), 1u);
    // Twelve months and a totals row, which puts the totals at index 12. The size is asserted
    // before the cells are read.
    ASSERT_EQ(grades[0]->rowCount(), 13);
    EXPECT_EQ(Celula(grades[0], 2, 0), "Mar");
    EXPECT_EQ(Celula(grades[0], 2, 1), "5.000,00");
    EXPECT_EQ(Celula(grades[0], 12, 0), "Totais");
    EXPECT_EQ(Celula(grades[0], 12, 3), "3.000,00");

    // Closes the item, then leaves the sheet. The file is compared after both steps, so a write
    // made on the way out would be noticed too.
    ficha->btnSair->click();
    SairDaFicha();
    EXPECT_EQ(GC(), antes);
}

// The real-estate sheet as a user sees it, on an item's identification, for the README.
TEST_F(VisorItensImportadosTest, ImovelDesenhado)
{
    AbrirGravada();
    ImportarImovel(3, "APARTAMENTO 101 - EDIFICIO SOL");
    auto *ficha = MostrarFicha<TfmBensImoveis>("Ganhos de Capital - Bens Imóveis");
    // Opens the first row directly, without the selection and button press that the previous test
    // already covers.
    ficha->AbrirLinha(0);
    // Lets Qt handle pending layout and paint events before the window is captured, so the picture
    // shows the opened item.
    QApplication::processEvents();
    // What the picture shows: the item's number and its identification tab, label by label.
    EXPECT_EQ(ficha->lNumItem->text().toStdString(), "03");
    EXPECT_EQ(ficha->pgItem->currentIndex(), 0);
    EXPECT_EQ(ficha->Valor(0, QStringLiteral("Especificação")).toStdString(),
              "APARTAMENTO 101 - EDIFICIO SOL");
    for (const auto &[rotulo, valor] : IdentificacaoImportada)
        EXPECT_EQ(ficha->Valor(0, QString::fromUtf8(rotulo)).toStdString(), valor) << rotulo;
    // Renders the main window with the sheet inside it. The image goes to the working directory of
    // the test run, and the test fails if it cannot be written there.
    const QImage imagem = janela->grab().toImage();
    EXPECT_TRUE(imagem.save(
        QString::fromStdString((std::filesystem::current_path() / "ganhos_imoveis.png").string())));
}

// An empty list shows one blank row and no item; an item shown before is forgotten when the list is
// loaded again empty, and opening does nothing.
TEST_F(VisorItensImportadosTest, ListaVaziaSemItemAntigo)
{
    AbrirGravada();
    ImportarImovel(1, "CASA");
    auto *ficha = MostrarFicha<TfmBensImoveis>("Ganhos de Capital - Bens Imóveis");
    ficha->AbrirLinha(0);
    // Proves that an item really is open. Without this, the later count of zero tabs would also
    // pass on a sheet that had never shown anything.
    ASSERT_EQ(ficha->pgItem->count(), 4);
    // An import that leaves no real estate.
    DesviarImportacoes(*ficha, [this](const PassoImportacao &) {
        // Empties the registry while the old item is still on screen, which is the state the
        // reload has to cope with.
        fachada->Cadastro<CadastroGanhosCapital>().LimparRepositorio(id);
    });
    ficha->btnImportar->click();

    // Page 0 is the list. The sheet must go back to it, since the item it was showing no longer
    // exists.
    EXPECT_EQ(ficha->paginas->currentIndex(), 0);
    EXPECT_EQ(ficha->pgItem->count(), 0);
    EXPECT_TRUE(ficha->lDescItem->text().isEmpty());
    // An empty list still has one row, so the row count alone cannot tell it from a list with one
    // item. The blank cell and the disabled button make the difference.
    ASSERT_EQ(ficha->sgRelacao->rowCount(), 1);
    EXPECT_EQ(Celula(ficha->sgRelacao, 0, 0), "");
    EXPECT_FALSE(ficha->btnAbrir->isEnabled());
    // Calling this directly goes past the disabled button, so the method itself has to ignore the
    // blank row.
    ficha->AbrirLinha(0);
    EXPECT_EQ(ficha->paginas->currentIndex(), 0);
}

// "&Importar" hands the import of its kind of demonstrative to the main window, then shows what it left.
TEST_F(VisorItensImportadosTest, ImportarChamaOGancho)
{
    AbrirGravada();
    auto *ficha = MostrarFicha<TfmBensParticipacoes>("Ganhos de Capital - Participações Societárias");
    ASSERT_NE(ficha, nullptr);
    EXPECT_FALSE(ficha->btnAbrir->isEnabled());
    EXPECT_EQ(ficha->GetImportacao(), VisorItensImportados::Importacao::GanhosCapital);
    // Counts the import requests. The callback captures it by reference, so it has to outlive the
    // button press.
    int pedidos = 0;
    DesviarImportacoes(*ficha, [&](const PassoImportacao &) {
        ++pedidos;
        auto bem = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
        bem->SetNumeroItem(1);
        bem->SetNomeSociedade("ACME S.A.");
        // A kind other than A or Q. It leads to the two results at the end of the test: no option
        // is marked and the rate is 20%.
        bem->SetEspecie("F");
        fachada->Cadastro<CadastroGanhosCapital>().IncluirParticipacao(id, std::move(bem));
        fachada->Cadastro<CadastroGanhosCapital>().SalvarParticipacoes(id);
    });
    ficha->btnImportar->click();
    // One press must ask for one import. The new company then appears in the list with no reload
    // requested by the test.
    ASSERT_EQ(pedidos, 1);
    EXPECT_EQ(Celula(ficha->sgRelacao, 0, 1), "ACME S.A.");
    ficha->AbrirLinha(0);
    EXPECT_EQ(ficha->Valor(0, QStringLiteral("Qual a Espécie de Participação?")).toStdString(), "");
    EXPECT_EQ(ficha->Valor(3, QStringLiteral("Alíquota")).toStdString(), "20%");
}

} // namespace
} // namespace zirk::teste

namespace zirk::teste {
namespace {

// Reuses the viewer fixture for sales in foreign currency, which are kept in a file of their own.
class VisorMoedaEstrangeiraTest : public VisorItensImportadosTest
{
protected:
    std::string VC() const { return ambiente.Ler(AmbienteDeclaracoes::CaminhoVC(id.GetIDDeclaracao())); }
};

// An asset bought in reais, sold in three instalments with the adjustment block: the last instalment
// shows only what was received, the adjustment tab shows the block; nothing changes on disk.
TEST_F(VisorMoedaEstrangeiraTest, PrestacoesEmReaisComAjuste)
{
    AbrirGravada();
    VariacaoCambialReais item;
    item.SetNumeroItem(2);
    item.SetCPFContribuinte("11144477735");
    auto identificacao = std::make_unique<IdentificacaoVC>();
    identificacao->SetDescricaoBem("ACOES NYSE");
    identificacao->SetIndicadorPrestacao(true);
    item.SetIdentificacaoVC(std::move(identificacao));
    std::vector<std::unique_ptr<PrazoVC>> parcelas;
    // Gives receipts of 1000, 2000 and 3000 with gains of 100, 200 and 300. The gains add up to
    // the 600 set on the item below.
    for (int i = 1; i <= 3; ++i) {
        auto parcela = std::make_unique<PrazoVC>();
        parcela->SetNumeroOrdem(i);
        parcela->SetRecebidoParcela(1000 * i);
        parcela->SetGanhoCapital1Parcela(100 * i);
        parcelas.push_back(std::move(parcela));
    }
    item.SetColecaoPrazoVCReal(std::make_unique<ColecaoPrazoVCReal>(std::move(parcelas)));
    // Marks the adjustment block as present, and tab 2 is expected to be enabled. Its own gain of
    // 700 differs from the instalments' 600, so a mix-up between the two would show.
    item.SetIndFichaAjuste(true);
    item.SetGanhoCapital4(700);
    item.SetGanhoCapital1(600);
    fachada->Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialReais(id, item);
    fachada->Cadastro<CadastroVariacaoCambial>().SalvarVariacaoCambial(id);
    const std::string antes = VC();

    auto *ficha = MostrarFicha<TfmVarCambialAlienacaoReais>("Rend. Auferidos em Reais");
    ASSERT_NE(ficha, nullptr);
    EXPECT_EQ(Celula(ficha->sgRelacao, 0, 0), "02");
    EXPECT_EQ(Celula(ficha->sgRelacao, 0, 1), "ACOES NYSE");
    ficha->AbrirLinha(0);
    EXPECT_EQ(ficha->Valor(0, QStringLiteral("A alienação foi a prestação?")).toStdString(), "SIM");
    const auto grades = ficha->Grades(1);
    ASSERT_EQ(grades.size(), 1u);
    ASSERT_EQ(grades[0]->rowCount(), 4) << "three instalments and the total";
    EXPECT_EQ(Celula(grades[0], 1, 1), "2.000,00");
    EXPECT_EQ(Celula(grades[0], 1, 3), "200,00");
    EXPECT_EQ(Celula(grades[0], 2, 1), "3.000,00");
    // A gain of 300 was set on this instalment, so the blank comes from the viewer leaving it out
    // and not from missing data.
    EXPECT_EQ(Celula(grades[0], 2, 3), "") << "the last instalment's gain is on the adjustment tab";
    EXPECT_EQ(Celula(grades[0], 3, 0), "TOTAL");
    // The total still counts the gain left blank above: 100 + 200 + 300 = 600.
    EXPECT_EQ(Celula(grades[0], 3, 3), "600,00");
    EXPECT_TRUE(ficha->pgItem->isTabEnabled(2));
    EXPECT_EQ(ficha->Valor(2, QStringLiteral("Ganho de Capital 4")).toStdString(), "700,00");
    SairDaFicha();
    EXPECT_EQ(VC(), antes);
}

// No cash sale: one blank row and nothing to open. A currency without alienation records opens on
// its titles alone; item numbers show with a leading zero.
TEST_F(VisorMoedaEstrangeiraTest, EspecieVaziaEListaSemRegistros)
{
    AbrirGravada();
    auto *ficha = MostrarFicha<TfmVarCambialAlienacaoEspecie>("Espécie");
    ASSERT_NE(ficha, nullptr);
    EXPECT_EQ(ficha->sgRelacao->rowCount(), 1);
    EXPECT_FALSE(ficha->btnAbrir->isEnabled());
    ficha->AbrirLinha(0);
    EXPECT_EQ(ficha->paginas->currentIndex(), 0);

    for (int numero : {7, 10}) {
        Especie especie;
        especie.SetNumeroItem(numero);
        especie.SetNomeMoeda("EURO");
        especie.SetGanhoCapital(55.5);
        fachada->Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialEspecie(id, especie);
    }
    fachada->Cadastro<CadastroVariacaoCambial>().SalvarVariacaoCambial(id);
    // Loads the open sheet again, since the items were added after it was first shown.
    ficha->Carregar(id);
    EXPECT_EQ(Celula(ficha->sgRelacao, 0, 0), "07");
    // Here a zero is put in front whatever the length, so 10 gives 010. The property list pads to
    // two digits instead and shows 12 unchanged.
    EXPECT_EQ(Celula(ficha->sgRelacao, 1, 0), "010");
    ficha->AbrirLinha(1);
    EXPECT_TRUE(ficha->Grades(0).empty()) << "one record at a time, not a table";
    EXPECT_EQ(ficha->Valor(0, QStringLiteral("Nome")).toStdString(), "");
    ASSERT_NE(ficha->Navegador(), nullptr);
    // Moving to the last record when there are none must leave the fields blank and do no harm.
    ficha->Navegador()->Pressionar(TZirkNavigator::nbLast);
    EXPECT_EQ(ficha->Valor(0, QStringLiteral("Ganho de capital (R$)")).toStdString(), "");
    // The gain belongs to the currency item, not to a record, so 55.5 shows on the second tab even
    // with no records.
    EXPECT_EQ(ficha->Valor(1, QStringLiteral("Ganho de capital")).toStdString(), "55,50");
}

} // namespace
} // namespace zirk::teste
