#pragma once

#include <string>
#include <string_view>

namespace zirk {

// How accented letters reach a line printer, in the three forms the text print offers: without
// accents (the plain letter), with the accented letters of the IBM PC code page 437 the printers
// carry, or the plain letter overstruck with its mark (letter, backspace, mark).
class TabelaAcentos
{
public:
    enum class Modo { SemAcento, ComAcento, Base };

    static constexpr const char *NomeComAcento = "C/ACENTO";
    static constexpr const char *NomeBase = "BASE";

    // "BASE" and "C/ACENTO" as written; any other name is the plain form.
    static Modo ModoDe(const std::string &nome);

    // The bytes the printer receives for a UTF-8 text: each of the 50 accented letters of the table
    // replaced in the mode's form, every other character as its code page 1252 byte ('?' when the
    // code page lacks it).
    static std::string Converter(std::string_view texto, Modo modo);

    // The character a printer shows for a byte the mode wrote: a line printer's code page 437 for
    // "C/ACENTO", whose letters come from it; code page 1252 for the other modes.
    static char32_t Caractere(unsigned char byte, Modo modo);
    // The text a printer prints for bytes the mode wrote: each byte its character, and a letter the
    // mode overstrikes with its mark (letter, backspace, mark) the accented letter it makes.
    static std::u32string Texto(std::string_view bytes, Modo modo);
};

} // namespace zirk
