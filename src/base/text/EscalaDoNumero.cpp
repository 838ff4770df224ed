#include "base/text/EscalaDoNumero.h"

#include "base/text/NumeroTexto.h"

namespace zirk {

// The run taken out is told by what the two texts share at their starts and at their ends; where a
// character repeats, any run that gives the same text gives the same value.
bool EscalaMantida(std::string_view antes, std::string_view depois)
{
    const size_t separador = antes.find(NumeroTexto::SeparadorDecimal);
    if (separador == std::string_view::npos
        || depois.find(NumeroTexto::SeparadorDecimal) != std::string_view::npos
        || depois.size() >= antes.size())
        return true;
    size_t inicio = 0;
    while (inicio < depois.size() && antes[inicio] == depois[inicio])
        ++inicio;
    size_t mantidosNoFim = 0;
    while (mantidosNoFim < depois.size() - inicio
           && antes[antes.size() - 1 - mantidosNoFim] == depois[depois.size() - 1 - mantidosNoFim])
        ++mantidosNoFim;
    const size_t fim = antes.size() - mantidosNoFim;
    return !(inicio <= separador && separador < fim && mantidosNoFim > 0);
}

bool PontoNosDecimais(std::string_view texto)
{
    const size_t virgula = texto.find(NumeroTexto::SeparadorDecimal);
    return virgula != std::string_view::npos
        && texto.find(NumeroTexto::SeparadorMilhar, virgula) != std::string_view::npos;
}

} // namespace zirk
