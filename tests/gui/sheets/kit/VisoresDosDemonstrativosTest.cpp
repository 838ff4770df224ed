/*
 * Checks how the viewers present answers, groups, grids and record browsing, with items built for
 * the case at hand. The helpers include an item in the registry and save it, after which a test
 * shows the matching sheet, opens a row and reads the widgets by tab and label. Opcoes and Grupos
 * turn Qt widgets into plain strings, so that a mismatch prints readable text. Edge cases get the
 * most attention: empty collections, unmarked options, both ends of a record list and an enlarged
 * font. The font test stands apart, as it builds the viewers with an empty context and reads
 * nothing but the list's layout.
 */
#include "AmbienteFicha.h"
#include "gui/controls/TZirkNavigator.h"
#include "gui/sheets/capitalgains/GCTools.h"
#include "gui/sheets/capitalgains/TfmBensImoveis.h"
#include "gui/sheets/capitalgains/TfmBensMoveis.h"
#include "gui/sheets/capitalgains/TfmBensParticipacoes.h"
#include "gui/sheets/foreigncurrency/TfmVarCambialAlienacaoEspecie.h"
#include "gui/sheets/foreigncurrency/TfmVarCambialAlienacaoMoedaEstrangeira.h"
#include "gui/sheets/foreigncurrency/TfmVarCambialAlienacaoReais.h"
#include "gui/sheets/foreigncurrency/TfmVarCambialAmbasMoedas.h"
#include "model/capitalgains/BemMovelGanhoCapital.h"
#include "model/capitalgains/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/capitalgains/ColecaoCalculoPrazoGanhoCapital.h"
#include "model/capitalgains/FamiliaRegistrosGanhoCapital.h"
#include "model/foreigncurrency/ApuracaoVCReal.h"
#include "model/foreigncurrency/CustoAlienacaoEspecie.h"
#include "model/foreigncurrency/PrazoVC.h"

#include <QApplication>
#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

// The viewers of the imported demonstratives on items made for each case.
class VisoresDosDemonstrativosTest : public AmbienteFicha
{
protected:
    // The option texts of a group and the one marked ("" when none is).
    static std::pair<std::vector<std::string>, std::string> Opcoes(const QGroupBox *grupo)
    {
        // Walks the radio buttons inside the group, at any depth, and notes the texts in the order
        // Qt returns them. Callers compare that order too.
        std::vector<std::string> textos;
        std::string marcada;
        for (const QRadioButton *botao : grupo->findChildren<QRadioButton *>()) {
            textos.push_back(botao->text().toStdString());
            if (botao->isChecked())
                marcada = botao->text().toStdString();
        }
        return {textos, marcada};
    }

    // Returns the titles of the titled groups on one tab. Option groups are QGroupBox widgets as
    // well, so the object name prefix decides which boxes count.
    static std::vector<std::string> Grupos(const VisorItensImportados &ficha, int aba)
    {
        std::vector<std::string> titulos;
        // The search is recursive, so nested boxes are found too and the name test below has to
        // filter them.
        for (const QGroupBox *grupo : ficha.pgItem->widget(aba)->findChildren<QGroupBox *>())
            if (grupo->objectName().startsWith(QStringLiteral("grupo:")))
                titulos.push_back(grupo->title().toStdString());
        return titulos;
    }

    // Builds a movable asset sold in cash or in instalments. The gain, totals and tax are set in
    // both cases, but the monthly grid is checked just for instalments.
    void ImportarMovel(bool prazo)
    {
        auto bem = std::make_unique<BemMovelGanhoCapital>();
        bem->SetNumeroItem(1);
        bem->SetDescricaoBem("AUTOMOVEL");
        bem->SetCPFContribuinte("11144477735");
        bem->SetIndFichaIdentif(true);
        bem->SetIndFichaCalculo(true);
        // The answer to the instalment question and the presence of the instalment part go
        // together, so one parameter drives both.
        bem->SetIndAlienacaoPrazo(prazo);
        bem->SetIndFichaPrazo(prazo);
        bem->SetGanhoCapital(4321);
        // Deliberately unlike the sum of the months below, which is 12000 + 3000 + 1000 = 16000. A
        // totals row showing 9.000,00 therefore proves that the stored total is used and nothing
        // is added up.
        bem->SetTotalRecebidoPrazo(9000);
        // The tax due is 15% of the gain: 4321 x 0.15 = 648.15. The tax paid differs from it, so
        // that swapped columns would be caught.
        bem->SetImpostoDevido(648.15);
        bem->SetImpostoPago(600);
        // The months in the order they were imported, not the calendar's.
        for (int mes : {12, 3, 1})
            bem->GetColecaoCPGC().GetItem(mes)->SetRecebido(1000 * mes);
        fachada->Cadastro<CadastroGanhosCapital>().IncluirBemMovel(id, std::move(bem));
        fachada->Cadastro<CadastroGanhosCapital>().SalvarBensMoveis(id);
    }

