#pragma once

#include <string>

namespace zirk {

// Orderings of a list, the same for every family that offers them.
enum Ordenacao : int {
    OrdemEntrada = 0, // the order in the declaration's file
    OrdemAtual = 1, // keep the current order
    OrdemCodigo = 2, // ascending by the family's code read as an integer (0 when it does not convert)
};

// The key of ordering 2: a code read as a 32-bit integer; 0 when it does not convert or does not fit.
int CodigoComoInteiro(const std::string &codigo);

} // namespace zirk
