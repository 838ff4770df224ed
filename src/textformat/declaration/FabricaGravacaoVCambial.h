#pragma once

#include "model/common/IdDeclaracao.h"
#include "textformat/kit/TRegistroTXT.h"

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
    // Replaces the foreign-currency document with the items the records of the file hold, as
    // LeitorVariacaoCambial reads them, each keeping its number, the items of each kind taken in the
    // order GerarRegistros writes them. A file that names one item of a person twice is refused
    // (RegistrosPorCodigo::BemRepetido) before anything changes; a "70" of an origin none of the three
    // is refused naming the record, after the totals were taken in.
    static void LerRegistros(IFachadaZirk &fachada, const IdDeclaracao &id, DocumentoTXT &documento);
    // The order of the list: negative when `a` goes first, positive when `b` does, 0 on a tie.
    static int CompararRegistros(const TRegistroTXT &a, const TRegistroTXT &b);
};

} // namespace zirk
