#pragma once

#include "model/declaration/FamiliaRendimentosPF.h"

#include <string>
#include <vector>

namespace zirk {

// The twelve months of one version of the sheet, with the CPFs of the dependants whose incomes the
// dependants' months sum (always empty for the holder).
class ColecaoRendimentosPF : public ColecaoDe<FamiliaRendimentosPF>
{
public:
    explicit ColecaoRendimentosPF(VisaoLista<RendimentoPFExterior> meses)
        : ColecaoDe<FamiliaRendimentosPF>(std::move(meses))
    {
    }

    const std::vector<RendimentoPFExterior *> &GetLista() const { return Lista(); }

    std::vector<std::string> &GetCPFDependentes() { return m_cpfDependentes; }
    const std::vector<std::string> &GetCPFDependentes() const { return m_cpfDependentes; }

private:
    std::vector<std::string> m_cpfDependentes;
};

} // namespace zirk
