#include "gui/sheets/variableincome/TfmRendaVariavelPlanilha.h"
#include "AmbienteFicha.h"
#include "Teclado.h"
#include "gui/controls/TCurrencyEdit.h"
#include "gui/controls/TEditorCelula.h"
#include "gui/controls/TXStringGrid.h"
#include "gui/sheets/kit/GradeFicha.h"
#include "model/common/Validador.h"

#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

constexpr const char *Meses = "RendaVariaveisPlanilha";
// Grid rows: the month's names, then the seven lines; the months are the columns 1 to 12.
enum { Resultado = 1, Negativo, Base, Prejuizo, Aliquota, Devido, Pago };

class TfmRendaVariavelPlanilhaTest : public AmbienteFicha
{
protected:
    TfmRendaVariavelPlanilha *Abrir()
    {
        ficha = AbrirFicha<TfmRendaVariavelPlanilha>("Operações Fundos Invest. Imob.");
        return ficha;
    }

    TXStringGrid *Grade() const { return ficha->sgRendimentos; }
    QLineEdit *Editor() const { return ficha->Grade().Editor()->Linha(); }

    void Celula(int linha, int mes, const QString &texto, int tecla = Qt::Key_Return)
    {
        ficha->Grade().Selecionar(mes, linha);
        Grade()->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(Editor()->hasFocus());
        Editor()->selectAll();
        teclado::Digitar(texto);
        teclado::Pressionar(tecla);
        QApplication::processEvents();
    }

    std::string Em(int linha, int mes) const { return Grade()->Cells(mes, linha).toStdString(); }
    // The line and the month of the current cell.
    std::pair<int, int> Atual() const { return {Grade()->Row(), Grade()->Col()}; }

    TfmRendaVariavelPlanilha *ficha = nullptr;
};

// The tests of TfmRendaVariavelPlanilhaTest whose keys are pressed on the X server.
class TfmRendaVariavelPlanilhaTeclado : public TfmRendaVariavelPlanilhaTest
{
};

// A minus alone in a cell that takes a loss is a value begun and never written: 0, with no box.
TEST_F(TfmRendaVariavelPlanilhaTeclado, MenosSozinhoNoResultadoEZero)
{
    ASSERT_NE(Abrir(), nullptr);
    Celula(Resultado, 1, "-500");
    Celula(Resultado, 1, "-");
    EXPECT_TRUE(mensagens->pedidos.empty());
    EXPECT_EQ(Em(Resultado, 1), "0,00");
}

// The loss rolls forward: the grid computes every line and the file holds each of them as soon as a cell
// is typed, the sheet still shown.
TEST_F(TfmRendaVariavelPlanilhaTeclado, PrejuizoPassaAoMesSeguinte)
{
    ASSERT_NE(Abrir(), nullptr);
    Celula(Resultado, 1, "-500");
    Celula(Resultado, 2, "800");
    Celula(Resultado, 3, "0,01");
    // A minus is a key only in the result: elsewhere it is refused as it is typed, never taken to be refused
    // only as the cell is left.
    Celula(Pago, 2, "-60");
    EXPECT_TRUE(mensagens->pedidos.empty());
    EXPECT_EQ(Em(Pago, 2), "60,00");
    Celula(Pago, 2, "60");
    struct Linha
    {
        int mes;
        const char *negativo, *base, *prejuizo, *devido;
    };
    const Linha linhas[] = {{1, "0,00", "0,00", "500,00", "0,00"},
                            {2, "500,00", "300,00", "0,00", "60,00"},
                            {3, "0,00", "0,01", "0,00", "0,00"}};
    for (const Linha &l : linhas) {
        SCOPED_TRACE(l.mes);
        EXPECT_EQ(Em(Negativo, l.mes), l.negativo);
        EXPECT_EQ(Em(Base, l.mes), l.base);
        EXPECT_EQ(Em(Prejuizo, l.mes), l.prejuizo);
        EXPECT_EQ(Em(Aliquota, l.mes), "20%");
        EXPECT_EQ(Em(Devido, l.mes), l.devido);
    }
    EXPECT_EQ(Em(Pago, 2), "60,00");

    const auto meses = NoDisco(Meses);
    ASSERT_EQ(meses.size(), 12u);
    EXPECT_EQ(meses[0].at("ResutadoLiqMes"), "-500");
    EXPECT_EQ(meses[0].at("PrejuizoCompensar"), "500");
    EXPECT_EQ(meses[1].at("ResutadoNegMesAnt"), "500");
    EXPECT_EQ(meses[1].at("BaseCalculoImposto"), "300");
    EXPECT_EQ(meses[1].at("ImpostoDevido"), "60");
    EXPECT_EQ(meses[1].at("ImpostoPago"), "60");
    EXPECT_EQ(meses[1].at("AliquotaImposto"), "0,2");
}

