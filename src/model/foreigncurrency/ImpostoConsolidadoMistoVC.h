#pragma once

#include "base/text/DataHora.h"
#include "model/foreigncurrency/ColecaoPartesVC.h"

namespace zirk {

// The tax due on one date of a mixed item: the tax of the part bought in reais (A), that of the part
// bought in foreign currency (B) and their consolidation, all in reais as the exporting program
// gave them.
class ImpostoConsolidadoMistoVC
{
public:
    TDateTime GetData() const { return m_data; }
    void SetData(TDateTime valor) { m_data = valor; }
    double GetImposto1() const { return m_imposto1; }
    void SetImposto1(double valor) { m_imposto1 = valor; }
    double GetImposto2() const { return m_imposto2; }
    void SetImposto2(double valor) { m_imposto2 = valor; }
    double GetImpostoConsolidado() const { return m_impostoConsolidado; }
    void SetImpostoConsolidado(double valor) { m_impostoConsolidado = valor; }

private:
    TDateTime m_data = DataVazia;
    double m_imposto1 = 0;
    double m_imposto2 = 0;
    double m_impostoConsolidado = 0;
};

using ColecaoImpostoConsolidadoMistoVC = ColecaoPartesVC<ImpostoConsolidadoMistoVC>;

} // namespace zirk
