#pragma once

#include "textformat/TCampoReg.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zirk {

// The fields of a compiled layout by name, each name (compared without regard to letter case) to
// the place of its first field: a record of that layout finds a field in one lookup rather than by
// comparing the names of the fields before it.
class IndiceCampos
{
public:
    static constexpr int Ausente = -1;

    explicit IndiceCampos(const std::vector<TCampoReg> &campos);

    // The place of the first field of that name, or Ausente.
    int Buscar(std::string_view nome) const;

private:
    struct Hash
    {
        using is_transparent = void;
        size_t operator()(std::string_view nome) const { return std::hash<std::string_view>()(nome); }
    };

    std::unordered_map<std::string, int, Hash, std::equal_to<>> m_lugares;
};

} // namespace zirk
