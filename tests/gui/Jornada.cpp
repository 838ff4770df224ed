#include "Jornada.h"

namespace zirk::teste::jornada {

void Percorrer(const std::vector<Passo> &passos)
{
    for (const Passo &passo : passos) {
        for (const QKeySequence &tecla : passo.teclas)
            teclado::Pressionar(tecla);
        teclado::Digitar(passo.texto);
        teclado::Tab(passo.tabs);
    }
}

} // namespace zirk::teste::jornada
