#include "base/text/Arredondamento.h"

#include <cmath>
#include <iterator>

namespace zirk {

namespace {

constexpr double Potencias[] = {1e0, 1e1, 1e2, 1e3, 1e4};

} // namespace

std::optional<long long> Arredondamento::Unidades(double valor, int casas)
{
    if (casas < 0 || casas >= static_cast<int>(std::size(Potencias)))
        return std::nullopt;
    const double absoluto = std::fabs(valor);
    const double potencia = Potencias[casas];
    if (!(absoluto * potencia < 4.0e15))
        return std::nullopt;
    // The product and its rounding error (exact through fma) give the exact product. The fraction
    // left is a multiple of the product's last place (below 2^52 that place is at most 1/2), so a
    // nonzero one outweighs the error, which decides only an exact half.
    const double produto = absoluto * potencia;
    const double erro = std::fma(absoluto, potencia, -produto);
    const double inteiro = std::floor(produto);
    const double resto = (produto - inteiro) - 0.5;
    const bool sobe = resto > 0 || (resto == 0 && erro >= 0);
    return static_cast<long long>(inteiro) + (sobe ? 1 : 0);
}

} // namespace zirk
