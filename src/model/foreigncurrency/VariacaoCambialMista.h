#pragma once

#include "model/foreigncurrency/ApuracaoVCEstrangeira.h"
#include "model/foreigncurrency/ApuracaoVCReal.h"
#include "model/foreigncurrency/ComIdentificacaoVC.h"
#include "model/foreigncurrency/ImpostoConsolidadoMistoVC.h"

#include <memory>

namespace zirk {

// An asset bought partly in reais and partly in foreign currency: one computation for each part
// and the tax of both consolidated by date, and its identification. Every part is nullptr until
// set, and then owned.
class VariacaoCambialMista : public ComIdentificacaoVC<VariacaoCambial>
{
public:
    ApuracaoVCReal *GetApuracaoReal() const { return m_apuracaoReal.get(); }
    void SetApuracaoReal(std::unique_ptr<ApuracaoVCReal> apuracao) { m_apuracaoReal = std::move(apuracao); }
    ApuracaoVCEstrangeira *GetApuracaoEstrangeira() const { return m_apuracaoEstrangeira.get(); }
    void SetApuracaoEstrangeira(std::unique_ptr<ApuracaoVCEstrangeira> apuracao)
    {
        m_apuracaoEstrangeira = std::move(apuracao);
    }
    ColecaoImpostoConsolidadoMistoVC *GetColecaoICM() const { return m_colecaoICM.get(); }
    void SetColecaoICM(std::unique_ptr<ColecaoImpostoConsolidadoMistoVC> colecao)
    {
        m_colecaoICM = std::move(colecao);
    }

private:
    std::unique_ptr<ApuracaoVCReal> m_apuracaoReal;
    std::unique_ptr<ApuracaoVCEstrangeira> m_apuracaoEstrangeira;
    std::unique_ptr<ColecaoImpostoConsolidadoMistoVC> m_colecaoICM;
};

} // namespace zirk
