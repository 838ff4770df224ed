#pragma once

#include <string>
#include <vector>

namespace zirk::relatorio {
class Lista;
class Relatorio;
} // namespace zirk::relatorio

namespace zirk::teste {

// The column heads of a report's lists that run into one another: every list of every section
// (substitutes included) has its header laid out on the report's paper, and each pair of texts whose
// painted rectangles overlap is named, "<list>: <head> / <head>". Empty when none do.
std::vector<std::string> CabecasSobrepostas(const relatorio::Relatorio &relatorio);

// The texts of the report's lists of that name that run out of their cells: the header, the detail band
// of each record and the footer laid out on the report's paper, and each text painted beyond the room of
// its cell is named, "<list>: <text>". Empty when every text keeps to its cell; "<list>: none" when
// the report has no such list.
std::vector<std::string> TextosForaDasCelulas(const relatorio::Relatorio &relatorio,
                                              const std::string &lista);

} // namespace zirk::teste
