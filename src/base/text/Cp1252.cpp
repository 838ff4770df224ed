/*
 * Converts text between UTF-8 and code page 1252 one character at a time. A table covers bytes
 * 0x80 to 0x9F and the other bytes equal their code points. Both string conversions rest on the
 * same pair of single-character lookups, which undo each other for every byte: 0x80 becomes U+20AC
 * and returns as 0x80.
 */
#include "base/text/Cp1252.h"

#include "base/text/Texto.h"

namespace zirk {

namespace {

// Bytes 0x80 to 0x9F; 0 marks a byte without a character of its own.
constexpr char32_t Faixa80[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

} // namespace

char32_t Cp1252::Caractere(unsigned char b)
{
    if (b >= 0x80 && b <= 0x9F && Faixa80[b - 0x80] != 0)
        return Faixa80[b - 0x80];
    return b;
}

int Cp1252::Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    // An unassigned slot matches only its own control number, so U+0081 gives 0x81, while U+0080
    // gives -1 because that slot holds U+20AC.
    for (int i = 0; i < 32; ++i)
        if (Faixa80[i] == c || (Faixa80[i] == 0 && c == static_cast<char32_t>(0x80 + i)))
            return 0x80 + i;
    return -1;
}

std::string Cp1252::ParaUtf8(std::string_view bytes)
{
    std::string r;
    r.reserve(bytes.size());
    for (char b : bytes)
        r += Texto::Codificar(Caractere(static_cast<unsigned char>(b)));
    return r;
}

std::string Cp1252::DeUtf8(std::string_view utf8)
{
    std::string r;
    r.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        // Runs of ASCII, which has the same bytes in both encodings, are copied whole.
        size_t fim = i;
        while (fim < utf8.size() && static_cast<unsigned char>(utf8[fim]) < 0x80)
            ++fim;
        r.append(utf8.data() + i, fim - i);
        i = fim;
        if (i < utf8.size()) {
            // The loop gets past a non-ASCII character only because Proximo moves i.
            const int b = Byte(Texto::Proximo(utf8, i));
            r += b < 0 ? '?' : static_cast<char>(b);
        }
    }
    return r;
}

} // namespace zirk
