#pragma once

#include <string>
#include <string_view>

namespace zirk {

// Conversion between the program's UTF-8 and the single-byte code page 1252 of the files that the
// tax authority's formats define (reference tables, delivery and backup files, receipts, exports,
// the settings and log files). Bytes 0x00-0x7F and 0xA0-0xFF are Latin-1; 0x80-0x9F hold 27
// characters of their own and five unassigned bytes, which are read as the control character of the
// same number. A character that the code page lacks is written as '?'.
class Cp1252
{
public:
    static std::string ParaUtf8(std::string_view bytes);
    static std::string DeUtf8(std::string_view utf8);

    // The code page byte of one character, or -1 when the code page lacks it.
    static int Byte(char32_t caractere);
    static char32_t Caractere(unsigned char byte);
};

} // namespace zirk
