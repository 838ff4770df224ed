#pragma once

#include "base/files/GravacaoSegura.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zirk {

// What a file held, in few bytes: how many bytes and their SHA-256 digest, or that there was no file.
// Two readings of a file agree only when it held the same bytes both times, whatever became of its
// name, inode and times: a file touched, or copied and renamed over itself by a synchronising tool,
// still agrees; bytes changed in place with the time put back, or another file given the name and the
// old inode number, do not. The digest is one that nobody can make two texts agree on, also on
// purpose (a checksum such as a CRC is kept by an edit made to keep it). A file that could not be read
// agrees with nothing.
class ResumoArquivo
{
public:
    // No file bore the name.
    static ResumoArquivo Ausente() { return ResumoArquivo(Estado::Ausente, 0, {}); }
    static ResumoArquivo DeBytes(std::string_view bytes);
    // The bytes of the pieces in order, as one file holds them.
    static ResumoArquivo DePartes(const GravacaoSegura::Partes &partes);
    // The file as it stands now: Ausente without one; a name that holds no regular file, or a file
    // larger than `limite` or that cannot be read, agrees with nothing. Never through a link.
    static ResumoArquivo DoArquivo(const std::string &caminho, size_t limite);
    // The same of a file open for reading, from its start.
    static ResumoArquivo DoAberto(int fd, size_t limite);

    bool operator==(const ResumoArquivo &outro) const
    {
        return m_estado != Estado::Ilegivel && m_estado == outro.m_estado && m_tamanho == outro.m_tamanho
            && m_digesto == outro.m_digesto;
    }

    using Digesto = std::array<unsigned char, 32>;

private:
    enum class Estado { Ausente, Lido, Ilegivel };
    ResumoArquivo(Estado estado, uint64_t tamanho, const Digesto &digesto)
        : m_estado(estado)
        , m_tamanho(tamanho)
        , m_digesto(digesto)
    {
    }
    static ResumoArquivo Ilegivel() { return ResumoArquivo(Estado::Ilegivel, 0, {}); }

    Estado m_estado;
    uint64_t m_tamanho;
    Digesto m_digesto;
};

} // namespace zirk
