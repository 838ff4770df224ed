#pragma once

#include "model/common/IdDeclaracao.h"

#include <string>

namespace zirk {

class IFachadaZirk;

// What one export file holds, read whole and checked before anything of the declaration changes.
// Applying it replaces, through the facade, the part of the declaration the file is about; the
// caller runs it inside the declaration's transaction, so that a failure half-way leaves the stored
// files as they were.
class LoteImportacao
{
public:
    virtual ~LoteImportacao() = default;

    // Applied once: the batch's items go to the facade. `prefixoCpf`: the first eight digits of the CPF of
    // the person the file belongs to, taken from the file's name (the capital-gain files of the dependants
    // replace only their own items).
    virtual void Aplicar(IFachadaZirk &fachada, const IdDeclaracao &id, const std::string &prefixoCpf) = 0;
};

} // namespace zirk
