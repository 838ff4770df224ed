#pragma once

#include "model/foreigncurrency/IdentificacaoVC.h"

#include <memory>

namespace zirk {

// An item of the demonstrative over `Base` (its computation, or the bare item for one bought in both
// currencies) with the identification of the asset and its sale, which the item owns: nullptr until
// one is set.
template<class Base> class ComIdentificacaoVC : public Base
{
public:
    IdentificacaoVC *GetIdentificacaoVC() const { return m_identificacaoVC.get(); }
    void SetIdentificacaoVC(std::unique_ptr<IdentificacaoVC> identificacao)
    {
        m_identificacaoVC = std::move(identificacao);
    }

private:
    std::unique_ptr<IdentificacaoVC> m_identificacaoVC;
};

} // namespace zirk
