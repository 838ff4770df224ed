/*
 * Painting and size or pixmap requests all pass through Icone(), which runs the loader on first
 * use and then forwards to the icon kept in the shared Carga.
 */
#include "gui/mainwindow/FiguraAdiada.h"

#include <QPainter>

namespace zirk {

FiguraAdiada::FiguraAdiada(std::function<QIcon()> carregar)
    : m_carga(std::make_shared<Carga>(Carga {std::move(carregar), {}, false}))
{
}

QIcon &FiguraAdiada::Icone()
{
    if (!m_carga->carregado) {
        m_carga->icone = m_carga->carregar();
        // Set only after the loader returns, so one that throws is run again next time, while a
        // null icon counts as loaded.
        m_carga->carregado = true;
    }
    return m_carga->icone;
}

void FiguraAdiada::paint(QPainter *pintor, const QRect &area, QIcon::Mode modo, QIcon::State estado)
{
    Icone().paint(pintor, area, Qt::AlignCenter, modo, estado);
}

QPixmap FiguraAdiada::pixmap(const QSize &tamanho, QIcon::Mode modo, QIcon::State estado)
{
    return Icone().pixmap(tamanho, modo, estado);
}

QSize FiguraAdiada::actualSize(const QSize &tamanho, QIcon::Mode modo, QIcon::State estado)
{
    return Icone().actualSize(tamanho, modo, estado);
}

QList<QSize> FiguraAdiada::availableSizes(QIcon::Mode modo, QIcon::State estado)
{
    return Icone().availableSizes(modo, estado);
}

QString FiguraAdiada::key() const
{
    return QStringLiteral("FiguraAdiada");
}

QIconEngine *FiguraAdiada::clone() const
{
    // Copies the pointer to Carga, not its contents, so a clone made before loading also sees the
    // icon later.
    return new FiguraAdiada(*this);
}

} // namespace zirk
