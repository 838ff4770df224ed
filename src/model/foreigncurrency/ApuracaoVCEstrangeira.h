#pragma once

#include "model/foreigncurrency/ApuracaoVC.h"
#include "model/foreigncurrency/PrazoVCEstrangeira.h"

#include <memory>

namespace zirk {

// The computation in foreign currency: the amounts received, their cost and gain 1 are in US
// dollars, converted to reais at the spot rate.
class ApuracaoVCEstrangeira : public ApuracaoVC
{
public:
    // US dollar to real spot rate.
    double GetCotacaoVista() const { return m_cotacaoVista; }
    void SetCotacaoVista(double valor) { m_cotacaoVista = valor; }
    double GetGanhoCapital1Reais() const { return m_ganhoCapital1Reais; }
    void SetGanhoCapital1Reais(double valor) { m_ganhoCapital1Reais = valor; }
    // The instalments; nullptr until a collection is set, which the computation then owns.
    ColecaoPrazoVCEstrangeira *GetColecaoPrazoVCE() const { return m_colecaoPrazoVCE.get(); }
    void SetColecaoPrazoVCE(std::unique_ptr<ColecaoPrazoVCEstrangeira> colecao)
    {
        m_colecaoPrazoVCE = std::move(colecao);
    }

private:
    double m_cotacaoVista = 0;
    double m_ganhoCapital1Reais = 0;
    std::unique_ptr<ColecaoPrazoVCEstrangeira> m_colecaoPrazoVCE;
};

} // namespace zirk
