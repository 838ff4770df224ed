#pragma once

#include "textformat/kit/LayoutRegistro.h"

#include <array>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zirk {

// The layouts of one file kind by record code.
class TabelaLayouts
{
public:
    TabelaLayouts(std::initializer_list<std::pair<const std::string, LayoutRegistro>> layouts);
    // The square of codes points into the table's own layouts.
    TabelaLayouts(const TabelaLayouts &) = delete;
    TabelaLayouts &operator=(const TabelaLayouts &) = delete;

    // A code without a layout of its own gets the frame alone.
    const LayoutRegistro &Buscar(std::string_view codigo) const;
    // The codes that have a layout of their own.
    std::vector<std::string> Codigos() const;

private:
    // A code of two digits or capitals, as every record code is, has a place in a square of 36 by
    // 36: a record is made per line, and its layout is found there rather than by comparing codes.
    static constexpr int Simbolos = 36;
    static int Lugar(std::string_view codigo);

    std::map<std::string, LayoutRegistro, std::less<>> m_layouts;
    // nullptr where the code has no layout of its own.
    std::array<const LayoutRegistro *, Simbolos * Simbolos> m_porLugar {};
};

} // namespace zirk
