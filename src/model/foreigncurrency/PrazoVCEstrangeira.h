#pragma once

#include "model/foreigncurrency/PrazoVC.h"

namespace zirk {

// An instalment of the foreign-currency computation: the amounts of PrazoVC in dollars, with the
// rate of the day and the first gain converted to reais.
class PrazoVCEstrangeira : public PrazoVC
{
public:
    // US dollar to real rate of the instalment.
    double GetCotacaoDolar() const { return m_cotacaoDolar; }
    void SetCotacaoDolar(double valor) { m_cotacaoDolar = valor; }
    double GetGanhoCapital1Real() const { return m_ganhoCapital1Real; }
    void SetGanhoCapital1Real(double valor) { m_ganhoCapital1Real = valor; }
    double GetTotalReducaoParcela() const { return m_totalReducaoParcela; }
    void SetTotalReducaoParcela(double valor) { m_totalReducaoParcela = valor; }

private:
    double m_cotacaoDolar = 0;
    double m_ganhoCapital1Real = 0;
    double m_totalReducaoParcela = 0;
};

using ColecaoPrazoVCEstrangeira = ColecaoPartesVC<PrazoVCEstrangeira>;

} // namespace zirk
