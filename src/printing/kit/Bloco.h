#pragma once

#include "printing/kit/DisposicaoTexto.h"

#include <QRectF>

#include <memory>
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
    // A text's lines as they were measured, painted as they are: laying them out again could only
    // give the same lines. Shared, since a block cut at a page break copies its items.
    std::shared_ptr<const DisposicaoTexto> disposicao;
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
