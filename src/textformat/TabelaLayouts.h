#pragma once

#include "textformat/LayoutRegistro.h"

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

    // A code without a layout of its own gets the frame alone.
    const LayoutRegistro &Buscar(std::string_view codigo) const;
    // The codes that have a layout of their own.
    std::vector<std::string> Codigos() const;

private:
    std::map<std::string, LayoutRegistro, std::less<>> m_layouts;
};

} // namespace zirk
