#pragma once

#include <string>
#include <vector>

namespace zirk::relatorio {
class Relatorio;
}

namespace zirk::teste {

// The column heads of a report's lists that run into one another: every list of every section
// (substitutes included) has its header laid out on the report's paper, and each pair of texts whose
// painted rectangles overlap is named, "<list>: <head> / <head>". Empty when none do.
std::vector<std::string> CabecasSobrepostas(const relatorio::Relatorio &relatorio);

} // namespace zirk::teste
