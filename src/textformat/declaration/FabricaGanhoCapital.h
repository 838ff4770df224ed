#pragma once

#include "model/common/IdDeclaracao.h"
#include "textformat/kit/TRegistroTXT.h"

#include <memory>

namespace zirk {

class DocumentoTXT;
class IFachadaZirk;

// The capital-gain demonstrative of the declaration file, records "60" to "68", written from the
// declaration's capital-gains document and read back into it through the facade. Every record names
// the CPF of the contributor its item belongs to, and a detail record belongs to the asset of the same
// CPF, nature and item number, so two people's items never mix.
class FabricaGanhoCapital
{
public:
    FabricaGanhoCapital() = delete;

    // Empty when the declaration has no capital gains; otherwise sorted by code, then CPF, then the
    // code's own keys, keeping the order of entry among equals.
    static std::unique_ptr<ListaRegistros> GerarRegistros(IFachadaZirk &fachada, const IdDeclaracao &id);
    // Replaces the demonstrative with what the document holds (LeitorGanhoCapital); each section is
    // saved once read. The assets are taken in the order GerarRegistros writes them, so that a
    // demonstrative read, written and read again is the same; a file that names one asset twice (the
    // same code, CPF and item), whose details could be either's, is refused with EInvalido
    // (LeitorGanhoCapital::BemRepetido) before anything changes; so is one with a detail of no asset of
    // its CPF, item and nature (LeitorGanhoCapital::ParteSemBem), which would be lost.
    static void LerRegistros(IFachadaZirk &fachada, const IdDeclaracao &id, DocumentoTXT &documento);
    // The tax due of the three kinds of asset, each asset counted only when above zero.
    static double CalcularImpostoDevido(IFachadaZirk &fachada, const IdDeclaracao &id);
    // The order of the list: negative when `a` goes first, positive when `b` does, 0 on a tie.
    static int CompararRegistros(const TRegistroTXT &a, const TRegistroTXT &b);
};

} // namespace zirk
