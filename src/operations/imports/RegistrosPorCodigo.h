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
    RegistrosPorCodigo(DocumentoTXT &documento, std::initializer_list<const char *> codigos);

    // Those of the code, in file order; none for a code not read.
    const std::vector<TRegistroTXT *> &De(const std::string &codigo) const;
    // Those of the code whose "NR_ITEM" is `item` and, when a field is named, whose `campo` holds
    // `valor`; in file order.
    std::vector<const TRegistroTXT *> DoItem(const std::string &codigo, int item, const char *campo = nullptr,
                                             int valor = 0) const;

private:
    std::vector<std::pair<std::string, std::unique_ptr<ListaRegistros>>> m_porCodigo;
};

} // namespace zirk
