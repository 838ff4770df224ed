#pragma once

#include "base/files/GravacaoSegura.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zirk {

// What a file held, in few bytes: how many bytes and their CRC-32, or that there was no file. Two
// readings of a file agree only when it held the same bytes both times (a change of up to 32 bits
// always, a larger one all but once in four billion), whatever became of its name, inode and times:
// a file touched, or copied and renamed over itself by a synchronising tool, still agrees; bytes
// changed in place with the time put back, or another file given the name and the old inode number,
// do not. A file that could not be read agrees with nothing.
class ResumoArquivo
{
public:
    // No file bore the name.
    static ResumoArquivo Ausente() { return ResumoArquivo(Estado::Ausente, 0, 0); }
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
            && m_crc == outro.m_crc;
    }

private:
    enum class Estado { Ausente, Lido, Ilegivel };
    ResumoArquivo(Estado estado, uint64_t tamanho, uint32_t crc)
        : m_estado(estado)
        , m_tamanho(tamanho)
        , m_crc(crc)
    {
    }
    static ResumoArquivo Ilegivel() { return ResumoArquivo(Estado::Ilegivel, 0, 0); }

    Estado m_estado;
    uint64_t m_tamanho;
    uint32_t m_crc;
};

} // namespace zirk
