/*
 * Both checks start from the first decimal separator in the text.
 */
#include "base/text/EscalaDoNumero.h"

#include "base/text/NumeroTexto.h"

namespace zirk {

bool EscalaMantida(std::string_view texto, size_t inicio, size_t fim)
{
    // In "1234,56", taking out 4 to 5 gives false, but 4 to 7 gives true, as no decimal stays
    // behind.
    const size_t separador = texto.find(NumeroTexto::SeparadorDecimal);
    return separador == std::string_view::npos || separador < inicio || separador >= fim
        || fim >= texto.size();
}

bool PontoNosDecimais(std::string_view texto)
{
    const size_t virgula = texto.find(NumeroTexto::SeparadorDecimal);
    return virgula != std::string_view::npos
        && texto.find(NumeroTexto::SeparadorMilhar, virgula) != std::string_view::npos;
}

} // namespace zirk
