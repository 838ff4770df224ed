#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zirk {

// Numbers as text in the Brazilian forms (',' decimal, '.' thousands), independent of any locale.
// Rounding is half away from zero, made once on the value's exact decimal expansion, so a double
// stored as 1.00499999... shows 1,00 at two decimals. A negative count of decimals raises
// EConvertError.
class NumeroTexto
{
public:
    static constexpr char SeparadorDecimal = ',';
    static constexpr char SeparadorMilhar = '.';
    static constexpr const char *SimboloMoeda = "R$";

    // Format patterns: sections separated by ';' (positive;negative;zero), '0' a digit always shown,
    // '#' a digit shown when significant, '.' the decimal point, ',' anywhere in the integer part turns
    // thousands separators on, texts in quotes and other characters are copied. An empty negative or
    // zero section falls back to the first one; a negative section formats the absolute value.
    static std::string FormatarPadrao(double valor, std::string_view padrao);

    // Fixed number of decimals, without thousands separators ("1234,50").
    static std::string FormatarFixo(double valor, int casas);

    // Fixed number of decimals with thousands separators ("1.234,50").
    static std::string FormatarNumero(double valor, int casas);

    // Money of messages: "R$1.234,50", negative "-R$1.234,50".
    static std::string FormatarMoeda(double valor);

    // The general form with up to 15 (or the given) significant digits: "1234,5", "0", "1E20", "1E-5";
    // with an exponent once the integer part has more digits than that. Always reads back: next to
    // the largest double the digits are cut rather than rounded past it.
    static std::string RealParaTexto(double valor, int significativos = 15);

    // Strict reading of a real: blanks around, a sign, digits with one ',' and an exponent.
    static std::optional<double> TextoParaReal(std::string_view texto);
    // The same for a text that ends at a NUL (an attribute's value): read without measuring it first.
    static std::optional<double> TextoParaReal(const char *texto);
    // As above; a text that is not a number raises EConvertError.
    static double TextoParaRealOuErro(std::string_view texto);
    // A number as a person leaves it half typed: the digits on either side of its comma may be missing
    // ("12,", ",5"), and a comma alone, with or without a minus, is zero (never "-0").
    static std::optional<double> NumeroDigitado(std::string texto);
    // Whether every '.' of a number in the Brazilian form stands where a thousands separator does: after
    // one to three digits (a minus before them aside), then every three digits up to the comma or the end
    // ("1.234.567,89"). A text without a point passes; "1.5", "1.2.3", "1234.567" and "12,5.3" do not:
    // a point anywhere else makes no number, neither the one its digits would give without it nor a
    // decimal one.
    static bool PontosDeMilhar(std::string_view texto);

    // Decimal integers with an optional sign and blanks around.
    static std::optional<long long> TextoParaInteiro(std::string_view texto);
    static std::optional<long long> TextoParaInteiro(const char *texto);
    static long long TextoParaInteiroOuErro(std::string_view texto);
    static std::string InteiroParaTexto(long long valor);

    // The value rounded at the given decimal and read back (the rounding of the formats above).
    static double Arredondar(double valor, int casas);
};

} // namespace zirk
