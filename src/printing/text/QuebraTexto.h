#pragma once

#include <cstddef>
#include <string>

namespace zirk {

// Breaks a text that is too wide for a printed line into several lines.
class QuebraTexto
{
public:
    // A line ends after the last blank, TAB, '-' or '.' that still fits in `largura` characters; the
    // break characters right after that point are dropped and `separador` goes between the lines. A
    // line without any such character runs on to the first one after the width (a long word is never
    // cut), a remainder of at most `largura` characters stays whole, and nothing between quotation
    // marks (' or ") is broken. Widths count characters, not bytes.
    static std::string Quebrar(const std::string &texto, std::size_t largura, const std::string &separador);
};

} // namespace zirk
