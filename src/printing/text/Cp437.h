#pragma once

namespace zirk {

// The IBM PC code page 437 that line printers carry: bytes 0x00-0x7F are ASCII; 0x80-0xFF hold the
// accented letters, the box-drawing characters and the Greek and mathematical signs of the PC.
class Cp437
{
public:
    static char32_t Caractere(unsigned char byte);
};

} // namespace zirk
