#pragma once

#include "base/files/GravacaoSegura.h"
#include "model/common/IdDeclaracao.h"

#include <pugixml.hpp>

#include <string>

namespace zirk {

class DocumentosDeclaracao;

// The integrated export file: the three documents of one declaration under one root, REPOSITORIOS.
// It holds the file last read, from which an import writes the declaration's files; a file written
// is not kept, so that only a file that was read may be imported.
class ArquivoIntegrado
{
public:
    explicit ArquivoIntegrado(const GravacaoSegura &disco);
    ArquivoIntegrado(const ArquivoIntegrado &) = delete;
    ArquivoIntegrado &operator=(const ArquivoIntegrado &) = delete;

    // Writes the export file of the documents as they are in memory; raises ErroIntegrando when one
    // is empty or the file cannot be written.
    void Gravar(const DocumentosDeclaracao &documentos, const std::string &arquivo);
    // Loads an export file and returns the key it names. A key that could not name a folder of its
    // own is refused, and the file is not kept, so that no import can follow.
    IdDeclaracaoPtr LerId(const std::string &arquivo);
    // The three files of the key in the data folder `dirDados`, with the documents of the file last
    // read; raises ErroImportando when it lacks one.
    GravacaoSegura::Arquivos Conjunto(const IdDeclaracao &id, const std::string &dirDados) const;
    void Esquecer() { m_documento.reset(); }

private:
    const GravacaoSegura &m_disco;
    pugi::xml_document m_documento; // while it is written or after it is read
};

} // namespace zirk
