#pragma once

#include "model/common/IdDeclaracao.h"
#include "textformat/TRegistroTXT.h"

#include <memory>

namespace zirk {

class IFachadaZirk;

// The foreign-currency demonstrative of the declaration file, records "70" to "78", built from the
// declaration's foreign-currency document. Each record names the CPF of the contributor its item
// belongs to.
class FabricaGravacaoVCambial
{
public:
    FabricaGravacaoVCambial() = delete;

    // Empty when none of the four sections holds an item, whatever the totals carried hold; otherwise
    // the totals "78", then every item's records, sorted by code, CPF and the code's own keys, keeping
    // the order of entry among equals.
    static std::unique_ptr<ListaRegistros> GerarRegistros(IFachadaZirk &fachada, const IdDeclaracao &id);
    // The order of the list: negative when `a` goes first, positive when `b` does, 0 on a tie.
    static int CompararRegistros(const TRegistroTXT &a, const TRegistroTXT &b);
};

} // namespace zirk
