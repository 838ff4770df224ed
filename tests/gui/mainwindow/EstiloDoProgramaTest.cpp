#include "gui/mainwindow/EstiloDoPrograma.h"
#include "gui/mainwindow/FiguraAdiada.h"

#include <QImage>
#include <QPixmap>
#include <QStyleOption>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

QImage Imagem(const QIcon &icone, int tamanho)
{
    return icone.pixmap(tamanho).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The overflow button's picture, given before it is read, draws what the desktop style draws, in
// either orientation and writing direction and at each size; the other pictures are the style's.
TEST(EstiloDoProgramaTest, AFiguraDoBotaoDeExcessoEhADoEstiloDaArea)
{
    EstiloDoPrograma estilo;
    QStyle *base = estilo.baseStyle();
    for (const QStyle::StandardPixmap figura :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        for (const Qt::LayoutDirection direcao : {Qt::LeftToRight, Qt::RightToLeft}) {
            QStyleOption opcao;
            opcao.direction = direcao;
            const QIcon dada = estilo.standardIcon(figura, &opcao);
            const QIcon esperada = base->standardIcon(figura, &opcao);
            for (const int tamanho : {8, 16, 32}) {
                SCOPED_TRACE(testing::Message() << figura << " " << direcao << " " << tamanho);
                EXPECT_FALSE(dada.isNull());
                EXPECT_EQ(Imagem(dada, tamanho), Imagem(esperada, tamanho));
                EXPECT_EQ(dada.actualSize(QSize(tamanho, tamanho)),
                          esperada.actualSize(QSize(tamanho, tamanho)));
            }
        }
    }
    EXPECT_EQ(Imagem(estilo.standardIcon(QStyle::SP_FileIcon), 16),
              Imagem(base->standardIcon(QStyle::SP_FileIcon), 16));
}

// A deferred picture is made when it is first drawn, once for it and every copy of it, and never for
// being held, copied or asked whether it is there.
TEST(EstiloDoProgramaTest, FiguraAdiadaEhLidaUmaVezQuandoDesenhada)
{
    int leituras = 0;
    QPixmap vermelho(4, 4);
    vermelho.fill(Qt::red);
    const QIcon icone(new FiguraAdiada([&leituras, vermelho] {
        ++leituras;
        return QIcon(vermelho);
    }));
    const QIcon copia = icone;
    EXPECT_FALSE(copia.isNull());
    EXPECT_EQ(leituras, 0);
    EXPECT_EQ(icone.pixmap(4).toImage().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(copia.pixmap(4).toImage().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(leituras, 1);
}

} // namespace
} // namespace zirk::teste
