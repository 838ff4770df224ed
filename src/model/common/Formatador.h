#pragma once

#include <string>
#include <string_view>

namespace zirk {

// Display forms of identification numbers and amounts, and the texts of the delivery file.
class Formatador
{
public:
    static std::string FormatarNI(const std::string &numero);
    // Filled with blanks or cut to 11 characters, then "999.999.999-99".
    static std::string FormatarCPF(const std::string &cpf);
    static std::string FormatarCNPJ(const std::string &cnpj);
    // "1.234.567,89".
    static std::string FormatarValor(double valor);
    static std::string FormatarValor4Casas(double valor);
    // Digits and ','; "0,00" when the result is not a number.
    static std::string LimparValor(const std::string &texto);
    static std::string LimparValorComSinal(const std::string &texto);
    // Upper case without accents; any other character becomes a blank, so the length never changes.
    static std::string NormalizarTexto(const std::string &texto);
    // The same written over `destino`, whose room is reused (a field set by the thousand); `destino`
    // is not `texto`.
    static void NormalizarTextoEm(std::string_view texto, std::string &destino);
    // Characters outside the accepted set become blanks; case and accents stay.
    static std::string TrocarInvalidos(const std::string &texto);

    // The letter an accented letter of code page 1252 stands for, or 0 when it is not one.
    static char LetraBase(char32_t caractere);
};

} // namespace zirk
