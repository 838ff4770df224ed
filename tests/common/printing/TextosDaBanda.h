#pragma once

#include "printing/kit/Linha.h"

#include <string>

namespace zirk::teste {

// The texts of a band's lines as the report lays them out: "|" after each cell, a line break after
// each line.
std::string TextosDaBanda(const relatorio::Banda &linhas);

} // namespace zirk::teste
