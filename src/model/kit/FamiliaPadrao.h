#pragma once

#include "model/kit/DeclaracaoFwd.h"

namespace zirk {

class Ezirk;

// The base of a list family's description (FamiliaLista.h says what a family adds to it). It needs
// only the names of the iterator interfaces, so a family header that includes it alone stays light:
// a new family names its entity, registry and iterator ahead in its own header, and the headers that
// pass them by pointer include that header.
template<class T> struct FamiliaPadrao
{
    using Item = T;
    using Iterador = IIteradorItens<T>;
    using ExcecaoNaoEncontrado = Ezirk;
    static long long ChaveOrdenacao(const T &) { return 0; }
};

} // namespace zirk
