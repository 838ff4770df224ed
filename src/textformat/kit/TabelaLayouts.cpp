/*
 * Finds a record's layout by its code, through an array for two-symbol codes and through the map
 * for others. The array points into the map's nodes, which stay put while the table lives.
 */
#include "textformat/kit/TabelaLayouts.h"

namespace zirk {

TabelaLayouts::TabelaLayouts(std::initializer_list<std::pair<const std::string, LayoutRegistro>> layouts)
    : m_layouts(layouts)
{
    for (const auto &[codigo, layout] : m_layouts)
        if (const int lugar = Lugar(codigo); lugar >= 0)
            m_porLugar[static_cast<size_t>(lugar)] = &layout;
}

// "00" gives 0, "A1" gives 10 * 36 + 1 = 361 and "ZZ" gives 1295, the last place; a lower-case
// letter or another length gives -1.
int TabelaLayouts::Lugar(std::string_view codigo)
{
    const auto simbolo = [](char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'Z')
            return c - 'A' + 10;
        return -1;
    };
    if (codigo.size() != 2)
        return -1;
    const int primeiro = simbolo(codigo[0]);
    const int segundo = simbolo(codigo[1]);
    return primeiro < 0 || segundo < 0 ? -1 : primeiro * Simbolos + segundo;
}

const LayoutRegistro &TabelaLayouts::Buscar(std::string_view codigo) const
{
    // One shared layout answers for every unknown code, so the reference returned is never to a
    // temporary.
    static const LayoutRegistro soMoldura;
    if (const int lugar = Lugar(codigo); lugar >= 0) {
        const LayoutRegistro *layout = m_porLugar[static_cast<size_t>(lugar)];
        return layout ? *layout : soMoldura;
    }
    const auto layout = m_layouts.find(codigo);
    return layout == m_layouts.end() ? soMoldura : layout->second;
}

std::vector<std::string> TabelaLayouts::Codigos() const
{
    std::vector<std::string> codigos;
    for (const auto &[codigo, layout] : m_layouts)
        codigos.push_back(codigo);
    return codigos;
}

} // namespace zirk
