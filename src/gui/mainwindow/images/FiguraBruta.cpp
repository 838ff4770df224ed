/*
 * Finds a picture by its exact, case-sensitive name, taking the first match.
 */
#include "gui/mainwindow/images/FiguraBruta.h"

namespace zirk {

const FiguraBruta *FiguraBruta::Procurar(std::string_view nome)
{
    for (const FiguraBruta &figura : Todas())
        if (nome == figura.nome)
            return &figura;
    return nullptr;
}

} // namespace zirk
