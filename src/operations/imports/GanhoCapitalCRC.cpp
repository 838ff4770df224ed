/*
 * Sums a line's weighted character codes and writes the low digits at a fixed width.
 */
#include "operations/imports/GanhoCapitalCRC.h"

#include "base/text/Cp1252.h"

namespace zirk {

std::string GanhoCapitalCRC::CalcularCrcLinha(const std::string &caracteres)
{
    unsigned long long soma = 0;
    int peso = 1;
    // Read as unsigned char so that codes above 127 stay positive in the sum.
    for (const unsigned char codigo : Cp1252::DeUtf8(caracteres)) {
        // "AB" sums 65*1 + 66*2 = 197, which is returned as "00197".
        soma += static_cast<unsigned long long>(codigo % Modulo) * static_cast<unsigned long long>(peso);
        peso = peso == PesoMaximo ? 1 : peso + 1;
    }
    return CompletarZeros(soma, Largura);
}

std::string GanhoCapitalCRC::CompletarZeros(unsigned long long numero, int largura)
{
    const std::string digitos = std::to_string(numero);
    const size_t colunas = static_cast<size_t>(largura);
    // The high digits are dropped: 1234567 at width 5 becomes "34567".
    if (digitos.size() >= colunas)
        return digitos.substr(digitos.size() - colunas);
    return std::string(colunas - digitos.size(), '0') + digitos;
}

} // namespace zirk
