#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvel32 {

// The collection code of a DARF: 44 digits carried by the bar code, and the typed line that a
// person keys in when the bars cannot be read.
class CodigoArrecadacao
{
public:
    // Empty when an argument cannot be read (a value that is not money, a date that is not
    // dd/mm/aaaa, a CPF or CNPJ without digits or with more than 14).
    static std::optional<std::string> Montar(std::string_view cpf, std::string_view codigoReceita,
                                             std::string_view vencimento, std::string_view total);
    // Weights 2, 1, 2, ... from the rightmost digit, the digits of each product added; empty for
    // a text that is empty or has anything but digits.
    static std::optional<int> DigitoModulo10(std::string_view digitos);
    // Four blocks of 11 digits, each with its check digit; empty unless the code has 44 digits.
    static std::optional<std::string> LinhaDigitavel(std::string_view codigo);

    // The value in cents of money written "1.234,56"; empty when it is not such a text.
    static std::optional<long long> Centavos(std::string_view dinheiro);

    static constexpr std::size_t Digitos = 44;
    static constexpr std::size_t DigitosValor = 11;
    static constexpr std::size_t DigitosContribuinte = 14;
    static constexpr const char *Orgao = "0064";
};

} // namespace tarvel32
