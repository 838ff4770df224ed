/*
 * Draws one line of the pending-issue panel and turns the mouse over it into a highlight and a
 * click. Having an issue or not decides everything: a title line ignores the mouse and shows no
 * icon. The panel supplies the icons and says which link the keys have highlighted.
 */
#include "gui/common/TLabelLink.h"

#include "gui/common/TPanelLink.h"
#include "gui/controls/PintorCelula.h"

#include <QMouseEvent>
#include <QPainter>

namespace zirk {

namespace {
// Where the text starts, leaving room for the icon.
constexpr int InicioTexto = 30;
constexpr int EstiloTitulo = 4, EstiloLink = 3, EstiloLinkSobOMouse = 5;
} // namespace

TLabelLink::TLabelLink(TPanelLink &painel, QWidget *pai)
    : QWidget(pai)
    , m_painel(painel)
{
    setAutoFillBackground(false);
    setMouseTracking(true);
}

int TLabelLink::Estilo() const
{
    if (!Link())
        return EstiloTitulo;
    // The mouse and the keys share one highlighted look, so two links can show it at once.
    return m_sobOMouse || m_painel.Realcada() == this ? EstiloLinkSobOMouse : EstiloLink;
}

void TLabelLink::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::white);
    const QPixmap icone = Link() ? m_painel.Imagem(m_indiceImagem) : QPixmap();
    // An index outside the panel's images gives a null pixmap and no icon. A 16-pixel icon in an
    // 18-pixel line starts at y = 1.
    if (!icone.isNull())
        pintor.drawPixmap(2, (height() - icone.height() + 1) / 2, icone);
    const QRect area(InicioTexto, 0, std::max(width() - InicioTexto, 1), height());
    QPalette paleta = palette();
    paleta.setColor(QPalette::Base, Qt::white);
    PintorCelula::PintarCelula(pintor, area, Estilo(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                               m_texto, 2, 0, paleta);
}

void TLabelLink::enterEvent(QEnterEvent *)
{
    if (!Link())
        return;
    m_sobOMouse = true;
    setCursor(Qt::PointingHandCursor);
    update();
}

void TLabelLink::leaveEvent(QEvent *)
{
    if (!Link())
        return;
    m_sobOMouse = false;
    unsetCursor();
    update();
}

void TLabelLink::mouseReleaseEvent(QMouseEvent *evento)
{
    // A press dragged off the line and released outside it does not count as a click.
    if (evento->button() == Qt::LeftButton && Link() && rect().contains(evento->position().toPoint()))
        emit Clicado(this);
}

} // namespace zirk
