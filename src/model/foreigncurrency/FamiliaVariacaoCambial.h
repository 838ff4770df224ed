#pragma once

#include "model/foreigncurrency/IIteratorVariacaoCambial.h"
#include "model/kit/ColecaoFamilia.h"

namespace zirk {

class ColecaoVariacaoCambial;

// The items of one kind of the demonstrative, in the order of the document: no ordering, no code.
struct FamiliaVariacaoCambial : FamiliaPadrao<VariacaoCambial>
{
    using Iterador = IIteratorVariacaoCambial;
    using Colecao = ColecaoVariacaoCambial;
};

} // namespace zirk

#include "model/foreigncurrency/ColecaoVariacaoCambial.h"
