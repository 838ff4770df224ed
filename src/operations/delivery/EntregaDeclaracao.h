#pragma once

#include "base/files/GravacaoSegura.h"
#include "facade/IFachadaZirk.h"
#include "model/common/IdDeclaracao.h"

#include <memory>
#include <string>

namespace zirk {

// The write of a declaration for delivery, as one transaction: the declaration marked as delivered,
// its delivery file made from it by the text format (RepositorioDeclaracaoCentralTXT), and the
// declaration stored as delivered while the new file waits, whole, beside the old one. A failure
// anywhere leaves the declaration in memory, its stored files and the old file as they were.
class EntregaDeclaracao
{
public:
    // The file `arquivo`, written on `disco`.
    static void Gravar(const std::shared_ptr<IFachadaZirk> &fachada, const IdDeclaracao &id,
                       const std::string &arquivo, const GravacaoSegura &disco = {});
};

} // namespace zirk
