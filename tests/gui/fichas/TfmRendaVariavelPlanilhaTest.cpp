#include "gui/fichas/TfmRendaVariavelPlanilha.h"
#include "AmbienteFicha.h"
#include "gui/controles/TEditorCelula.h"
#include "gui/controles/TXStringGrid.h"
#include "gui/fichas/kit/GradeFicha.h"

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

constexpr const char *Meses = "RendaVariaveisPlanilha";
// Grid columns: the month, then the seven lines.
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

    void Celula(int coluna, int mes, const QString &texto, int tecla = Qt::Key_Return)
    {
        ficha->Grade().Selecionar(coluna, mes);
        Grade()->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(Editor()->hasFocus());
        Editor()->selectAll();
        Digitar(Editor(), texto);
        Tecla(Editor(), tecla);
        QApplication::processEvents();
    }

    std::string Em(int coluna, int mes) const { return Grade()->Cells(coluna, mes).toStdString(); }
    std::pair<int, int> Atual() const { return {Grade()->Col(), Grade()->Row()}; }

    TfmRendaVariavelPlanilha *ficha = nullptr;
};

// The loss rolls forward: the grid computes every line and the file holds each of them.
TEST_F(TfmRendaVariavelPlanilhaTest, PrejuizoPassaAoMesSeguinte)
{
    ASSERT_NE(Abrir(), nullptr);
    Celula(Resultado, 1, "-500");
    Celula(Resultado, 2, "800");
    Celula(Resultado, 3, "0,01");
    Celula(Pago, 2, "-60");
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
        EXPECT_EQ(Em(Aliquota, l.mes), "20,00");
        EXPECT_EQ(Em(Devido, l.mes), l.devido);
    }
    EXPECT_EQ(Em(Pago, 2), "60,00") << "a minus is kept only in the result";
    SairDaFicha();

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

// A cell that cannot be converted shows "Valor Inválido!" and keeps its value; the other cells and
// the months after it are untouched.
TEST_F(TfmRendaVariavelPlanilhaTest, CelulaInvalidaMantida)
{
    Abrir();
    Celula(Resultado, 1, "-100");
    Celula(Resultado, 1, "1,999");
    Celula(Pago, 4, "123456789012");
    ASSERT_EQ(mensagens->pedidos.size(), 2u);
    EXPECT_EQ(mensagens->pedidos[0].texto, GradeFicha::ValorInvalido);
    EXPECT_EQ(Em(Resultado, 1), "-100,00");
    EXPECT_EQ(Em(Negativo, 2), "100,00");
    EXPECT_EQ(Em(Pago, 4), "0,00");
    SairDaFicha();
    EXPECT_EQ(NoDisco(Meses)[0].at("ResutadoLiqMes"), "-100");
}

// Enter walks the typed cells only: January's carried loss is typed, the computed lines and the later
// months' carried loss are passed over.
TEST_F(TfmRendaVariavelPlanilhaTest, EnterPulaCalculadas)
{
    Abrir();
    EXPECT_EQ(Atual(), std::make_pair(int(Resultado), 1));
    Celula(Resultado, 1, "1");
    EXPECT_EQ(Atual(), std::make_pair(int(Negativo), 1));
    Celula(Negativo, 1, "2");
    EXPECT_EQ(Atual(), std::make_pair(int(Pago), 1));
    Celula(Resultado, 2, "3");
    EXPECT_EQ(Atual(), std::make_pair(int(Pago), 2));
    Celula(Pago, 12, "4");
    EXPECT_EQ(Atual(), std::make_pair(int(Resultado), 1));
}

// Clearing a month after the question resets it and computes the following months again.
TEST_F(TfmRendaVariavelPlanilhaTest, ExcluirLinhaLimpaOMes)
{
    Abrir();
    Celula(Resultado, 1, "-300");
    Celula(Resultado, 2, "500");
    ficha->Grade().Selecionar(Resultado, 1);
    mensagens->respostas.push_back(ResultadoModal::Sim);
    ficha->ExcluirLinha();
    EXPECT_EQ(Em(Resultado, 1), "0,00");
    EXPECT_EQ(Em(Negativo, 2), "0,00");
    EXPECT_EQ(Em(Devido, 2), "100,00");
    SairDaFicha();
    EXPECT_EQ(NoDisco(Meses)[1].at("ImpostoDevido"), "100");
}

} // namespace
} // namespace zirk::teste
