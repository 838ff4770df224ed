#pragma once

#include "model/foreigncurrency/VariacaoCambial.h"

namespace zirk {

// The computation of a gain common to the items bought in reais and in foreign currency. The gains
// are the successive steps of the exporting program: gain 1 before the reductions, gain 2 after
// them, gain 3 after the exemption.
class ApuracaoVC : public VariacaoCambial
{
public:
    double GetAquisicao() const { return m_aquisicao; }
    void SetAquisicao(double valor) { m_aquisicao = valor; }
    double GetAlienacao() const { return m_alienacao; }
    void SetAlienacao(double valor) { m_alienacao = valor; }
    double GetTotalRecebidoParcelas() const { return m_totalRecebidoParcelas; }
    void SetTotalRecebidoParcelas(double valor) { m_totalRecebidoParcelas = valor; }
    double GetTotalCustoParcelas() const { return m_totalCustoParcelas; }
    void SetTotalCustoParcelas(double valor) { m_totalCustoParcelas = valor; }
    double GetGanhoCapital1() const { return m_ganhoCapital1; }
    void SetGanhoCapital1(double valor) { m_ganhoCapital1 = valor; }
    double GetTotalReducao() const { return m_totalReducao; }
    void SetTotalReducao(double valor) { m_totalReducao = valor; }
    double GetGanhoCapital2() const { return m_ganhoCapital2; }
    void SetGanhoCapital2(double valor) { m_ganhoCapital2 = valor; }
    double GetTotalImpostoDevido() const { return m_totalImpostoDevido; }
    void SetTotalImpostoDevido(double valor) { m_totalImpostoDevido = valor; }
    double GetTotalImpostoPago() const { return m_totalImpostoPago; }
    void SetTotalImpostoPago(double valor) { m_totalImpostoPago = valor; }
    double GetGanhoCapital3() const { return m_ganhoCapital3; }
    void SetGanhoCapital3(double valor) { m_ganhoCapital3 = valor; }
    // Reduction under Lei 7.713/1988.
    double GetReducao7713() const { return m_reducao7713; }
    void SetReducao7713(double valor) { m_reducao7713 = valor; }
    // Reduction under Lei 11.196/2005.
    double GetReducaoMP252() const { return m_reducaoMP252; }
    void SetReducaoMP252(double valor) { m_reducaoMP252 = valor; }
    // Exemption for the purchase of a residential property.
    double GetCompensacaoMP252() const { return m_compensacaoMP252; }
    void SetCompensacaoMP252(double valor) { m_compensacaoMP252 = valor; }

private:
    double m_aquisicao = 0;
    double m_alienacao = 0;
    double m_totalRecebidoParcelas = 0;
    double m_totalCustoParcelas = 0;
    double m_ganhoCapital1 = 0;
    double m_totalReducao = 0;
    double m_ganhoCapital2 = 0;
    double m_totalImpostoDevido = 0;
    double m_totalImpostoPago = 0;
    double m_ganhoCapital3 = 0;
    double m_reducao7713 = 0;
    double m_reducaoMP252 = 0;
    double m_compensacaoMP252 = 0;
};

} // namespace zirk
