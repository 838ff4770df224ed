#include "gui/sheets/kit/ModeloMeses.h"
#include "common/model/ApresentadorGravador.h"

#include <gtest/gtest.h>

#include <array>

namespace zirk::teste {
namespace {

struct Mes
{
    double GetRendimento() const { return rendimento; }
    void SetRendimento(double valor) { rendimento = valor; }
    double GetImposto() const { return imposto; }

    double rendimento = 0;
    double imposto = 0;
};

class ModeloMesesTest : public ::testing::Test
{
protected:
    ModeloMesesTest()
        : modelo(
            {ColunaMeses::De<Mes>("Rendimento", linha, &Mes::GetRendimento, &Mes::SetRendimento),
             ColunaMeses::De<Mes>("Imposto", linha, &Mes::GetImposto)},
            [this] { ++edicoes; }, true, caixas)
    {
        meses[2].imposto = 10;
    }

    std::string Texto(int linha, int coluna, int papel = Qt::DisplayRole) const
    {
        return modelo.data(modelo.index(linha, coluna), papel).toString().toStdString();
    }

    std::array<Mes, 12> meses {};
    std::function<Mes *(int)> linha = [this](int mes) {
        return &meses[mes - 1];
    };
    int edicoes = 0;
    MensagensGravadas mensagens;
    const TMsgErro caixas = mensagens;
    ModeloMeses modelo;
};

// A typed value reaches its month through the setter and the total follows; text that is no number
// is refused with one message and changes nothing.
TEST_F(ModeloMesesTest, ValorDigitadoChegaAoMesEAoTotal)
{
    ASSERT_EQ(modelo.rowCount(), 13);
    EXPECT_EQ(modelo.headerData(0, Qt::Vertical, Qt::DisplayRole).toString().toStdString(), "Jan");
    EXPECT_EQ(modelo.headerData(12, Qt::Vertical, Qt::DisplayRole).toString().toStdString(), "Total");
    EXPECT_TRUE(modelo.setData(modelo.index(1, 0), "1.234,5", Qt::EditRole));
    EXPECT_DOUBLE_EQ(meses[1].rendimento, 1234.5);
    EXPECT_EQ(Texto(1, 0), "1.234,50");
    EXPECT_EQ(Texto(1, 0, Qt::EditRole), "1234,5");
    EXPECT_TRUE(modelo.setData(modelo.index(3, 0), "100", Qt::EditRole));
    EXPECT_EQ(Texto(12, 0), "1.334,50");
    EXPECT_EQ(edicoes, 2);

    EXPECT_FALSE(modelo.setData(modelo.index(3, 0), "12x", Qt::EditRole));
    EXPECT_DOUBLE_EQ(meses[3].rendimento, 100);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, "Valor Inválido!");
    EXPECT_EQ(edicoes, 2);
}

TEST_F(ModeloMesesTest, ColunaSemSetterETotalSoMostram)
{
    EXPECT_FALSE(modelo.flags(modelo.index(2, 1)) & Qt::ItemIsEditable);
    EXPECT_FALSE(modelo.flags(modelo.index(12, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(modelo.flags(modelo.index(2, 0)) & Qt::ItemIsEditable);
    EXPECT_FALSE(modelo.setData(modelo.index(2, 1), "5", Qt::EditRole));
    EXPECT_EQ(Texto(2, 1), "10,00");
    EXPECT_EQ(Texto(12, 1), "10,00");
}

} // namespace
} // namespace zirk::teste
