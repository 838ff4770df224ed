/*
 * Expands a message text in one pass from left to right: each %s, %d or %m takes the next
 * argument, whose stored kind must match the letter. Arguments left over are ignored.
 */
#include "base/messages/ArgumentoMensagem.h"

#include "base/runtime/Exception.h"
#include "base/text/NumeroTexto.h"

namespace zirk {

namespace {

[[noreturn]] void FormatoInvalido(const std::string &texto)
{
    throw EConvertError("Formato '" + texto + "' inválido ou incompatível com o argumento");
}

} // namespace

std::string FormatadorMensagem::Formatar(const std::string &texto, const ArgumentosMensagem &argumentos)
{
    std::string r;
    size_t proximo = 0;
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] != '%') {
            r += texto[i];
            continue;
        }
        // Steps onto the letter after '%'; a text that ends in a lone '%' has none and is refused.
        if (++i >= texto.size())
            FormatoInvalido(texto);
        char tipo = texto[i];
        // "%%" uses up no argument: "%s%%" with the text "50" gives "50%".
        if (tipo == '%') {
            r += '%';
            continue;
        }
        if (proximo >= argumentos.size())
            FormatoInvalido(texto);
        const ArgumentoMensagem &arg = argumentos[proximo++];
        if (tipo == 's' && arg.Texto())
            r += *arg.Texto();
        else if (tipo == 'd' && arg.Inteiro())
            r += NumeroTexto::InteiroParaTexto(*arg.Inteiro());
        else if (tipo == 'm' && arg.Real())
            r += NumeroTexto::FormatarMoeda(*arg.Real());
        else
            FormatoInvalido(texto);
    }
    return r;
}

} // namespace zirk
