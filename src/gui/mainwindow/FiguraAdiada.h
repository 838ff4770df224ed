#pragma once

#include <QIcon>
#include <QIconEngine>

#include <functional>
#include <memory>

namespace zirk {

// A picture read only when it is first drawn or measured: the icon that `carregar` makes, asked for
// then, once for every copy.
class FiguraAdiada : public QIconEngine
{
public:
    explicit FiguraAdiada(std::function<QIcon()> carregar);

    void paint(QPainter *pintor, const QRect &area, QIcon::Mode modo, QIcon::State estado) override;
    QPixmap pixmap(const QSize &tamanho, QIcon::Mode modo, QIcon::State estado) override;
    QSize actualSize(const QSize &tamanho, QIcon::Mode modo, QIcon::State estado) override;
    QList<QSize> availableSizes(QIcon::Mode modo, QIcon::State estado) override;
    QString key() const override;
    QIconEngine *clone() const override;

private:
    struct Carga
    {
        std::function<QIcon()> carregar;
        QIcon icone;
        bool carregado = false;
    };

    QIcon &Icone();

    // Shared by the clones, so that the picture is read once.
    std::shared_ptr<Carga> m_carga;
};

} // namespace zirk
