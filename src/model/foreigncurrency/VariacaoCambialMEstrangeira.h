#pragma once

#include "model/foreigncurrency/ApuracaoVCEstrangeira.h"
#include "model/foreigncurrency/IdentificacaoVC.h"

#include <memory>

namespace zirk {

// An asset bought in foreign currency.
class VariacaoCambialMEstrangeira : public ApuracaoVCEstrangeira
{
public:
    // nullptr until one is set, which the item then owns.
    IdentificacaoVC *GetIdentificacaoVC() const { return m_identificacaoVC.get(); }
    void SetIdentificacaoVC(std::unique_ptr<IdentificacaoVC> identificacao)
    {
        m_identificacaoVC = std::move(identificacao);
    }

private:
    std::unique_ptr<IdentificacaoVC> m_identificacaoVC;
};

} // namespace zirk
