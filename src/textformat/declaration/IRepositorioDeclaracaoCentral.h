#pragma once

#include "model/common/IdDeclaracao.h"

#include <functional>

namespace zirk {

class Declaracao;

// One whole declaration over one file of the delivery format: what the declaration operations need
// to write it for delivery or as a backup copy, to read it back and to check the file.
class IRepositorioDeclaracaoCentral
{
public:
    virtual ~IRepositorioDeclaracaoCentral() = default;

    // The key the file's header gives; the header itself is not verified here.
    virtual IdDeclaracaoPtr LerIdDeclaracao() = 0;
    // Fills the stored declaration of `id` from the file and returns it.
    virtual Declaracao *LerDeclaracao(const IdDeclaracao &id) = 0;
    // The delivery file of the declaration as it stands; `antesDeSubstituir` runs while the new file
    // waits beside the old one.
    virtual void GravarParaEntrega(Declaracao &declaracao,
                                   const std::function<void()> &antesDeSubstituir = {})
        = 0;
    virtual void GravarComoCopia(Declaracao &declaracao) = 0;
    // Every line against its control number, then the header; EInvalido at the first failure.
    virtual void ValidarArquivo() = 0;
};

} // namespace zirk
