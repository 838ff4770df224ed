/*
 * Finds a record's layout by its code and answers an unknown code with one shared default layout,
 * which is static so that the returned reference stays valid.
 */
#include "textformat/TabelaLayouts.h"

namespace zirk {

TabelaLayouts::TabelaLayouts(std::initializer_list<std::pair<const std::string, LayoutRegistro>> layouts)
    : m_layouts(layouts)
{
}

const LayoutRegistro &TabelaLayouts::Buscar(std::string_view codigo) const
{
    static const LayoutRegistro soMoldura;
    const auto layout = m_layouts.find(codigo);
    return layout == m_layouts.end() ? soMoldura : layout->second;
}

// The map keeps its keys sorted, so the codes come out ascending.
std::vector<std::string> TabelaLayouts::Codigos() const
{
    std::vector<std::string> codigos;
    for (const auto &[codigo, layout] : m_layouts)
        codigos.push_back(codigo);
    return codigos;
}

} // namespace zirk