    // Adds a shareholding with one cost line for each value in custos. An empty list gives an
    // empty collection, which is the case of a grid with titles alone.
    void ImportarParticipacao(int numero, const std::string &especie, std::vector<long double> custos)
    {
        auto bem = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
        bem->SetNumeroItem(numero);
        bem->SetNomeSociedade("SOCIEDADE " + especie);
        bem->SetCPFContribuinte("11144477735");
        bem->SetEspecie(especie);
        bem->SetIndFichaIdentif(true);
        bem->SetIndFichaCusto(true);
        bem->SetIndFichaCalculo(true);
        // The lines are built first and then moved into the collection, which in turn is moved
        // into the item. Nothing here may use them after that.
        std::vector<std::unique_ptr<CustoAquisicaoParticipacaoSocietaria>> linhas;
        for (long double custo : custos) {
            auto linha = std::make_unique<CustoAquisicaoParticipacaoSocietaria>();
            linha->SetDescricaoEspecie("ON");
            linha->SetQuantidadeAlienada(100);
            // The average cost, expected in column 2 of the cost grid.
            linha->SetValorPonderado(custo);
            linhas.push_back(std::move(linha));
        }
        bem->SetColecaoCAGC(std::make_unique<ColecaoCustoAquisicaoGanhoCapital>(std::move(linhas)));
        fachada->Cadastro<CadastroGanhosCapital>().IncluirParticipacao(id, std::move(bem));
        fachada->Cadastro<CadastroGanhosCapital>().SalvarParticipacoes(id);
    }
};

// "A alienação foi a prazo?" is a group of two options that keeps the imported answer; the groups of
// the tab carry their titles; a cash sale shows the fixed rate.
TEST_F(VisoresDosDemonstrativosTest, BemMovelComOpcoesSomenteLeituraEGrupos)
{
    AbrirGravada();
    ImportarMovel(false);
    auto *ficha = MostrarFicha<TfmBensMoveis>("Ganhos de Capital - Bens Móveis");
    ASSERT_NE(ficha, nullptr);
    ficha->AbrirLinha(0);
    // Finds the option group by tab and question. The same label can also be read through Valor,
    // as the instalment test below does.
    QGroupBox *prazo = ficha->Opcoes(0, QStringLiteral("A alienação foi a prazo?"));
    ASSERT_NE(prazo, nullptr);
    EXPECT_EQ(Opcoes(prazo), std::make_pair(std::vector<std::string> {"SIM", "Não"}, std::string("Não")));
    // Clicks the first option, SIM, which is not the imported answer. In an editable group this
    // click would move the mark.
    prazo->findChildren<QRadioButton *>()[0]->click();
    EXPECT_EQ(Opcoes(prazo).second, "Não") << "the imported answer cannot be changed";
    EXPECT_EQ(Grupos(*ficha, 0),
              (std::vector<std::string> {"Adquirente", "Especificação do móvel e dados da operação"}));
    // For a cash sale this tab shows a rate. For an instalment sale the next test finds the
    // monthly grid on the same tab.
    EXPECT_EQ(ficha->Valor(2, QStringLiteral("Alíquota")).toStdString(), "15%");
}

