#pragma once

#include "model/tables/IIteratorTabela.h"

#include <optional>
#include <string>

namespace zirk {

// The description a reference table gives to a code: an element keeps the description it was chosen
// with, and an element read back from a file has its code only.
class DescricaoTabela
{
public:
    // The row of `tabela` with the code; nothing when none has it.
    static std::optional<std::string> Buscar(const IIteratorTabela &tabela, const std::string &codigo);
    // The same among the rows under each group of a grouped table (the principal occupations, whose
    // groups are not codes themselves).
    static std::optional<std::string> BuscarNosGrupos(const IIteratorTabela &grupos,
                                                      const std::string &codigo);
};

} // namespace zirk
