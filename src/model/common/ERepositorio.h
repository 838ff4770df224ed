#pragma once

#include "model/common/Excecoes.h"

namespace zirk {

// A failure of the store that keeps the declarations, as the facade's callers see it: whatever the
// store is made of, the open declaration cannot go on and its message tells why. The store's own
// errors derive from it, so that the windows know them without knowing the store.
ZIRK_DECLARAR_EXCECAO(ERepositorio, Exception);

} // namespace zirk
