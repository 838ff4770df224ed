#pragma once

#include <string>

namespace zirk {

// The check value that closes every line of the capital-gains program's export file: a weighted sum
// of the line's characters (their codes in the file's code page, reduced by a small modulus, the
// weight growing by one per character and starting again at 1 after its maximum), written as its
// last five decimal digits. The exporting program computes it the same way.
class GanhoCapitalCRC
{
public:
    static constexpr int Modulo = 97;
    static constexpr int PesoMaximo = 17;
    static constexpr int Largura = 5;

    GanhoCapitalCRC() = delete;

    // The value of the text (UTF-8 here; summed over its code page 1252 bytes).
    static std::string CalcularCrcLinha(const std::string &caracteres);
    // The number in decimal, padded with "0" on the left to the width or cut to its last digits.
    static std::string CompletarZeros(unsigned long long numero, int largura);
};

} // namespace zirk
