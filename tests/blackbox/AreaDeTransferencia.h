#pragma once

#include "FichaDoTipista.h"

#include <optional>
#include <string>

namespace zirk::caixapreta {

// A text a session copied from a field (Ctrl+C): the field it came from, and its text as Valores keeps it.
struct TextoCopiado
{
    CampoDaFicha campo;
    std::string texto;
};

// What the program's clipboard holds: the text the session copied last, whatever sheet or declaration it
// came from; one for the whole session.
using AreaDeTransferencia = std::optional<TextoCopiado>;

} // namespace zirk::caixapreta
