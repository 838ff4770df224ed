#pragma once

#include "base/text/DataHora.h"
#include "model/foreigncurrency/ColecaoPartesVC.h"

namespace zirk {

// One instalment received of a sale paid in instalments, as the exporting program computed it.
// In the foreign-currency computation the amount received, its cost and the first gain are in US
// dollars (PrazoVCEstrangeira); everything else is in reais.
class PrazoVC
{
public:
    virtual ~PrazoVC() = default;

    TDateTime GetDataRecebimentoParcela() const { return m_dataRecebimentoParcela; }
    void SetDataRecebimentoParcela(TDateTime valor) { m_dataRecebimentoParcela = valor; }
    int GetNumeroOrdem() const { return m_numeroOrdem; }
    void SetNumeroOrdem(int valor) { m_numeroOrdem = valor; }
    double GetRecebidoParcela() const { return m_recebidoParcela; }
    void SetRecebidoParcela(double valor) { m_recebidoParcela = valor; }
    // Acquisition cost or initial value of the instalment.
    double GetCustoParcela() const { return m_custoParcela; }
    void SetCustoParcela(double valor) { m_custoParcela = valor; }
    double GetGanhoCapital1Parcela() const { return m_ganhoCapital1Parcela; }
    void SetGanhoCapital1Parcela(double valor) { m_ganhoCapital1Parcela = valor; }
    // Reduction under Lei 7.713/1988.
    double GetReducaoParcela() const { return m_reducaoParcela; }
    void SetReducaoParcela(double valor) { m_reducaoParcela = valor; }
    double GetGanhoCapital2Parcela() const { return m_ganhoCapital2Parcela; }
    void SetGanhoCapital2Parcela(double valor) { m_ganhoCapital2Parcela = valor; }
    double GetImpostoDevidoParcela() const { return m_impostoDevidoParcela; }
    void SetImpostoDevidoParcela(double valor) { m_impostoDevidoParcela = valor; }
    double GetImpostoPagoParcela() const { return m_impostoPagoParcela; }
    void SetImpostoPagoParcela(double valor) { m_impostoPagoParcela = valor; }
    // Reduction under Lei 11.196/2005.
    double GetReducaoParcelaMP252() const { return m_reducaoParcelaMP252; }
    void SetReducaoParcelaMP252(double valor) { m_reducaoParcelaMP252 = valor; }
    // Exemption for the purchase of a residential property.
    double GetCompensacaoParcelaMP252() const { return m_compensacaoParcelaMP252; }
    void SetCompensacaoParcelaMP252(double valor) { m_compensacaoParcelaMP252 = valor; }
    double GetGanhoCapital3Parcela() const { return m_ganhoCapital3Parcela; }
    void SetGanhoCapital3Parcela(double valor) { m_ganhoCapital3Parcela = valor; }

private:
    TDateTime m_dataRecebimentoParcela = DataVazia;
    int m_numeroOrdem = 0;
    double m_recebidoParcela = 0;
    double m_custoParcela = 0;
    double m_ganhoCapital1Parcela = 0;
    double m_reducaoParcela = 0;
    double m_ganhoCapital2Parcela = 0;
    double m_impostoDevidoParcela = 0;
    double m_impostoPagoParcela = 0;
    double m_reducaoParcelaMP252 = 0;
    double m_compensacaoParcelaMP252 = 0;
    double m_ganhoCapital3Parcela = 0;
};

// The instalments of a computation in reais.
using ColecaoPrazoVCReal = ColecaoPartesVC<PrazoVC>;

} // namespace zirk
