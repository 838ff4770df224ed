/*
 * Turns UTF-8 text into the bytes a line printer takes, and reads such bytes back into the
 * characters they show. Both directions use one constant table: converting finds the row by letter
 * and writes the form the mode picks, while reading looks for a row whose three-byte form stands
 * at the current position. What the table does not cover goes through the code page classes, one
 * character at a time. Nothing is kept between calls, so reading must be given the mode the bytes
 * were written in.
 */
#include "printing/text/TabelaAcentos.h"

#include "base/text/Cp1252.h"
#include "base/text/Texto.h"
#include "printing/text/Cp437.h"

namespace zirk {

namespace {

// One accented letter and its three printed forms. The code page 437 bytes are written in hex;
// "\b" is the backspace that makes the printer strike the mark over the letter.
struct LinhaAcento
{
    // Each form is either one byte or three, and Sobreposta relies on that. A three-byte
    // comAcento, as for ã, which code page 437 lacks, strikes the mark over the letter instead.
    char32_t letra;
    const char *semAcento;
    const char *comAcento;
    const char *base;
};

// clang-format off
constexpr LinhaAcento Linhas[] = {
    {U'ç', "c", "\x87", "c\b,"},
    {U'â', "a", "\x83", "a\b^"},
    {U'ê', "e", "\x88", "e\b^"},
    {U'î', "i", "\x8C", "i\b^"},
    {U'ô', "o", "\x93", "o\b^"},
    {U'û', "u", "\x96", "u\b^"},
    {U'ã', "a", "a\b~", "a\b~"},
    {U'õ', "o", "o\b~", "o\b~"},
    {U'á', "a", "\xA0", "a\b'"},
    {U'é', "e", "\x82", "e\b'"},
    {U'í', "i", "\xA1", "i\b'"},
    {U'ó', "o", "\xA2", "o\b'"},
    {U'ú', "u", "\xA3", "u\b'"},
    {U'à', "a", "\x85", "a\b`"},
    {U'è', "e", "\x8A", "e\b`"},
    {U'ì', "i", "\x8D", "i\b`"},
    {U'ò', "o", "\x95", "o\b`"},
    {U'ù', "u", "\x97", "u\b`"},
    {U'ä', "a", "\x84", "a\b\""},
    {U'ë', "e", "\x89", "e\b\""},
    {U'ï', "i", "\x8B", "i\b\""},
    {U'ö', "o", "\x94", "o\b\""},
    {U'ü', "u", "\x81", "u\b\""},
    {U'Ç', "C", "\x80", "C\b,"},
    {U'Â', "A", "A\b^", "A\b^"},
    {U'Ê', "E", "E\b^", "E\b^"},
    {U'Î', "I", "I\b^", "I\b^"},
    {U'Ô', "O", "O\b^", "O\b^"},
    {U'Û', "U", "U\b^", "U\b^"},
    {U'Ã', "A", "A\b~", "A\b~"},
    {U'Õ', "O", "O\b~", "O\b~"},
    {U'Á', "A", "A\b'", "A\b'"},
    {U'É', "E", "\x90", "E\b'"},
    {U'Í', "I", "I\b'", "I\b'"},
    {U'Ó', "O", "O\b'", "O\b'"},
    {U'Ú', "U", "U\b'", "U\b'"},
    {U'À', "A", "A\b`", "A\b`"},
    {U'È', "E", "E\b`", "E\b`"},
    {U'Ì', "I", "I\b`", "I\b`"},
    {U'Ò', "O", "O\b`", "O\b`"},
    {U'Ù', "U", "U\b`", "U\b`"},
    {U'Ä', "A", "\x8E", "A\b\""},
    {U'Ë', "E", "E\b\"", "E\b\""},
    {U'Ï', "I", "I\b\"", "I\b\""},
    {U'Ö', "O", "O\b\"", "O\b\""},
    {U'Ü', "U", "U\b\"", "U\b\""},
    {U'ñ', "n", "\xA4", "n\b~"},
    {U'Ñ', "N", "\xA5", "N\b~"},
    {U'ª', ".", "\xA6", "."},
    {U'º', ".", "\xA7", "."},
};
// clang-format on

const LinhaAcento *Procurar(char32_t letra)
{
    for (const LinhaAcento &linha : Linhas)
        if (linha.letra == letra)
            return &linha;
    return nullptr;
}

const char *Forma(const LinhaAcento &linha, TabelaAcentos::Modo modo)
{
    switch (modo) {
    case TabelaAcentos::Modo::ComAcento:
        return linha.comAcento;
    case TabelaAcentos::Modo::Base:
        return linha.base;
    case TabelaAcentos::Modo::SemAcento:
        break;
    }
    return linha.semAcento;
}

// Letter, backspace and mark.
constexpr std::size_t TamanhoSobreposta = 3;

// The letter whose form in the mode is the letter overstruck with its mark at the start of `bytes`.
const LinhaAcento *Sobreposta(std::string_view bytes, TabelaAcentos::Modo modo)
{
    // The size is tested first so that bytes[1] is not read past the end; the backspace test then
    // spares plain text the scan of the table.
    if (bytes.size() < TamanhoSobreposta || bytes[1] != '\b')
        return nullptr;
    // The whole form is compared, so a one-byte form cannot equal three bytes: SemAcento finds
    // nothing here, and é in ComAcento (\x82) is left to Caractere.
    for (const LinhaAcento &linha : Linhas)
        if (bytes.substr(0, TamanhoSobreposta) == Forma(linha, modo))
            return &linha;
    return nullptr;
}

} // namespace

TabelaAcentos::Modo TabelaAcentos::ModoDe(const std::string &nome)
{
    if (nome == NomeBase)
        return Modo::Base;
    if (nome == NomeComAcento)
        return Modo::ComAcento;
    return Modo::SemAcento;
}

std::string TabelaAcentos::Converter(std::string_view texto, Modo modo)
{
    std::string bytes;
    bytes.reserve(texto.size());
    // Before :: only namespaces, types and templates are looked up, so this Texto is not the
    // member function of that name.
    for (char32_t c : Texto::Decodificar(texto)) {
        // The table has to be tried first: code page 1252 has é too (0xE9), and that byte would go
        // out instead of the mode's form.
        if (const LinhaAcento *linha = Procurar(c)) {
            bytes += Forma(*linha, modo);
        } else {
            // A character the code page lacks prints as '?', as Cp1252::DeUtf8 writes it.
            const int byte = Cp1252::Byte(c);
            bytes += byte < 0 ? '?' : static_cast<char>(byte);
        }
    }
    return bytes;
}

std::u32string TabelaAcentos::Texto(std::string_view bytes, Modo modo)
{
    std::u32string texto;
    for (std::size_t i = 0; i < bytes.size();) {
        const LinhaAcento *sobreposta = Sobreposta(bytes.substr(i), modo);
        texto += sobreposta ? sobreposta->letra : Caractere(static_cast<unsigned char>(bytes[i]), modo);
        // In Base, the bytes e, backspace and ' give one é and are skipped together; a backspace
        // outside such a form advances by one, as a character of its own.
        i += sobreposta ? TamanhoSobreposta : 1;
    }
    return texto;
}

char32_t TabelaAcentos::Caractere(unsigned char byte, Modo modo)
{
    return modo == Modo::ComAcento ? Cp437::Caractere(byte) : Cp1252::Caractere(byte);
}

} // namespace zirk
