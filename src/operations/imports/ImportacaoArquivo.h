#pragma once

#include "model/common/IdDeclaracao.h"

#include <string>

namespace zirk {

class FormatoImportacao;
class IFachadaZirk;

// The import of one export file into the open declaration, the same for every sibling program: the
// file is read and checked whole, and only then does its batch replace the declaration's data, inside
// the declaration's transaction. A failure anywhere leaves the stored files as they were and the
// store without cached parts of them; its message goes on to the caller.
class ImportacaoArquivo
{
public:
    ImportacaoArquivo() = delete;

    static void Importar(IFachadaZirk &fachada, const IdDeclaracao &id, const FormatoImportacao &formato,
                         const std::string &caminho);
    // The first eight characters of the file's name: the CPF of the person the file belongs to.
    static std::string PrefixoCpf(const std::string &caminho);
};

} // namespace zirk
