/*
 * Builds the 44-digit collection code from the texts of a payment form and turns such a code into
 * its typed line. Input is first checked and reduced to plain digits, then padded to fixed widths
 * and joined, and the modulo 10 routine supplies both the general check digit and the one of each
 * block. Nothing is kept between calls, and unreadable input gives an empty optional.
 */
#include "CodigoArrecadacao.h"

#include <algorithm>

namespace tarvel32 {

namespace {

bool SoDigitos(std::string_view texto)
{
    return !texto.empty()
        && std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string SemMascara(std::string_view texto)
{
    std::string digitos;
    for (char c : texto)
        if (c >= '0' && c <= '9')
            digitos += c;
    return digitos;
}

std::string ComZerosAEsquerda(std::string digitos, std::size_t tamanho)
{
    // The text must not be longer than the width, since the unsigned subtraction would wrap to a
    // huge count; Montar ensures this through its length checks.
    return std::string(tamanho - digitos.size(), '0') + digitos;
}

// "dd/mm/aaaa" as "ddmmaa".
std::optional<std::string> DataCurta(std::string_view data)
{
    if (data.size() != 10 || data[2] != '/' || data[5] != '/')
        return std::nullopt;
    const std::string dia(data.substr(0, 2)), mes(data.substr(3, 2)), ano(data.substr(6, 4));
    if (!SoDigitos(dia) || !SoDigitos(mes) || !SoDigitos(ano))
        return std::nullopt;
    return dia + mes + ano.substr(2);
}

} // namespace

std::optional<long long> CodigoArrecadacao::Centavos(std::string_view dinheiro)
{
    const auto virgula = dinheiro.find(',');
    // Exactly two characters must follow the first comma: in "1.234,56" it is at 5 and the size is
    // 8, a difference of 3.
    if (virgula == std::string_view::npos || dinheiro.size() - virgula != 3)
        return std::nullopt;
    std::string digitos;
    for (std::size_t i = 0; i < dinheiro.size(); ++i) {
        const char c = dinheiro[i];
        if (c >= '0' && c <= '9')
            digitos += c;
        else if (!(c == '.' && i < virgula) && i != virgula)
            return std::nullopt;
    }
    // Eleven digits are the width of the value field and also keep stoll within range; "1.234,56"
    // gives 123456.
    if (digitos.size() > DigitosValor)
        return std::nullopt;
    return std::stoll(digitos);
}

std::optional<int> CodigoArrecadacao::DigitoModulo10(std::string_view digitos)
{
    if (!SoDigitos(digitos))
        return std::nullopt;
    int soma = 0;
    int peso = 2;
    for (auto c = digitos.rbegin(); c != digitos.rend(); ++c) {
        const int produto = (*c - '0') * peso;
        // A product has at most two digits, so this adds both. For "85", 5 x 2 = 10 adds 1 and 8 x
        // 1 adds 8; the sum 9 gives check digit 1.
        soma += produto / 10 + produto % 10;
        peso = 3 - peso;
    }
    return (10 - soma % 10) % 10;
}

std::optional<std::string> CodigoArrecadacao::Montar(std::string_view cpf, std::string_view codigoReceita,
                                                     std::string_view vencimento, std::string_view total)
{
    const auto centavos = Centavos(total);
    const auto data = DataCurta(vencimento);
    const std::string contribuinte = SemMascara(cpf);
    if (!centavos || !data || contribuinte.empty() || contribuinte.size() > DigitosContribuinte
        || codigoReceita.size() != 4 || !SoDigitos(codigoReceita))
        return std::nullopt;
    const std::string valor = ComZerosAEsquerda(std::to_string(*centavos), DigitosValor);
    // The widths are 4 + 14 + 6 + 1 = 25, which with 3 + 11 + 4 in front make the 43 digits.
    const std::string livre
        = std::string(codigoReceita) + ComZerosAEsquerda(contribuinte, DigitosContribuinte) + *data + "0";
    // Product "8", segment "5" (public bodies), value kind "6" (real value, modulo 10); the general
    // check digit goes in the fourth place and is computed over the other 43.
    const std::string semDigito = std::string("856") + valor + Orgao + livre;
    // Only digits are joined above, so the result holds a value and can be dereferenced.
    const auto geral = DigitoModulo10(semDigito);
    return semDigito.substr(0, 3) + static_cast<char>('0' + *geral) + semDigito.substr(3);
}

std::optional<std::string> CodigoArrecadacao::LinhaDigitavel(std::string_view codigo)
{
    if (codigo.size() != Digitos || !SoDigitos(codigo))
        return std::nullopt;
    std::string linha;
    for (std::size_t bloco = 0; bloco < 4; ++bloco) {
        const std::string_view parte = codigo.substr(bloco * 11, 11);
        if (bloco > 0)
            linha += ' ';
        linha += std::string(parte) + '-' + static_cast<char>('0' + *DigitoModulo10(parte));
    }
    return linha;
}

} // namespace tarvel32
