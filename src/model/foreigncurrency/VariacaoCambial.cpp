/*
 * Decides whether a CPF belongs to the person named by an eight-character prefix.
 */
#include "model/foreigncurrency/VariacaoCambial.h"

#include "base/text/Texto.h"

namespace zirk {

namespace {
constexpr size_t TamanhoPrefixoCPF = 8;
} // namespace

bool VariacaoCambial::EhDoContribuinte(const std::string &cpfContribuinte, const std::string &oitoPrimeiros)
{
    // The length test comes first, so a seven-character prefix fails before any comparison.
    return Texto::Comprimento(oitoPrimeiros) == TamanhoPrefixoCPF
        && Texto::Copiar(cpfContribuinte, 0, TamanhoPrefixoCPF) == oitoPrimeiros;
}

} // namespace zirk