// A key that gives a third decimal or a twelfth integer digit is taken back with "Valor Inválido!";
// the rest of the value is stored, and the months after it follow.
TEST_F(TfmRendaVariavelPlanilhaTeclado, DigitoAMaisVoltaAoDigitar)
{
    Abrir();
    Celula(Resultado, 1, "-100");
    EXPECT_EQ(Em(Negativo, 2), "100,00");
    Celula(Resultado, 1, "-1,999");
    Celula(Pago, 4, "123456789012");
    ASSERT_EQ(mensagens->pedidos.size(), 2u);
    EXPECT_EQ(mensagens->pedidos[0].texto, TCurrencyEdit::ValorInvalido);
    EXPECT_EQ(mensagens->pedidos[1].texto, TCurrencyEdit::ValorInvalido);
    EXPECT_EQ(Em(Resultado, 1), "-1,99");
    EXPECT_EQ(Em(Negativo, 2), "1,99");
    EXPECT_EQ(Em(Pago, 4), "12.345.678.901,00");
    SairDaFicha();
    EXPECT_EQ(NoDisco(Meses)[0].at("ResutadoLiqMes"), "-1,99");
    EXPECT_EQ(NoDisco(Meses)[3].at("ImpostoPago"), "12345678901");
}

// Enter walks a line through the months and the typed cells only: from December's result to January's
// carried loss, from there to January's tax paid (the later months' carried loss and the computed lines
// are passed over), and from December's tax paid back to January's result.
TEST_F(TfmRendaVariavelPlanilhaTeclado, EnterPulaCalculadas)
{
    Abrir();
    EXPECT_EQ(Atual(), std::make_pair(int(Resultado), 1));
    Celula(Resultado, 1, "1");
    EXPECT_EQ(Atual(), std::make_pair(int(Resultado), 2));
    Celula(Resultado, 12, "5");
    EXPECT_EQ(Atual(), std::make_pair(int(Negativo), 1));
    Celula(Negativo, 1, "2");
    EXPECT_EQ(Atual(), std::make_pair(int(Pago), 1));
    Celula(Pago, 2, "3");
    EXPECT_EQ(Atual(), std::make_pair(int(Pago), 3));
    Celula(Pago, 12, "4");
    EXPECT_EQ(Atual(), std::make_pair(int(Resultado), 1));
}

// Clearing a month after the question resets it and computes the following months again.
TEST_F(TfmRendaVariavelPlanilhaTeclado, ExcluirLinhaLimpaOMes)
{
    Abrir();
    Celula(Resultado, 1, "-300");
    Celula(Resultado, 2, "500");
    ficha->Grade().Selecionar(1, Resultado);
    mensagens->respostas.push_back(ResultadoModal::Sim);
    ficha->ExcluirLinha();
    EXPECT_EQ(Em(Resultado, 1), "0,00");
    EXPECT_EQ(Em(Negativo, 2), "0,00");
    EXPECT_EQ(Em(Devido, 2), "100,00");
    SairDaFicha();
    EXPECT_EQ(NoDisco(Meses)[1].at("ImpostoDevido"), "100");
}

// In the main window at the size it starts at, the twelve months fit beside the tree without scrolling,
// every line's label shows whole in its cell, on the lines its height holds, and a month's cell holds a
// value in the thousands. The window is kept as a picture beside the tests.
TEST_F(TfmRendaVariavelPlanilhaTest, RotulosEMesesNaJanelaDoInicio)
{
    ASSERT_NE(Abrir(), nullptr);
    // A screen smaller than the window shrinks it when it is first shown; the size it starts at is
    // given again.
    janela->resize(1000, 700);
    QApplication::processEvents();
    ASSERT_EQ(janela->size(), QSize(1000, 700));
    SalvarImagem(janela.get(), "fundos_imobiliarios.png");

    auto *area = janela->findChild<QScrollArea *>("pFichas");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "nothing to scroll to";
    const int direita = Grade()->mapTo(area->viewport(), QPoint(Grade()->width(), 0)).x();
    EXPECT_LE(direita, area->viewport()->width()) << "December within the sheet";

    // The painter's room in a cell: two pixels in from the left, one from the right.
    const QFontMetrics medidas = Grade()->fontMetrics();
    const int largura = Grade()->columnWidth(0) - 3;
    for (int linha = Resultado; linha <= Pago; ++linha) {
        const QString rotulo = Grade()->Cells(0, linha);
        SCOPED_TRACE(rotulo.toStdString());
        const QRect ocupado
            = medidas.boundingRect(QRect(0, 0, largura, Grade()->rowHeight(linha)), Qt::TextWordWrap, rotulo);
        EXPECT_LE(ocupado.width(), largura);
        EXPECT_LE(ocupado.height(), Grade()->rowHeight(linha));
    }
    EXPECT_EQ(Grade()->Cells(0, Negativo).toStdString(), "Resultado negativo até o mês anterior:");
    // A value ends three pixels before its cell's right edge: a loss in the thousands shows whole.
    for (int mes = 1; mes <= 12; ++mes)
        EXPECT_LE(medidas.horizontalAdvance("-9.999,99") + 3, Grade()->columnWidth(mes)) << mes;
}

} // namespace
} // namespace zirk::teste
