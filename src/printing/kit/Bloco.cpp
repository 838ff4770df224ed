/*
 * Collects the items of a band line by line, then cuts the result at a line end or paints it.
 * Items are tied to lines only by index, so each line's items must be added before that line is
 * closed. Dividir relies on this index to decide which half an item goes to.
 */
#include "printing/kit/Bloco.h"

#include <QPainter>
#include <QPen>

namespace zirk::relatorio {

void Bloco::Acrescentar(ItemDesenho item)
{
    // The count of closed lines is the index of the open one.
    item.linha = m_finsDeLinha.size();
    m_itens.push_back(std::move(item));
}

void Bloco::FecharLinha(double altura)
{
    m_altura += altura;
    m_finsDeLinha.push_back(m_altura);
}

std::pair<Bloco, Bloco> Bloco::Dividir(double limite) const
{
    // Starts at 1 so that the first line goes first even when it exceeds the limit. With ends 10,
    // 20, 30 and a limit of 20, two lines stay and the cut is at 20.
    std::size_t linhasAntes = 1;
    while (linhasAntes < m_finsDeLinha.size() && m_finsDeLinha[linhasAntes] <= limite) {
        ++linhasAntes;
    }
    const double corte = m_finsDeLinha.empty() ? m_altura : m_finsDeLinha[linhasAntes - 1];
    Bloco antes;
    Bloco depois;
    for (const ItemDesenho &item : m_itens) {
        if (item.linha < linhasAntes) {
            // Pushed directly, since Acrescentar would renumber its line.
            antes.m_itens.push_back(item);
        } else {
            ItemDesenho movido = item;
            movido.area.translate(0, -corte);
            movido.linha -= linhasAntes;
            depois.m_itens.push_back(std::move(movido));
        }
    }
    // Line ends are cumulative, so each half is rebuilt from single heights.
    for (std::size_t linha = 0; linha < m_finsDeLinha.size(); ++linha) {
        const double inicio = linha == 0 ? 0 : m_finsDeLinha[linha - 1];
        (linha < linhasAntes ? antes : depois).FecharLinha(m_finsDeLinha[linha] - inicio);
    }
    return {std::move(antes), std::move(depois)};
}

void Bloco::Pintar(QPainter &pintor, double larguraPena, double x, double y) const
{
    pintor.setPen(QPen(Qt::black, larguraPena));
    pintor.setBrush(Qt::NoBrush);
    for (const ItemDesenho &item : m_itens) {
        const QRectF area = item.area.translated(x, y);
        switch (item.tipo) {
        case ItemDesenho::Tipo::Texto:
            item.texto->Desenhar(pintor, area.topLeft());
            break;
        case ItemDesenho::Tipo::Regua:
            pintor.drawLine(area.topLeft(), area.topRight());
            break;
        case ItemDesenho::Tipo::Moldura:
            pintor.drawRect(area);
            break;
        }
    }
}

} // namespace zirk::relatorio
