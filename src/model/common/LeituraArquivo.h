#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zirk {

// Reads a whole file into memory in one go, as the bytes on disk.
class LeituraArquivo
{
public:
    // What a read does with a symbolic link in the file's place: the program's own files (the data
    // folder's) are never read through one; the read fails with ELOOP and the link is left alone.
    enum class Ligacao { Seguir, Recusar };

    // False when the file cannot be opened or read; `bytes` then holds what was read, if anything.
    static bool LerTudo(const std::string &caminho, std::string &bytes, Ligacao ligacao = Ligacao::Seguir);
    // The same into memory that `alocar` gives for the file's size, for a reader that takes the bytes
    // over (a parser that works where they stand): nullptr when the file cannot be opened or read
    // (what was allocated is then given back to `liberar`), else the bytes, `tamanho` of them.
    static char *LerTudo(const std::string &caminho, void *(*alocar)(size_t), void (*liberar)(void *),
                         size_t &tamanho, Ligacao ligacao = Ligacao::Seguir);
    // The lines of a text, without their ends (CR LF or LF). A final line end does not open another
    // line, and an empty text has no lines. The views point into `conteudo`.
    static std::vector<std::string_view> SepararLinhas(std::string_view conteudo);
};

} // namespace zirk
