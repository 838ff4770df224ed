#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/rural/ResultadoAR.h"

namespace zirk {

// The repository of the results of the two sets, Brasil (false) and Exterior (true). Both are held at
// once, each saved apart: a result handed to a sheet stays valid while its declaration stays open,
// whichever set is asked for next.
class IRepositorioResultadoAR
{
public:
    virtual ~IRepositorioResultadoAR() = default;
    // The set's result; it belongs to the repository.
    virtual ResultadoAR *Recuperar(const IdDeclaracao &id, bool exterior) = 0;
    virtual void Salvar(const IdDeclaracao &id, bool exterior) = 0;
};

} // namespace zirk
