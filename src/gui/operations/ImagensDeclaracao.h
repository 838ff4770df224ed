#pragma once

#include <QPixmap>

namespace zirk {

// The small pictures of a declaration's state in the lists of stored declarations, painted by the
// program: a page whose band tells the model (blue complete, green simplified), with a disk when the
// declaration was written for delivery and a check mark when it was transmitted. The pictures sit at
// the indexes the lists compute from the state; index 1 (the disk alone) and 6 (the check mark alone)
// only serve the legend, index 0 is an empty picture.
class ImagensDeclaracao
{
public:
    static constexpr int Quantidade = 9;
    static constexpr int Tamanho = 16;

    static constexpr int Completa = 2;
    static constexpr int Simplificada = 4;
    static constexpr int Gravada = 1;
    static constexpr int Transmitida = 6;

    // The picture at `indice`; the empty one for an index out of range.
    static QPixmap Imagem(int indice);

private:
    enum class Marca { Nenhuma, Disco, Transmissao };
    enum class Modelo { Nenhum, Completo, Simplificado };

    static QPixmap PintarIndice(int indice);
    static QPixmap Pintar(Modelo modelo, Marca marca);
};

} // namespace zirk
