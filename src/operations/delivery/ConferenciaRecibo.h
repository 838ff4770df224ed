#pragma once

#include "base/settings/TIni.h"
#include "model/common/IdDeclaracao.h"

#include <string>

namespace zirk {

// Whether a receipt is the one of a delivery file: the file whole, the receipt's lines whole and of
// the key's CPF, and the receipt's signature made over the file's hash. Every operation that takes a
// receipt as the proof of a delivery (printing it, restoring or importing a delivered declaration,
// telling that a folder's file was delivered) asks here, so that none takes a receipt another refuses.
// The settings name the application folder, where the signature's key is read.
class ConferenciaRecibo
{
public:
    // Raises what fails first: the file's check, the receipt's lines or CPF, the signature.
    // `exercicioAnterior` reads both as last year's files.
    static void Conferir(const std::string &arquivo, const std::string &recibo, const IdDeclaracao &id,
                         const TIni &configuracao, bool exercicioAnterior = false);
    // Why Conferir refused, as a reason to tell within another sentence: its words without what the
    // receipt's printing would do next (after a "\r").
    static std::string Motivo(const std::exception &recusa);
    // The same, false where Conferir raises.
    static bool Confere(const std::string &arquivo, const std::string &recibo, const IdDeclaracao &id,
                        const TIni &configuracao, bool exercicioAnterior = false);
};

} // namespace zirk
