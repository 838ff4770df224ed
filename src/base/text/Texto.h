#pragma once

#include <string>
#include <string_view>

namespace zirk {

// Texts inside the program are UTF-8. Lengths, cuts and positions counted in characters count code
// points; these helpers do it. An invalid byte counts as one character and is kept as it is.
class Texto
{
public:
    static std::u32string Decodificar(std::string_view utf8);
    // The character that starts at byte `i`, as Decodificar reads it, and `i` moved past it. Inline
    // for the single bytes, which almost every text is made of.
    static char32_t Proximo(std::string_view utf8, size_t &i)
    {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte < 0x80) {
            ++i;
            return byte;
        }
        return ProximoLongo(utf8, i);
    }
    static std::string Codificar(std::u32string_view caracteres);
    static std::string Codificar(char32_t caractere);

    static size_t Comprimento(std::string_view utf8);
    // Characters [inicio, inicio + quantos) counted from 0; past the end gives what there is.
    static std::string Copiar(std::string_view utf8, size_t inicio, size_t quantos = std::string::npos);
    // Filled with `preenchimento` up to `tamanho` characters; a longer text is returned whole.
    static std::string PreencherDireita(std::string_view utf8, size_t tamanho, char preenchimento = ' ');
    static std::string PreencherEsquerda(std::string_view utf8, size_t tamanho, char preenchimento = ' ');
    // Filled with blanks or cut to exactly `tamanho` characters.
    static std::string AjustarDireita(std::string_view utf8, size_t tamanho);
    // AjustarDireita appended to `destino`, where a line is built field after field.
    static void AcrescentarAjustado(std::string &destino, std::string_view utf8, size_t tamanho);

    // Blanks and control characters (code below 32) removed at the ends.
    static std::string Aparar(std::string_view texto);
    // The same part of the text, without a copy.
    static std::string_view Aparado(std::string_view texto);
    static std::string ApararDireita(std::string_view texto);

    // ASCII letters only; accented letters stay as they are.
    static std::string Maiusculas(std::string_view texto);
    // Whether the texts are equal once both are in capitals (Maiusculas), without making them.
    static bool IguaisSemCaixa(std::string_view a, std::string_view b);

    static bool SoDigitos(std::string_view texto);
    // Whether every byte is ASCII, so that bytes and characters are the same.
    static bool SoAscii(std::string_view texto);

    // Whether every byte belongs to a well-formed UTF-8 sequence (shortest form, no surrogate).
    static bool EhUtf8(std::string_view texto);
    // The text as an XML 1.0 document may hold it: each byte that does not start a valid UTF-8
    // sequence becomes U+FFFD, and the characters XML forbids (control characters other than tab,
    // line feed and carriage return, U+FFFE, U+FFFF) are dropped. A valid text comes back unchanged.
    static std::string ValidoParaXML(std::string_view utf8);
    // Whether ValidoParaXML would give the text back unchanged, without building a copy.
    static bool EhValidoParaXML(std::string_view utf8);
    // The same, telling too in `brancosDeControle` whether a valid text holds a tab, a line feed or a
    // carriage return (the only bytes below the space XML allows): a whole document is checked and
    // looked at for them in one pass.
    static bool EhValidoParaXML(std::string_view utf8, bool &brancosDeControle);

private:
    // Proximo for a character of more than one byte (or an invalid byte).
    static char32_t ProximoLongo(std::string_view utf8, size_t &i);
};

} // namespace zirk
