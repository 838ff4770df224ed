#pragma once

#include <array>

namespace zirk {

class CadastroRendimentosPFExterior;
class IdDeclaracao;
class RendimentoPFExterior;

// One column of the monthly incomes from individuals and from abroad as both prints read it: the
// report sets the months in a grid under the column's head (a text for each of its lines, empty where
// the column has no more), the text mode prints each month's values and the year's totals on lines of
// caption and value.
struct ColunaMensal
{
    const char *campo;
    std::array<const char *, 3> cabeca;
    const char *rotuloNoTexto;
    double (RendimentoPFExterior::*valor)() const;
    // The year's total, of the holder or of the dependants.
    double (CadastroRendimentosPFExterior::*total)(const IdDeclaracao &id, bool dependentes);
};

} // namespace zirk
