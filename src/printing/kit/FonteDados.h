#pragma once

#include <string>

namespace zirk::relatorio {

// The data of a list section, read record by record when the rows are laid out, or the values of a
// section's fixed lines (record 0). Fields are asked for by the name the layout gives them.
class FonteDados
{
public:
    virtual ~FonteDados() = default;

    virtual int Quantidade() const = 0;
    // An empty text (an empty cell) for a record outside the list and for a field it does not know.
    virtual std::string Valor(int registro, const std::string &campo) const = 0;
};

} // namespace zirk::relatorio
