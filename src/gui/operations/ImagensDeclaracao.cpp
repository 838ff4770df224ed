#include "gui/operations/ImagensDeclaracao.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>

#include <array>

namespace zirk {

namespace {

const QColor CorCompleta(0, 70, 160);
const QColor CorSimplificada(0, 130, 60);
const QColor CorContorno(70, 70, 70);

void PintarPagina(QPainter &pintor, const QColor &faixa)
{
    QPainterPath pagina;
    pagina.moveTo(2.5, 0.5);
    pagina.lineTo(10.5, 0.5);
    pagina.lineTo(13.5, 3.5);
    pagina.lineTo(13.5, 15.5);
    pagina.lineTo(2.5, 15.5);
    pagina.closeSubpath();
    pintor.setPen(CorContorno);
    pintor.setBrush(Qt::white);
    pintor.drawPath(pagina);
    pintor.fillRect(QRectF(3, 3, 7, 3), faixa);
    pintor.setPen(QColor(150, 150, 150));
    for (int y = 8; y <= 13; y += 2)
        pintor.drawLine(4, y, 12, y);
}

// A small diskette in the lower right corner.
void PintarDisco(QPainter &pintor)
{
    const QRectF disco(8, 8, 8, 8);
    pintor.setPen(QColor(10, 30, 70));
    pintor.setBrush(QColor(40, 90, 170));
    pintor.drawRect(disco.adjusted(0.5, 0.5, -0.5, -0.5));
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(210, 210, 210));
    pintor.drawRect(QRectF(10.5, 8.5, 3, 2.5));
    pintor.setBrush(Qt::white);
    pintor.drawRect(QRectF(9.5, 12, 5, 3.5));
}

// An orange round badge with a white check mark in the lower right corner.
void PintarTransmissao(QPainter &pintor)
{
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(230, 120, 0));
    pintor.drawEllipse(QRectF(7, 7, 9, 9));
    QPen traco(Qt::white, 1.6);
    traco.setCapStyle(Qt::RoundCap);
    pintor.setPen(traco);
    pintor.drawLine(QPointF(9.2, 11.6), QPointF(11, 13.4));
    pintor.drawLine(QPointF(11, 13.4), QPointF(14, 9.4));
}

// Without a page the mark alone fills the picture, as the legend shows it.
void AmpliarMarca(QPainter &pintor)
{
    constexpr double inicioMarca = 7;
    pintor.scale(ImagensDeclaracao::Tamanho / (ImagensDeclaracao::Tamanho - inicioMarca),
                 ImagensDeclaracao::Tamanho / (ImagensDeclaracao::Tamanho - inicioMarca));
    pintor.translate(-inicioMarca, -inicioMarca);
}

} // namespace

// Every row of a list asks for its picture: each one is painted once and then taken from Qt's pixmap
// cache, which also lets go of it with the application.
QPixmap ImagensDeclaracao::Imagem(int indice)
{
    if (indice < 0 || indice >= Quantidade)
        indice = 0;
    const QString chave = QStringLiteral("zirk/ImagensDeclaracao/%1").arg(indice);
    QPixmap imagem;
    if (!QPixmapCache::find(chave, &imagem)) {
        imagem = PintarIndice(indice);
        QPixmapCache::insert(chave, imagem);
    }
    return imagem;
}

QPixmap ImagensDeclaracao::PintarIndice(int indice)
{
    struct Estado
    {
        Modelo modelo;
        Marca marca;
    };
    static const std::array<Estado, Quantidade> estados = {{
        {Modelo::Nenhum, Marca::Nenhuma},
        {Modelo::Nenhum, Marca::Disco},
        {Modelo::Completo, Marca::Nenhuma},
        {Modelo::Completo, Marca::Disco},
        {Modelo::Simplificado, Marca::Nenhuma},
        {Modelo::Simplificado, Marca::Disco},
        {Modelo::Nenhum, Marca::Transmissao},
        {Modelo::Completo, Marca::Transmissao},
        {Modelo::Simplificado, Marca::Transmissao},
    }};
    return Pintar(estados[indice].modelo, estados[indice].marca);
}

QPixmap ImagensDeclaracao::Pintar(Modelo modelo, Marca marca)
{
    QPixmap imagem(Tamanho, Tamanho);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    if (modelo != Modelo::Nenhum)
        PintarPagina(pintor, modelo == Modelo::Completo ? CorCompleta : CorSimplificada);
    else
        AmpliarMarca(pintor);
    if (marca == Marca::Disco)
        PintarDisco(pintor);
    else if (marca == Marca::Transmissao)
        PintarTransmissao(pintor);
    return imagem;
}

} // namespace zirk
