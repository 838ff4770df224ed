#pragma once

#include "model/common/IdDeclaracao.h"

#include <string>

namespace zirk {

// Writing a declaration's files into a folder the user chose: the delivery file, the backup copy,
// the receipt number stored into a delivered file and the copies of a delivered pair. Every
// operation names its file from the key alone and first checks that the folder can be written.
class IGravacao
{
public:
    virtual ~IGravacao() = default;

    // The full path of the delivery file written.
    virtual std::string GravarArquivoEntrega(const IdDeclaracao &id, const std::string &pasta) = 0;
    // False when the folder holds this declaration's delivery file with a receipt of its own (written
    // there and delivered, as ConferenciaRecibo tells); true in every other case.
    virtual bool AtualizarSituacaoRecibo(const IdDeclaracao &id, const std::string &pasta) = 0;
    // True when the user declined to replace an existing copy (nothing written).
    virtual bool GravarCopiaSeguranca(const IdDeclaracao &id, const std::string &pasta) = 0;
    virtual void GravarNumeroRecibo(const IdDeclaracao &id, const std::string &pasta,
                                    const std::string &recibo)
        = 0;
    virtual void GravarCopiaTransmitida(const IdDeclaracao &id, const std::string &pasta) = 0;
};

} // namespace zirk
