#include "gui/calculator/TfrmCalculadora.h"
#include "AmbienteFicha.h"
#include "common/SaidaDeTeste.h"
#include "gui/controls/TCellEditor.h"
#include "gui/controls/TLCD.h"
#include "gui/controls/TXStringGrid.h"
#include "gui/sheets/incomes/TFMRendPJ.h"
#include "gui/sheets/incomes/TfmRendPF.h"
#include "gui/sheets/incomes/TfmRendimentoIsento.h"
#include "gui/sheets/incomes/TfrAvisoIsentosGanhos.h"

#include <QImage>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <memory>

namespace zirk::teste {
namespace {

class TfrmCalculadoraTest : public AmbienteFicha
{
protected:
    // The main window's command opens the calculator; a drag carries the display to `alvo`, at `ponto`.
    TfrmCalculadora *AbrirCalculadora()
    {
        Acao("tbtCalculadora")->trigger();
        QApplication::processEvents();
        return janela->JanelaCalculadora();
    }

    static void Apertar(TfrmCalculadora *calculadora, std::initializer_list<const char *> botoes)
    {
        for (const char *nome : botoes)
            calculadora->findChild<QPushButton *>(nome)->click();
    }

    // What a drag ends with over the target: entering, moving, and the drop when it was accepted.
    static bool Soltar(QWidget *alvo, QPoint ponto, const QMimeData *dados)
    {
        QDragEnterEvent entrada(ponto, Qt::CopyAction, dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(alvo, &entrada);
        QDragMoveEvent movimento(ponto, Qt::CopyAction, dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(alvo, &movimento);
        if (!movimento.isAccepted())
            return false;
        QDropEvent soltura(QPointF(ponto), Qt::CopyAction, dados, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(alvo, &soltura);
        QApplication::processEvents();
        return soltura.isAccepted();
    }

    // The drags the calculator starts end on `alvo`, at `ponto`.
    static void ArrastarPara(TfrmCalculadora *calculadora, QWidget *alvo, QPoint ponto, bool *aceito)
    {
        calculadora->Arrastar = [=](QMimeData *dados) {
            std::unique_ptr<QMimeData> posse(dados);
            *aceito = Soltar(alvo, ponto, dados);
        };
    }
};

// The buttons and the keyboard work the numbers, the keys typed as the calculator opens by the main
// window's command reaching it; a negative result shows in red with its sign in the
// first cell; the tape lists the operations. Closed and opened again, the window shows the last number
// on an empty tape, with the memory as it was. The window is kept as a PNG beside the tests.
TEST_F(TfrmCalculadoraTest, BotoesTecladoEJanelaReaberta)
{
    AbrirGravada();
    MostrarAtiva(*janela);
    TfrmCalculadora *calculadora = AbrirCalculadora();
    ASSERT_NE(calculadora, nullptr);
    EXPECT_TRUE(calculadora->isVisible());
    EXPECT_TRUE(calculadora->windowFlags() & Qt::WindowStaysOnTopHint);
    Apertar(calculadora, {"Bt1", "Bt2", "BtSom", "Bt3", "BtRes"});
    EXPECT_EQ(calculadora->LlDisplay->Value(), "        15,00");
    EXPECT_EQ(calculadora->MeFita->toPlainText(), "          12+\n           3 \n        15,00=");
    Apertar(calculadora, {"BtMSom"});
    EXPECT_TRUE(calculadora->LbMemoria->isVisible());

    teclado::Digitar("3-");
    EXPECT_TRUE(calculadora->LbSub->isVisible());
    teclado::Digitar("5");
    teclado::Enter();
    EXPECT_EQ(calculadora->LlDisplay->Value(), "-        2,00");
    EXPECT_EQ(calculadora->LlDisplay->OnColor(), QColor(Qt::red));
    EXPECT_FALSE(calculadora->LbSub->isVisible());
    teclado::Digitar("m+");
    calculadora->adjustSize();
    const QImage imagem = calculadora->grab().toImage();
    EXPECT_TRUE(imagem.save(QString::fromStdString(ArquivoDeSaida("calculadora.png").string())));

    teclado::Esc();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(janela->JanelaCalculadora(), nullptr) << "Escape closes the window, which is freed";
    calculadora = AbrirCalculadora();
    ASSERT_NE(calculadora, nullptr);
    EXPECT_EQ(calculadora->LlDisplay->Value(), "-        2,00");
    EXPECT_TRUE(calculadora->MeFita->toPlainText().isEmpty());
    EXPECT_FALSE(calculadora->LbMemoria->isVisible());
    Apertar(calculadora, {"BtMR"});
    EXPECT_EQ(calculadora->LlDisplay->Value(), "        13,00") << "the memory outlived the window: 15 - 2";
}

// The tests of TfrmCalculadoraTest whose keys are pressed on the X server.
class TfrmCalculadoraTeclado : public TfrmCalculadoraTest
{
};

// "&Transportar" carries the display into a money field of a sheet: the field takes its number and
// the sheet stores it, so the file holds it once the sheet is left.
TEST_F(TfrmCalculadoraTeclado, TransporteParaCampoMonetario)
{
    auto *ficha = AbrirFicha<TFMRendPJ>("pelo Titular");
    ASSERT_NE(ficha, nullptr);
    Preencher(ficha->leNomeFonte, "EMPRESA UM", ficha->eImpostoFonte);
    TfrmCalculadora *calculadora = AbrirCalculadora();
    Apertar(calculadora, {"Bt1", "Bt2", "Bt3", "Bt4", "BtVirgula", "Bt5"});
    EXPECT_EQ(calculadora->LlDisplay->Value(), "       1.234,5");
    bool aceito = false;
    ArrastarPara(calculadora, ficha->eRendimentos, QPoint(5, 5), &aceito);
    calculadora->BtTransportar->click();
    EXPECT_TRUE(aceito);
    EXPECT_DOUBLE_EQ(ficha->eRendimentos->Value(), 1234.5);
    EXPECT_EQ(janela->focusWidget(), ficha->eRendimentos) << "the field takes the focus";
    EXPECT_EQ(ficha->bvlTotalRendimentos->Texto().toStdString(), "1.234,50");
    SairDaFicha();
    auto fontes = NoDisco("RendsPJ/Titular");
    ASSERT_EQ(fontes.size(), 1u);
    EXPECT_EQ(fontes[0].at("RedimentoPJ"), "1234,5");
}

// The calculator button of line 04's capital-gains dialog closes the calculator shown and opens it over
// the dialog, which it belongs to while it is open (so that the modal dialog leaves it usable), with the
// numbers of the program's run; "&Transportar" carries its number into the dialog's field, and line 04
// follows.
TEST_F(TfrmCalculadoraTest, BotaoDoAvisoDosGanhosDeCapital)
{
    auto *ficha = AbrirFicha<TfmRendimentoIsento>("Rend. Isentos e Não-tributáveis");
    ASSERT_NE(ficha, nullptr);
    QPointer<TfrmCalculadora> daJanela = AbrirCalculadora();
    ASSERT_NE(daJanela, nullptr);
    Apertar(daJanela, {"Bt1", "Bt2", "Bt3", "Bt4", "BtVirgula", "Bt5"});
    bool fechouADaJanela = false;
    bool doDialogo = false;
    bool aceito = false;
    double pequeno = 0;
    respostas.Quando<TfrAvisoIsentosGanhos>([&](TfrAvisoIsentosGanhos &dialogo) {
        EXPECT_EQ(dialogo.sbCalculadora->focusPolicy(), Qt::NoFocus) << "no tab stop";
        dialogo.sbCalculadora->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        fechouADaJanela = daJanela.isNull();
        TfrmCalculadora *calculadora = janela->JanelaCalculadora();
        if (calculadora) {
            doDialogo = calculadora->isVisible() && calculadora->parentWidget() == &dialogo
                && QApplication::activeModalWidget() == &dialogo;
            ArrastarPara(calculadora, dialogo.ceAvisoPequeno, QPoint(5, 5), &aceito);
            calculadora->BtTransportar->click();
        }
        pequeno = dialogo.ceAvisoPequeno->Value();
        dialogo.accept();
    });
    // The calculator the command opened has the keyboard; a person's click on line 04 gives it back to
    // the main window and enters the line, and the dialog it opens is answered once it shows.
    EXPECT_TRUE(QTest::qWaitFor([&] { return daJanela && TemOTeclado(*daJanela); }, 5000))
        << "the calculator never got the keyboard";
    teclado::Clicar(ficha->ceIsentoGanhos);
    EXPECT_TRUE(QTest::qWaitFor([&] { return respostas.Restantes() == 0; }, 5000));
    QApplication::processEvents();
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_TRUE(fechouADaJanela) << "the calculator shown is closed first";
    EXPECT_TRUE(doDialogo) << "the calculator opens over the dialog, which it belongs to";
    EXPECT_TRUE(aceito);
    EXPECT_DOUBLE_EQ(pequeno, 1234.5) << "the number typed before the dialog opened";
    EXPECT_DOUBLE_EQ(ficha->ceIsentoGanhos->Value(), 1234.5);
    SairDaFicha();
    EXPECT_EQ(RegistroNoDisco("RendimentosIsento").at("AvisoPequeno"), "1234,5");
}

// A press on the display drags it onto the month grid: a month's cell takes the number (its blanks
// and separators read away), the total row follows, the total row itself takes nothing; the file holds
// the month once the sheet is left.
TEST_F(TfrmCalculadoraTest, TransporteParaCelulaDaGrade)
{
    AbrirGravada();
    janela->resize(1000, 700);
    MostrarAtiva(*janela);
    for (QTreeWidgetItemIterator no(janela->Navegacao().Arvore()); *no; ++no)
        if (janela->ArvoreDeFichas().ClasseDoNo(*no) == ClasseFicha::De<TfmRendPF>()) {
            janela->Navegacao().MostrarDesde(*no);
            break;
        }
    auto *ficha = dynamic_cast<TfmRendPF *>(janela->Navegacao().FichaAtual());
    ASSERT_NE(ficha, nullptr);
    TXStringGrid *grade = ficha->SGRendimentos;
    TfrmCalculadora *calculadora = AbrirCalculadora();
    Apertar(calculadora, {"Bt1", "Bt2", "Bt5", "Bt0", "BtMul", "Bt2", "BtRes"});
    EXPECT_EQ(calculadora->LlDisplay->Value(), "      2.500,00");

    bool aceito = false;
    // The months are the grid's rows 1 to 12 under the titles, the totals row 13; the values start at
    // column 1.
    const QPoint fevereiro = grade->visualRect(grade->model()->index(2, 1)).center();
    ArrastarPara(calculadora, grade->viewport(), fevereiro, &aceito);
    QTest::mousePress(calculadora->LlDisplay, Qt::LeftButton);
    EXPECT_TRUE(aceito);
    EXPECT_EQ(std::make_pair(grade->Col(), grade->Row()), std::make_pair(1, 2));
    EXPECT_EQ(grade->Cells(1, 2), "2.500,00");
    EXPECT_EQ(grade->Cells(1, 13), "2.500,00") << "the total row";

    const QPoint total = grade->visualRect(grade->model()->index(13, 1)).center();
    ArrastarPara(calculadora, grade->viewport(), total, &aceito);
    QTest::mousePress(calculadora->PaDisplay, Qt::LeftButton);
    EXPECT_FALSE(aceito);
    EXPECT_TRUE(mensagens->pedidos.empty());
    SairDaFicha();
    auto meses = NoDisco("RendsPF");
    ASSERT_EQ(meses.size(), 12u);
    EXPECT_EQ(meses[1].at("RendPF"), "2500");
}

// The grids of the herd, the fund sheet and the rural receipts take the calculator's number on a cell
// that is typed, as if typed there, and refuse it on a computed cell or a total.
TEST_F(TfrmCalculadoraTest, TransporteParaAsGradesDasFichas)
{
    struct Caso
    {
        const char *titulo;
        QPoint celula, calculada;
        const char *lista;
        std::size_t item;
        const char *atributo;
    };
    const Caso casos[] = {
        {"Movimentação do Rebanho - Brasil",
         {3, 2},
         {7, 2},
         "ATIVIDADERURAL_BRASIL/RebanhosAR",
         1,
         "Aquisicoes"},
        {"Operações Fundos Invest. Imob.", {2, 7}, {2, 3}, "RendaVariaveisPlanilha", 1, "ImpostoPago"},
        {"Receitas e Despesas - Brasil",
         {1, 2},
         {1, 13},
         "ATIVIDADERURAL_BRASIL/RDsAR",
         1,
         "ReceitaBrutaMensal"},
    };
    AbrirGravada();
    janela->resize(1000, 700);
    MostrarAtiva(*janela);
    TfrmCalculadora *calculadora = AbrirCalculadora();
    ASSERT_NE(calculadora, nullptr);
    Apertar(calculadora, {"Bt1", "Bt2", "Bt5", "Bt0", "BtMul", "Bt2", "BtRes"});
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.titulo);
        // The receipts offer their import first, left unused.
        if (std::string(caso.titulo).starts_with("Receitas"))
            DeixandoAImportacao([&] { janela->Navegacao().IrParaFicha(caso.titulo); });
        else
            janela->Navegacao().IrParaFicha(caso.titulo);
        auto *grade = janela->Navegacao().FichaAtual()->findChild<TXStringGrid *>();
        ASSERT_NE(grade, nullptr);
        const auto centro = [grade](QPoint celula) {
            return grade->visualRect(grade->model()->index(celula.y(), celula.x())).center();
        };
        bool aceito = false;
        ArrastarPara(calculadora, grade->viewport(), centro(caso.calculada), &aceito);
        QTest::mousePress(calculadora->LlDisplay, Qt::LeftButton);
        EXPECT_FALSE(aceito) << "a computed cell";
        ArrastarPara(calculadora, grade->viewport(), centro(caso.celula), &aceito);
        QTest::mousePress(calculadora->LlDisplay, Qt::LeftButton);
        EXPECT_TRUE(aceito);
        EXPECT_EQ(std::make_pair(grade->Col(), grade->Row()),
                  std::make_pair(caso.celula.x(), caso.celula.y()));
        EXPECT_EQ(grade->Cells(caso.celula.x(), caso.celula.y()).toStdString(), "2.500,00");
        SairDaFicha();
        const auto itens = NoDisco(caso.lista);
        ASSERT_GT(itens.size(), caso.item);
        EXPECT_EQ(itens[caso.item].at(caso.atributo), "2500");
    }
    EXPECT_TRUE(mensagens->pedidos.empty());
}

} // namespace
} // namespace zirk::teste
