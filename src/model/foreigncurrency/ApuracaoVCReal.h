/*
 * Holds the figures of a computation in reais on top of those inherited from ApuracaoVC, adding
 * the last-instalment adjustment and the instalments themselves. Nothing is computed or checked
 * here: each setter stores its value alone, so whoever changes one figure must also set those that
 * depend on it. The object owns its instalment collection and lends it out as a plain pointer.
 */
#pragma once

#include "model/foreigncurrency/ApuracaoVC.h"
#include "model/foreigncurrency/PrazoVC.h"

#include <memory>

namespace zirk {

// The computation in reais, with the adjustment made when the last instalment is received.
class ApuracaoVCReal : public ApuracaoVC
{
public:
    // This flag, the date below and the adjustment-sheet flag are stored separately; setting one
    // leaves the others as they were.
    bool GetIndUltimaParcela() const { return m_indUltimaParcela; }
    void SetIndUltimaParcela(bool valor) { m_indUltimaParcela = valor; }
    TDateTime GetDataUltimaParcela() const { return m_dataUltimaParcela; }
    void SetDataUltimaParcela(TDateTime valor) { m_dataUltimaParcela = valor; }
    double GetReducaoAjuste() const { return m_reducaoAjuste; }
    void SetReducaoAjuste(double valor) { m_reducaoAjuste = valor; }
    // Gains 4 to 6 continue the numbering of gains 1 to 3 in the base class and have their own
    // fields, so writing them never overwrites the earlier steps.
    double GetGanhoCapital4() const { return m_ganhoCapital4; }
    void SetGanhoCapital4(double valor) { m_ganhoCapital4 = valor; }
    double GetImpostoAjuste() const { return m_impostoAjuste; }
    void SetImpostoAjuste(double valor) { m_impostoAjuste = valor; }
    double GetSaldoImpostoAjuste() const { return m_saldoImpostoAjuste; }
    void SetSaldoImpostoAjuste(double valor) { m_saldoImpostoAjuste = valor; }
    double GetImpostoPagoAjuste() const { return m_impostoPagoAjuste; }
    void SetImpostoPagoAjuste(double valor) { m_impostoPagoAjuste = valor; }
    double GetReducaoAjusteMP() const { return m_reducaoAjusteMP; }
    void SetReducaoAjusteMP(double valor) { m_reducaoAjusteMP = valor; }
    double GetCompensacaoAjusteMP() const { return m_compensacaoAjusteMP; }
    void SetCompensacaoAjusteMP(double valor) { m_compensacaoAjusteMP = valor; }
    double GetGanhoCapital5() const { return m_ganhoCapital5; }
    void SetGanhoCapital5(double valor) { m_ganhoCapital5 = valor; }
    double GetGanhoCapital6() const { return m_ganhoCapital6; }
    void SetGanhoCapital6(double valor) { m_ganhoCapital6 = valor; }
    // The instalments; nullptr until a collection is set, which the computation then owns.
    ColecaoPrazoVCReal *GetColecaoPrazoVCReal() const { return m_colecaoPrazoVCReal.get(); }
    // Takes the collection from the caller and destroys the one held before, so a pointer obtained
    // earlier from the getter must not be used afterwards. Passing nullptr leaves the computation
    // without instalments.
    void SetColecaoPrazoVCReal(std::unique_ptr<ColecaoPrazoVCReal> colecao)
    {
        m_colecaoPrazoVCReal = std::move(colecao);
    }
    // The adjustment sheet is enabled.
    bool GetIndFichaAjuste() const { return m_indFichaAjuste; }
    void SetIndFichaAjuste(bool valor) { m_indFichaAjuste = valor; }

private:
    bool m_indUltimaParcela = false;
    TDateTime m_dataUltimaParcela = DataVazia;
    double m_reducaoAjuste = 0;
    double m_ganhoCapital4 = 0;
    double m_impostoAjuste = 0;
    double m_saldoImpostoAjuste = 0;
    double m_impostoPagoAjuste = 0;
    double m_reducaoAjusteMP = 0;
    double m_compensacaoAjusteMP = 0;
    double m_ganhoCapital5 = 0;
    double m_ganhoCapital6 = 0;
    // Sole ownership means that a computation cannot be copied.
    std::unique_ptr<ColecaoPrazoVCReal> m_colecaoPrazoVCReal;
    bool m_indFichaAjuste = false;
};

} // namespace zirk
