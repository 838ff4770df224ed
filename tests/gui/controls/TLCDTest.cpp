#include "gui/controls/TLCD.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

using Celula = TLCD::Celula;

std::string Caracteres(const std::vector<Celula> &celulas)
{
    std::string texto;
    for (const Celula &celula : celulas)
        texto += celula.caractere;
    return texto;
}

// Separators take no cell: they sit in the gap before the next character; the text is right-aligned
// and what does not fit goes from the left.
TEST(TLCDTest, CelulasESeparadores)
{
    TLCD lcd;
    lcd.SetDigitNum(12);
    lcd.SetValue("1.234.567,89");
    const auto celulas = lcd.Celulas();
    ASSERT_EQ(celulas.size(), 12u);
    EXPECT_EQ(Caracteres(celulas), "   123456789");
    EXPECT_EQ(celulas[4], (Celula {'2', '.'}));
    EXPECT_EQ(celulas[7], (Celula {'5', '.'}));
    EXPECT_EQ(celulas[10], (Celula {'8', ','}));
    EXPECT_EQ(celulas[3].separador, '\0');

    lcd.SetValue("1234567890123");
    EXPECT_EQ(lcd.Value(), "234567890123") << "thirteen digits lose the first";
    lcd.SetValue("1.,2");
    EXPECT_EQ(Caracteres(lcd.Celulas()).substr(9), "1 2") << "two separators in a row: a blank cell";
}

// Only what seven segments can show is taken; letters are upper-cased; a final comma goes; the
// change is announced once per new value.
TEST(TLCDTest, ValoresAceitos)
{
    TLCD lcd;
    lcd.SetDigitNum(12);
    int mudancas = 0;
    QObject::connect(&lcd, &TLCD::OnChange, [&](const QString &, const QString &) { ++mudancas; });
    lcd.SetValue("    erro");
    EXPECT_EQ(lcd.Value(), "    ERRO");
    lcd.SetValue("    ERRO");
    EXPECT_EQ(mudancas, 1);
    lcd.SetValue("12,");
    EXPECT_EQ(lcd.Value(), "12");
    for (const char *recusado : {"1/2", "?"}) {
        lcd.SetValue("12");
        lcd.SetValue(recusado);
        EXPECT_EQ(lcd.Value(), "") << recusado;
    }
    EXPECT_EQ(TLCD::Segmentos('8'), 0b1111111);
    EXPECT_EQ(TLCD::Segmentos('-'), 0b0001000);
    EXPECT_EQ(TLCD::Segmentos('1'), 0b0100100);
    EXPECT_EQ(TLCD::Segmentos(' '), 0);
    EXPECT_EQ(TLCD::Segmentos(':'), 0);
}

// An "8" lights every segment of its cell in the lit colour; a blank cell shows only unlit ones.
TEST(TLCDTest, SegmentosPintados)
{
    TLCD lcd;
    lcd.resize(92, 34);
    lcd.SetDigitNum(2);
    lcd.SetOnColor(Qt::red);
    lcd.SetOffColor(Qt::darkGray);
    lcd.SetColor(Qt::white);
    lcd.SetValue("8");
    const QImage imagem = lcd.grab().toImage();
    auto contar = [&](int x0, int x1, const QColor &cor) {
        int n = 0;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = x0; x < x1; ++x)
                n += imagem.pixelColor(x, y) == cor ? 1 : 0;
        return n;
    };
    const int meio = imagem.width() / 2;
    EXPECT_EQ(contar(0, meio, Qt::red), 0) << "the blank cell";
    EXPECT_GT(contar(0, meio, Qt::darkGray), 40);
    EXPECT_GT(contar(meio, imagem.width(), Qt::red), 80);
}

} // namespace
} // namespace zirk::teste
