/*
 * Turns a code's text into an integer sort key.
 */
#include "model/kit/Ordenacao.h"

#include "base/text/NumeroTexto.h"

#include <limits>

namespace zirk {

int CodigoComoInteiro(const std::string &codigo)
{
    auto valor = NumeroTexto::TextoParaInteiro(codigo);
    // The range test precedes the narrowing cast, so "3000000000" yields 0, not a wrapped number.
    if (!valor || *valor > std::numeric_limits<int>::max() || *valor < std::numeric_limits<int>::min())
        return 0;
    return static_cast<int>(*valor);
}

} // namespace zirk
