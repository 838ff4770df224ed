#pragma once

#include "ConteudoEsperado.h"

#include <vector>

namespace zirk::caixapreta {

// A typing session on one kind of sheet in one declaration, visit by visit: the sheet's first visit,
// which stores a few values plainly, and the visits after it, which walk, correct and add to what is
// stored; what the declaration's file holds of the sheet afterwards.
class DigitacaoDeFicha
{
public:
    virtual ~DigitacaoDeFicha() = default;

    virtual void GuardarAntes() = 0;
    virtual void Visitar() = 0;
    virtual ConteudoEsperado Conteudo() const = 0;
    // What the file holds of the other sheets the typing reaches (a wizard's records).
    virtual std::vector<ConteudoEsperado> OutrosConteudos() const { return {}; }
};

} // namespace zirk::caixapreta
