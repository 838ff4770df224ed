#pragma once

#include "textformat/DocumentoTXT.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zirk {

// The records of each of the given codes of one import file, read once.
class RegistrosPorCodigo
{
public:
    static constexpr const char *OutraPessoa
        = "O registro %s traz o CPF %s, que não é o da pessoa do arquivo %s.\rOperação cancelada.";

    RegistrosPorCodigo(DocumentoTXT &documento, std::initializer_list<const char *> codigos);

    // Those of the code, in file order; none for a code not read.
    const std::vector<TRegistroTXT *> &De(const std::string &codigo) const;
    // Those of the code whose "NR_ITEM" is `item` and, when a field is named, whose `campo` holds
    // `valor`; in file order.
    std::vector<const TRegistroTXT *> DoItem(const std::string &codigo, int item, const char *campo = nullptr,
                                             int valor = 0) const;
    // A file is one person's, named after the CPF: every record read must carry in "NR_CPF" a CPF
    // that begins as the file's name does, since an import replaces only that person's items.
    // EInvalido OutraPessoa for the first that does not.
    void VerificarPessoa(const std::string &caminho) const;

private:
    std::vector<std::pair<std::string, std::unique_ptr<ListaRegistros>>> m_porCodigo;
};

} // namespace zirk
