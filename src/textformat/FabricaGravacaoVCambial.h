#pragma once

#include "model/common/IdDeclaracao.h"
#include "textformat/TRegistroTXT.h"

#include <memory>

namespace zirk {

class DocumentoTXT;
class IFachadaZirk;

// The foreign-currency demonstrative of the declaration file, records "70" to "78", built from the
// declaration's foreign-currency document. Each record names the CPF of the contributor its item
// belongs to.
class FabricaGravacaoVCambial
{
public:
    FabricaGravacaoVCambial() = delete;

    // Empty when none of the four sections holds an item, whatever the totals carried hold; otherwise
    // the totals "78" and every item's records, sorted by code and the code's own keys, keeping the
    // order of entry among equals.
    static std::unique_ptr<ListaRegistros> GerarRegistros(IFachadaZirk &fachada, const IdDeclaracao &id);
    // Replaces the foreign-currency document with what the records of the file hold: each item made
    // of its "70" and the result, instalment and monthly records of the same contributor, origin and
    // item; each currency in cash of its "77" and the sales of the same contributor and currency.
    static void LerRegistros(IFachadaZirk &fachada, const IdDeclaracao &id, DocumentoTXT &documento);
    // The order of the list: negative when `a` goes first, positive when `b` does, 0 on a tie.
    static int CompararRegistros(const TRegistroTXT &a, const TRegistroTXT &b);
};

} // namespace zirk
