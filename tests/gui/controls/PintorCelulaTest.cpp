#include "gui/controls/PintorCelula.h"
#include "common/printing/AplicacaoQt.h"

#include <QImage>

#include <gtest/gtest.h>

namespace zirk {
namespace {

class PintorCelulaTest : public ::testing::Test
{
protected:
    PintorCelulaTest()
    {
        teste::AplicacaoQt::Garantir();
        paleta.setColor(QPalette::Base, Qt::white);
        paleta.setColor(QPalette::Text, Qt::black);
        paleta.setColor(QPalette::Button, QColor(0xc0, 0xc0, 0xc0));
        paleta.setColor(QPalette::Highlight, QColor(0, 0x80, 0));
        paleta.setColor(QPalette::HighlightedText, Qt::yellow);
        paleta.setColor(QPalette::Light, QColor(0xfe, 0xfe, 0xfe));
        paleta.setColor(QPalette::Dark, QColor(0x40, 0x40, 0x40));
        imagem.fill(Qt::magenta);
    }

    void Pintar(int estilo, int alinhamento, const QString &texto, int dy = 2, int dx = 2)
    {
        QPainter pintor(&imagem);
        PintorCelula::PintarCelula(pintor, celula, estilo, alinhamento, texto, dy, dx, paleta);
    }

    // The first and last columns of the cell where some pixel is close to that colour (the text is
    // smoothed at its edges).
    std::pair<int, int> ColunasCom(QRgb cor) const
    {
        auto perto = [cor](QRgb pixel) {
            return std::abs(qRed(pixel) - qRed(cor)) + std::abs(qGreen(pixel) - qGreen(cor))
                + std::abs(qBlue(pixel) - qBlue(cor))
                < 120;
        };
        int primeira = -1, ultima = -1;
        for (int x = celula.left(); x <= celula.right(); ++x)
            for (int y = celula.top() + 1; y < celula.bottom(); ++y)
                if (perto(imagem.pixel(x, y))) {
                    primeira = primeira < 0 ? x : primeira;
                    ultima = x;
                }
        return {primeira, ultima};
    }

    QImage imagem {200, 60, QImage::Format_RGB32};
    const QRect celula {10, 10, 120, 24};
    QPalette paleta;
};

// Style 0: a blue cell with white text and a raised edge; nothing is drawn outside the cell.
TEST_F(PintorCelulaTest, CabecalhoAzulComRelevo)
{
    Pintar(0, 0, "Código");
    EXPECT_EQ(imagem.pixel(celula.center().x(), celula.bottom() - 2), QColor(Qt::blue).rgb());
    EXPECT_NE(ColunasCom(QColor(Qt::white).rgb()).first, -1);
    EXPECT_EQ(imagem.pixel(celula.left(), celula.center().y()), paleta.color(QPalette::Light).rgb());
    EXPECT_EQ(imagem.pixel(celula.center().x(), celula.top()), paleta.color(QPalette::Light).rgb());
    EXPECT_EQ(imagem.pixel(celula.center().x(), celula.bottom()), paleta.color(QPalette::Dark).rgb());
    EXPECT_EQ(imagem.pixel(celula.right(), celula.center().y()), paleta.color(QPalette::Dark).rgb());
    EXPECT_EQ(imagem.pixel(celula.right() + 1, celula.center().y()), QColor(Qt::magenta).rgb());
}

TEST_F(PintorCelulaTest, FundoDeCadaEstilo)
{
    const std::vector<std::pair<int, QColor>> casos = {{1, paleta.color(QPalette::Button)},
                                                       {2, paleta.color(QPalette::Highlight)},
                                                       {3, Qt::white},
                                                       {4, Qt::white},
                                                       {5, Qt::white},
                                                       {9, Qt::white}};
    for (const auto &[estilo, fundo] : casos) {
        SCOPED_TRACE(estilo);
        Pintar(estilo, 0, "");
        EXPECT_EQ(imagem.pixel(celula.center()), fundo.rgb());
    }
    Pintar(2, 0, "Selecionada");
    EXPECT_NE(ColunasCom(QColor(Qt::yellow).rgb()).first, -1);
    Pintar(5, 0, "link");
    EXPECT_NE(ColunasCom(QColor(Qt::blue).rgb()).first, -1);
}

// Left: the text starts at the horizontal offset; right: it ends 3 pixels before the right edge.
TEST_F(PintorCelulaTest, AlinhamentoEsquerdoEDireito)
{
    Pintar(3, 0, "1.234,56", 2, 20);
    auto [inicio, fim] = ColunasCom(QColor(Qt::black).rgb());
    EXPECT_GE(inicio, celula.left() + 20);
    EXPECT_LE(inicio, celula.left() + 22);

    Pintar(3, Qt::AlignRight, "1.234,56");
    std::tie(inicio, fim) = ColunasCom(QColor(Qt::black).rgb());
    EXPECT_LE(fim, celula.right() - 3);
    EXPECT_GE(fim, celula.right() - 8);
}

// Other flags: the text is centred as asked, and never drawn outside the cell.
TEST_F(PintorCelulaTest, CentralizadoDentroDaCelula)
{
    Pintar(3, Qt::AlignHCenter | Qt::TextWordWrap, "Centro", 0, 0);
    auto [inicio, fim] = ColunasCom(QColor(Qt::black).rgb());
    const int meio = (inicio + fim) / 2;
    EXPECT_NEAR(meio, celula.center().x(), 3);
    Pintar(3, Qt::AlignHCenter | Qt::TextWordWrap, QString(60, 'W'), 0, 0);
    for (int y = 0; y < imagem.height(); ++y)
        EXPECT_EQ(imagem.pixel(celula.right() + 2, y), QColor(Qt::magenta).rgb());
}

// A text as wide as the cell but wider than the room from its offset is broken in two lines, and a cell
// two lines high shows both whole: as much of it is drawn as in a cell with room to spare.
TEST_F(PintorCelulaTest, DuasLinhasInteirasNaCelula)
{
    const QString texto = QStringLiteral("Prejuízo a compensar:");
    const QFontMetrics medidas = QPainter(&imagem).fontMetrics();
    auto tinta = [&](int altura) {
        imagem.fill(Qt::white);
        const QRect alta(10, 0, medidas.horizontalAdvance(texto), altura);
        QPainter pintor(&imagem);
        PintorCelula::PintarCelula(pintor, alta, 3, Qt::AlignLeft | Qt::TextWordWrap, texto, 2, 2, paleta);
        int escuros = 0;
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x)
                escuros += qGray(imagem.pixel(x, y)) < 128 ? 1 : 0;
        return escuros;
    };
    const int inteira = tinta(imagem.height());
    EXPECT_GT(inteira, 0);
    EXPECT_EQ(tinta(2 * medidas.height() + 2), inteira);
}

} // namespace
} // namespace zirk
