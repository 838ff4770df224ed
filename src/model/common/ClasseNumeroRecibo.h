#pragma once

#include <string>

namespace zirk {

// The number of the receipt that identifies a delivered declaration: 12 digits ending in two mod-11
// check digits, or the older form of 9 digits whose last one is a check digit by the weights
// "86423597".
class ClasseNumeroRecibo
{
public:
    // Raises ENumeroReciboInvalido "Número de Recibo em branco" for an empty text and "Número de
    // Recibo Inválido" for any other number that is not one of the two forms with its check digits.
    static void Validar(const std::string &numero);
    // A base of up to 10 digits with its two check digits appended (a 10-digit base gives a receipt
    // that Validar accepts); any other text comes back unchanged.
    static std::string GerarNumero(const std::string &numero);
    // A 12-digit receipt as the windows show it, "12.34.56.78.90-12"; any other text as it is.
    static std::string Formatar(const std::string &numero);
};

} // namespace zirk
