#pragma once

#include "store/core/ConteudoArquivo.h"

#include <string>
#include <utility>
#include <vector>

namespace zirk {

// Each file of the open declaration with the bytes it held when the store read it or last wrote it
// (ConteudoArquivo): what tells, before a save, that another hand changed a file meanwhile. Only the
// bytes count: a file touched, or copied over itself with the same bytes, is still the one read, and
// one whose bytes changed is another whatever its name, inode and times say.
class ArquivosLidos
{
public:
    // The most a file of the declaration holds (DocumentoXML::TamanhoMaximo): a larger one is no
    // file this store read.
    explicit ArquivosLidos(size_t limite);

    // The file held these bytes when read.
    void Anotar(const std::string &caminho, const ConteudoArquivo &lido);
    // The files as they are now, read to be noted (a new declaration's, which do not exist yet).
    void AnotarComoEstao(const std::vector<std::string> &caminhos);
    // The file as this store has just written it.
    void AnotarGravado(const std::string &caminho, const ConteudoArquivo &gravado)
    {
        Anotar(caminho, gravado);
    }
    void Esquecer() { m_arquivos.clear(); }
    // The first file, in the order noted, that no longer holds what this store read or wrote; empty
    // when none.
    std::string AlteradoPorOutro() const;
    // Whether the file taken out of the name `caminho`, open for reading (-1: no file bore it), holds
    // what the file held as noted (also when the file was never noted).
    bool Confere(const std::string &caminho, int retirado) const;

private:
    size_t m_limite;
    std::vector<std::pair<std::string, ConteudoArquivo>> m_arquivos; // each path with its bytes
};

} // namespace zirk
