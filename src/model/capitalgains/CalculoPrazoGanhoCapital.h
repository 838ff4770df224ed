/*
 * Keeps the figures of one monthly row as independent values behind getters and setters. Nothing
 * is derived or checked, so the figures agree only if whoever fills the row sets them together.
 * The row owns no other object and copies as a plain value.
 */
#pragma once

namespace zirk {

// One month of receipts of a sale in instalments, as the capital-gains program assessed it.
class CalculoPrazoGanhoCapital
{
public:
    // No range check: a 13 would be kept as given.
    int GetMesRecebimento() const { return m_mesRecebimento; }
    void SetMesRecebimento(int valor) { m_mesRecebimento = valor; }
    double GetRecebido() const { return m_recebido; }
    void SetRecebido(double valor) { m_recebido = valor; }
    // A new percentage does not recompute the gain: going from 50 to 25 leaves a GanhoCapital of
    // 1000 at 1000.
    double GetPercentDiferimento() const { return m_percentDiferimento; }
    void SetPercentDiferimento(double valor) { m_percentDiferimento = valor; }
    double GetGanhoCapital() const { return m_ganhoCapital; }
    void SetGanhoCapital(double valor) { m_ganhoCapital = valor; }
    double GetImpostoDevido() const { return m_impostoDevido; }
    void SetImpostoDevido(double valor) { m_impostoDevido = valor; }
    double GetImpostoAposComp() const { return m_impostoAposComp; }
    void SetImpostoAposComp(double valor) { m_impostoAposComp = valor; }
    double GetImpostoRendaFonte() const { return m_impostoRendaFonte; }
    void SetImpostoRendaFonte(double valor) { m_impostoRendaFonte = valor; }
    double GetImpostoPago() const { return m_impostoPago; }
    void SetImpostoPago(double valor) { m_impostoPago = valor; }
    // This figure and the ones after it have fields of their own, so setting them leaves
    // GanhoCapital and ImpostoDevido as they were.
    double GetAplicado() const { return m_aplicado; }
    void SetAplicado(double valor) { m_aplicado = valor; }
    double GetPercentAplica() const { return m_percentAplica; }
    void SetPercentAplica(double valor) { m_percentAplica = valor; }
    double GetGanhoAposAplica() const { return m_ganhoAposAplica; }
    void SetGanhoAposAplica(double valor) { m_ganhoAposAplica = valor; }
    double GetImpDevAplica() const { return m_impDevAplica; }
    void SetImpDevAplica(double valor) { m_impDevAplica = valor; }

private:
    int m_mesRecebimento = 0; // 0 in a row made with no month
    // Zero is also the starting value, so an amount of zero does not show whether it was ever set.
    double m_recebido = 0;
    double m_percentDiferimento = 0;
    double m_ganhoCapital = 0;
    double m_impostoDevido = 0;
    double m_impostoAposComp = 0;
    double m_impostoRendaFonte = 0;
    double m_impostoPago = 0;
    double m_aplicado = 0;
    double m_percentAplica = 0;
    double m_ganhoAposAplica = 0;
    double m_impDevAplica = 0;
};

} // namespace zirk
