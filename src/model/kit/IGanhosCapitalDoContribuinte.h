#pragma once

#include "model/common/IdDeclaracao.h"

#include <string>

namespace zirk {

// What the removal of a dependant asks of the capital-gains demonstrative, which keeps each
// person's items under the first eight characters of the person's CPF: that the person's items go
// and the demonstrative is saved. The capital-gains registry answers it.
class IGanhosCapitalDoContribuinte
{
public:
    virtual ~IGanhosCapitalDoContribuinte() = default;
    virtual void ExcluirBensDoContribuinte(const IdDeclaracao &id, const std::string &chavePessoa) = 0;
    virtual void SalvarBens(const IdDeclaracao &id) = 0;
};

} // namespace zirk
