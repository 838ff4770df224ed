#pragma once

#include "base/files/GravacaoSegura.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace zirk {

// What a file held: its bytes themselves, as they were read or written (one copy, shared by every copy
// of this value; what a save wrote is kept in the very pieces it wrote, never copied again), or that
// there was no file. A file on the disk agrees with it only when it holds the
// same bytes, whatever became of its name, inode and times: a file touched, or copied and renamed over
// itself by a synchronising tool, still agrees; bytes changed in place with the size and the time put
// back, or another file given the name and the old inode number, do not, and no edit made to keep a
// checksum or a digest goes unseen, since the bytes are compared whole. The cost, at a read, is one copy
// of the bytes (the parse then works where they stand and changes them), a fraction of what any digest
// costs; a save compares each file with them as it reads it, block by block, without keeping another
// copy. A file that could not be read agrees with nothing.
class ConteudoArquivo
{
public:
    // No file bore the name.
    static ConteudoArquivo Ausente() { return ConteudoArquivo(Estado::Ausente); }
    static ConteudoArquivo DeBytes(std::string_view bytes);
    // The bytes already copied for it, taken as they are.
    static ConteudoArquivo Tomar(std::string bytes);
    // The bytes of the pieces in order, as one file holds them, kept where they stand: `dono` keeps their
    // memory (nullptr for memory that lives as long as the program, a literal's).
    static ConteudoArquivo DePartes(GravacaoSegura::Partes partes, std::shared_ptr<const void> dono);
    // The file as it stands now: Ausente without one; a name that holds no regular file, or a file
    // larger than `limite` or that cannot be read, agrees with nothing. Never through a link.
    static ConteudoArquivo DoArquivo(const std::string &caminho, size_t limite);

    // Whether the file bearing the name `caminho` holds these bytes now (for Ausente, whether no file
    // bears it). Never through a link: a link, or what is no regular file, agrees with nothing.
    bool Confere(const std::string &caminho) const;
    // The same of a file open for reading (-1: no file bore the name), read from its start.
    bool ConfereAberto(int fd) const;

    bool operator==(const ConteudoArquivo &outro) const;

private:
    enum class Estado { Ausente, Lido, Ilegivel };
    explicit ConteudoArquivo(Estado estado)
        : m_estado(estado)
    {
    }
    // The bytes in pieces, with what keeps their memory.
    struct Bytes
    {
        GravacaoSegura::Partes partes;
        std::shared_ptr<const void> dono;
    };
    explicit ConteudoArquivo(Bytes bytes);

    Estado m_estado;
    std::shared_ptr<const Bytes> m_bytes; // when Lido
};

} // namespace zirk
