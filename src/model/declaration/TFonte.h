#pragma once

#include <string>
#include <vector>

namespace zirk {

// One key of a ranking of incomes or expenses (a source's CNPJ/CPF, a dependant's CPF, a
// beneficiary's CPF/CNPJ) with its summed value.
struct TFonte
{
    std::string NI;
    double Valor = 0;
};

// Adds `valor` to the sum of the key `ni`; a new key goes to the end, so keys stay in order of first
// appearance.
void AcumularFonte(std::vector<TFonte> &fontes, const std::string &ni, double valor);

// The key at `posicao` (from 1) of the ranking by sum: each place is the largest sum among the keys
// not already placed, a tie goes to the key seen first, a sum of 0 or less is never chosen, and a
// place that nobody takes is the empty text.
std::string ClassificarFonte(const std::vector<TFonte> &fontes, int posicao);

} // namespace zirk