// The monthly grid of an instalment sale: the twelve months in calendar order, then "Totais" in the
// thirteenth row with the asset's totals and gain, and no percentage in the totals.
TEST_F(VisoresDosDemonstrativosTest, GradeDosMesesComTotaisNaDecimaTerceiraLinha)
{
    AbrirGravada();
    ImportarMovel(true);
    auto *ficha = MostrarFicha<TfmBensMoveis>("Ganhos de Capital - Bens Móveis");
    ficha->AbrirLinha(0);
    EXPECT_EQ(ficha->Valor(0, QStringLiteral("A alienação foi a prazo?")).toStdString(), "SIM");
    // Exactly one grid is expected on the tab, and the size is asserted before its first element
    // is used.
    const auto grades = ficha->Grades(2);
    ASSERT_EQ(grades.size(), 1u);
    QTableWidget *meses = grades[0];
    ASSERT_EQ(meses->rowCount(), 13);
    ASSERT_EQ(meses->columnCount(), 6);
    // Month numbers start at 1 and rows at 0, so month 12 sits in row 11. The names come from
    // GCTools, which spares the test a second list.
    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_EQ(Celula(meses, mes - 1, 0), GCTools::NomeMes(mes).toStdString());
    EXPECT_EQ(Celula(meses, 0, 1), "1.000,00");
    // February was not among the imported months. Its row is still there and shows a zero amount,
    // not a blank.
    EXPECT_EQ(Celula(meses, 1, 1), "0,00");
    EXPECT_EQ(Celula(meses, 2, 1), "3.000,00");
    EXPECT_EQ(Celula(meses, 11, 1), "12.000,00");
    // One expected text per column. The third is empty because a percentage has no meaningful
    // total.
    const std::vector<std::string> totais {"Totais", "9.000,00", "", "4.321,00", "648,15", "600,00"};
    for (int coluna = 0; coluna < 6; ++coluna)
        EXPECT_EQ(Celula(meses, 12, coluna), totais[coluna]) << coluna;
}

// The kind of participation is a group of its two options: "A" shares, "Q" quotas, any other kind
// none, whose cash sale is taxed at 20 %. The average cost shows four decimals; without cost lines the
// grid has its titles alone. The tab's groups carry their titles.
TEST_F(VisoresDosDemonstrativosTest, ParticipacaoEspecieAliquotaECustoMedio)
{
    AbrirGravada();
    // The items are numbered in the order of the rows, so row 0 is kind A, row 1 is Q and row 2 is
    // F. The table of cases below depends on that order.
    ImportarParticipacao(1, "A", {1234.5L});
    ImportarParticipacao(2, "Q", {});
    ImportarParticipacao(3, "F", {});
    auto *ficha = MostrarFicha<TfmBensParticipacoes>("Ganhos de Capital - Participações Societárias");
    ASSERT_NE(ficha, nullptr);
    struct Caso
    {
        // Row to open, option expected to be marked, expected rate and number of cost lines. An
        // empty marcada means that no option is marked.
        int linha;
        const char *marcada;
        const char *aliquota;
        int custos;
    };
    for (const Caso &caso :
         {Caso {0, "Ações", "15%", 1}, Caso {1, "Quotas/Outros", "15%", 0}, Caso {2, "", "20%", 0}}) {
        // Adds the row to any failure message, since the same checks run for three items.
        SCOPED_TRACE(caso.linha);
        ficha->AbrirLinha(caso.linha);
        QGroupBox *especie = ficha->Opcoes(0, QStringLiteral("Qual a Espécie de Participação?"));
        ASSERT_NE(especie, nullptr);
        EXPECT_EQ(
            Opcoes(especie),
            std::make_pair(std::vector<std::string> {"Ações", "Quotas/Outros"}, std::string(caso.marcada)));
        // Tries both options in turn, so at least one click lands on an option that is not marked,
        // whatever the imported kind.
        for (QRadioButton *botao : especie->findChildren<QRadioButton *>())
            botao->click();
        EXPECT_EQ(Opcoes(especie).second, caso.marcada) << "the kind cannot be changed";
        // The helper never sets the instalment answer, and the unset answer must read as a cash
        // sale.
        EXPECT_EQ(Opcoes(ficha->Opcoes(0, QStringLiteral("A alienação foi a prazo?"))).second, "Não");
        EXPECT_EQ(Grupos(*ficha, 0),
                  (std::vector<std::string> {"Adquirente", "Especificação da participação societária",
                                             "Dados da Operação"}));
        EXPECT_EQ(ficha->Valor(3, QStringLiteral("Alíquota")).toStdString(), caso.aliquota);
        const auto custo = ficha->Grades(1);
        ASSERT_EQ(custo.size(), 1u);
        EXPECT_EQ(custo[0]->rowCount(), caso.custos);
        // Reads the cell only where a line exists, since the other two grids have no row 0.
        if (caso.custos > 0) {
            // Four decimals: 1234.5 must appear as 1.234,5000, not as the two-decimal 1.234,50
            // used for amounts.
            EXPECT_EQ(Celula(custo[0], 0, 2), "1.234,5000");
        }
    }
}

