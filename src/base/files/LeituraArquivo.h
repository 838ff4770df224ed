#pragma once

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

namespace zirk {

// Reads a whole file into memory in one go, as the bytes on disk. Only a regular file is read: the
// files the program reads lie in folders others can write, where a FIFO would hold the read (and the
// program) until someone wrote into it, and a device would be woken by the open. Such a name is looked
// at before it is opened and refused, and the open itself never waits, should one be put there
// meanwhile. A small file of such a folder (a lock, the index, the settings, a reserve's record) is
// read with the most its kind ever holds: a larger one, or a sparse file that claims gigabytes, is
// refused before anything is read, and a file that grows meanwhile is never read past the bound.
class LeituraArquivo
{
public:
    // errno of a read refused because the name holds no regular file, nor a folder (EISDIR) nor a
    // refused link (ELOOP): a FIFO, a socket or a device.
    static constexpr int NaoEArquivoComum = ENODEV;
    // errno of a read refused because the file holds more than the bound of its kind.
    static constexpr int GrandeDemais = EFBIG;
    // errno of a file refused, within its kind's bound of bytes, because it holds more items than any
    // file of its kind (a document of millions of tiny elements), which would take far more memory and
    // time than its size says.
    static constexpr int MuitosItens = E2BIG;
    // No bound: a file the program reads whatever its size (a declaration, a delivery file).
    static constexpr size_t SemLimite = static_cast<size_t>(-1);
    // Whether a read failed for what stands in the file's place (a folder, a refused link, a FIFO, a
    // socket, a device, or a file beyond its kind's bounds) rather than for the file's absence or the
    // disk.
    static bool Recusado(int erro)
    {
        return erro == EISDIR || erro == ELOOP || erro == NaoEArquivoComum || erro == GrandeDemais
            || erro == MuitosItens;
    }

    // What a read does with a symbolic link in the file's place: the program's own files (the data
    // folder's) are never read through one; the read fails with ELOOP and the link is left alone.
    enum class Ligacao { Seguir, Recusar };

    // The file opened for reading as the reads below open it: a regular file only, looked at before it
    // is opened, and an open that never waits. -1 (errno set) when it cannot be; `tamanho` is its size.
    // The caller closes it.
    static int Abrir(const std::string &caminho, size_t &tamanho, Ligacao ligacao = Ligacao::Seguir);
    // The whole of the open file `fd` from its start, as large as it is now: false (errno set) when it
    // cannot be read, or holds more than `limite` bytes (GrandeDemais, nothing read).
    static bool LerAberto(int fd, std::string &bytes, size_t limite = SemLimite);
    // False (errno set) when the file cannot be opened or read, or holds more than `limite` bytes
    // (GrandeDemais); `bytes` then holds what was read, if anything.
    static bool LerTudo(const std::string &caminho, std::string &bytes, Ligacao ligacao = Ligacao::Seguir,
                        size_t limite = SemLimite);
    // The same into memory that `alocar` gives for the file's size, for a reader that takes the bytes
    // over (a parser that works where they stand): nullptr when the file cannot be opened or read, or
    // holds more than `limite` bytes (GrandeDemais, nothing allocated nor read; what was allocated is
    // otherwise given back to `liberar`), else the bytes, `tamanho` of them.
    static char *LerTudo(const std::string &caminho, void *(*alocar)(size_t), void (*liberar)(void *),
                         size_t &tamanho, Ligacao ligacao = Ligacao::Seguir, size_t limite = SemLimite);
    // The lines of a text, without their ends (CR LF or LF). A final line end does not open another
    // line, and an empty text has no lines. The views point into `conteudo`.
    static std::vector<std::string_view> SepararLinhas(std::string_view conteudo);
};

} // namespace zirk
