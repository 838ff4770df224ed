#pragma once

#include "printing/kit/TextoComposto.h"

#include <QRectF>

#include <utility>
#include <vector>

class QPainter;

namespace zirk::relatorio {

// One thing to paint, placed relative to the top of its block.
struct ItemDesenho
{
    enum class Tipo { Texto, Regua, Moldura };

    Tipo tipo = Tipo::Texto;
    QRectF area;
    // A text as it was measured, which lays its lines out when a page paints it; it belongs to the
    // compositor, and every item that prints the same text points to it.
    const TextoComposto *texto = nullptr;
    // The line of its band it belongs to.
    std::size_t linha = 0;

    // A rule (along the top of the area) or a box.
    static ItemDesenho Traco(Tipo tipo, const QRectF &area)
    {
        ItemDesenho item;
        item.tipo = tipo;
        item.area = area;
        return item;
    }
};

// A band laid out for one record: what to paint, its height and the heights at which its lines end
// (the only places where a band taller than a page may be cut).
class Bloco
{
public:
    // Items belong to the line being composed until it is closed.
    void Acrescentar(ItemDesenho item);
    void Reservar(std::size_t itens) { m_itens.reserve(itens); }
    void FecharLinha(double altura);

    double Altura() const { return m_altura; }
    const std::vector<ItemDesenho> &Itens() const { return m_itens; }

    // The lines that end within the given height, and the rest moved up; at least one line goes
    // first, so a single line taller than the room is not cut.
    std::pair<Bloco, Bloco> Dividir(double limite) const;

    void Pintar(QPainter &pintor, double larguraPena, double x, double y) const;

private:
    std::vector<ItemDesenho> m_itens;
    std::vector<double> m_finsDeLinha;
    double m_altura = 0;
};

} // namespace zirk::relatorio
