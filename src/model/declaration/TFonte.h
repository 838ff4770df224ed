#pragma once

#include <string>

namespace zirk {

// One key of a ranking of incomes (a source's CNPJ/CPF or a dependant's CPF) with its summed income.
struct TFonte
{
    std::string NI;
    double Valor = 0;
};

} // namespace zirk
