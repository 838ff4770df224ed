#pragma once

#include "common/PastaTemporaria.h"

#include <string>
#include <vector>

namespace zirk::teste {

// The bytes of a reference-table file: every line (UTF-8, written in code page 1252) ending in CR LF,
// then the trailer with the sum of the bytes of the lines. With trailerCorreto false the trailer
// holds that sum plus one, as a damaged file would.
std::string ConteudoTabela(const std::vector<std::string> &linhas, bool trailerCorreto = true);

// Writes <nome>.txt into the folder with the content above.
void EscreverTabela(const PastaTemporaria &pasta, const std::string &nome,
                    const std::vector<std::string> &linhas, bool trailerCorreto = true);

} // namespace zirk::teste