// Every viewer's list shows the owner's CPF whole, whatever the size of the font: its column is
// wider than the masked CPF.
TEST_F(VisoresDosDemonstrativosTest, TodaListaMostraOCpfInteiro)
{
    AbrirGravada();
    // The font belongs to the whole application, so the old one is kept to be put back at the end.
    const QFont anterior = QApplication::font();
    QFont grande = anterior;
    grande.setPointSizeF(anterior.pointSizeF() * 1.5);
    // Must come before the viewers are created, so that they set their column widths with the
    // enlarged font already in force.
    QApplication::setFont(grande);
    // Each on its own, with no context: only the list's layout is read.
    const ContextoFicha nenhum;
    // The viewers have no parent widget to delete them, so the loop below does it.
    std::vector<VisorItensImportados *> fichas {new TfmBensImoveis(nenhum),
                                                new TfmBensMoveis(nenhum),
                                                new TfmBensParticipacoes(nenhum),
                                                new TfmVarCambialAlienacaoReais(nenhum),
                                                new TfmVarCambialAlienacaoMoedaEstrangeira(nenhum),
                                                new TfmVarCambialAmbasMoedas(nenhum),
                                                new TfmVarCambialAlienacaoEspecie(nenhum)};
    for (VisorItensImportados *ficha : fichas) {
        SCOPED_TRACE(ficha->sgRelacao->objectName().toStdString());
        const QTableWidget &lista = *ficha->sgRelacao;
        // The text of a cell is drawn inside a margin on either side.
        const int margem = lista.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &lista) + 1;
        // Column 2 holds the owner's CPF. With a margin of 3 pixels, the column must be at least 6
        // wider than the text. A failure here does not end the test, so the remaining viewers are
        // still checked and the font is still restored.
        EXPECT_GE(lista.columnWidth(2),
                  lista.fontMetrics().horizontalAdvance(QStringLiteral("111.444.777-35")) + 2 * margem);
        // Comes after the last use of lista, which refers to a table owned by this viewer.
        delete ficha;
    }
    // Puts the old font back, so that tests run later in the same process measure with the usual
    // size.
    QApplication::setFont(anterior);
}

// In instalments, a side of a both-currencies item without instalments shows its grid's titles alone.
TEST_F(VisoresDosDemonstrativosTest, AmbasMoedasLadoSemParcelasSoComTitulos)
{
    AbrirGravada();
    VariacaoCambialMista item;
    item.SetNumeroItem(1);
    item.SetCPFContribuinte("11144477735");
    auto identificacao = std::make_unique<IdentificacaoVC>();
    identificacao->SetDescricaoBem("IMOVEL EM LISBOA");
    identificacao->SetIndicadorPrestacao(true);
    item.SetIdentificacaoVC(std::move(identificacao));
    // Just the side in reais is filled in. The side in foreign currency is left unset, and this is
    // the case under test.
    auto reais = std::make_unique<ApuracaoVCReal>();
    std::vector<std::unique_ptr<PrazoVC>> parcelas;
    parcelas.push_back(std::make_unique<PrazoVC>());
    parcelas.back()->SetRecebidoParcela(500);
    reais->SetColecaoPrazoVCReal(std::make_unique<ColecaoPrazoVCReal>(std::move(parcelas)));
    item.SetApuracaoReal(std::move(reais));
    fachada->Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialMista(id, item);
    fachada->Cadastro<CadastroVariacaoCambial>().SalvarVariacaoCambial(id);
    auto *ficha = MostrarFicha<TfmVarCambialAmbasMoedas>("Rend. Auferidos em Reais e em Moeda Estrangeira");
    ASSERT_NE(ficha, nullptr);
    ficha->AbrirLinha(0);
    EXPECT_EQ(ficha->Valor(0, QStringLiteral("A alienação foi a prestação?")).toStdString(), "SIM");
    const auto emReais = ficha->Grades(1);
    ASSERT_EQ(emReais.size(), 1u);
    // One instalment gives two rows, because a total is added as soon as there is something to add
    // up.
    EXPECT_EQ(emReais[0]->rowCount(), 2) << "the instalment and the total";
    const auto emDolar = ficha->Grades(3);
    ASSERT_EQ(emDolar.size(), 1u);
    // The column count shows that the grid was built with its titles, so the zero rows below do
    // not come from a missing grid.
    EXPECT_EQ(emDolar[0]->columnCount(), 13);
    // Without instalments there is no total row either, unlike the side in reais.
    EXPECT_EQ(emDolar[0]->rowCount(), 0) << "the titles alone";
}

// A currency with three alienation records opens on the first and browses them one at a time; at
// either end the record stays.
TEST_F(VisoresDosDemonstrativosTest, EspecieNavegaPelosRegistros)
{
    AbrirGravada();
    Especie especie;
    especie.SetNumeroItem(1);
    especie.SetNomeMoeda("EURO");
    std::vector<std::unique_ptr<CustoAlienacaoEspecie>> registros;
    // Three records are the fewest that have a middle one, so moving by one step can be told apart
    // from jumping to an end.
    for (const char *nome : {"PRIMEIRO", "SEGUNDO", "TERCEIRO"}) {
        registros.push_back(std::make_unique<CustoAlienacaoEspecie>());
        registros.back()->SetNomeAdquirente(nome);
        registros.back()->SetCusto(2.5);
    }
    especie.SetColecaoCAE(std::make_unique<ColecaoCustoAlienacaoEspecie>(std::move(registros)));
    fachada->Cadastro<CadastroVariacaoCambial>().IncluirVariacaoCambialEspecie(id, especie);
    fachada->Cadastro<CadastroVariacaoCambial>().SalvarVariacaoCambial(id);
    auto *ficha = MostrarFicha<TfmVarCambialAlienacaoEspecie>("Espécie");
    ASSERT_NE(ficha, nullptr);
    ficha->AbrirLinha(0);
    // Reads the field again on every call, because browsing changes the text shown in the same
    // widget.
    const auto nome = [ficha] {
        return ficha->Valor(0, QStringLiteral("Nome")).toStdString();
    };
    EXPECT_EQ(nome(), "PRIMEIRO");
    EXPECT_EQ(ficha->Valor(0, QStringLiteral("Custo médio (R$)")).toStdString(), "2,50");
    EXPECT_EQ(Grupos(*ficha, 0), (std::vector<std::string> {"Adquirente", "Dados da Operação", "Consulta"}));
    TZirkNavigator *navegador = ficha->Navegador();
    ASSERT_NE(navegador, nullptr);
    // The steps run in sequence, each starting where the previous one stopped. From PRIMEIRO,
    // prior stays put, next goes to SEGUNDO and last to TERCEIRO. There next stays put, prior
    // returns to SEGUNDO and first to PRIMEIRO. Reordering the entries changes the expected names.
    const struct
    {
        TZirkNavigator::TNavigateBtn botao;
        const char *mostrado;
    } passos[] = {{TZirkNavigator::nbPrior, "PRIMEIRO"}, {TZirkNavigator::nbNext, "SEGUNDO"},
                  {TZirkNavigator::nbLast, "TERCEIRO"},  {TZirkNavigator::nbNext, "TERCEIRO"},
                  {TZirkNavigator::nbPrior, "SEGUNDO"},  {TZirkNavigator::nbFirst, "PRIMEIRO"}};
    for (const auto &passo : passos) {
        navegador->Pressionar(passo.botao);
        // Adds the button's number to the failure message, which tells which step went wrong when
        // two steps expect the same name.
        EXPECT_EQ(nome(), passo.mostrado) << passo.botao;
    }
    EXPECT_EQ(navegador->Botao(TZirkNavigator::nbLast)->toolTip().toStdString(), "último");
}

} // namespace
} // namespace zirk::teste
