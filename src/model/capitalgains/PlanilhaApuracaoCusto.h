/*
 * Holds the values of one worksheet line as they are given, with plain getters and setters.
 * Nothing is calculated, rounded or checked here, so the entry, exit and balance figures agree
 * only if whoever fills the line makes them agree.
 */
#pragma once

#include "base/text/DataHora.h"

namespace zirk {

// One line of the cost worksheet of shares or quotas sold; only the capital-gains document
// carries these lines.
class PlanilhaApuracaoCusto
{
public:
    // ColecaoRegistrosGanhoCapital keeps lines in the order it receives them and does not read
    // this number, so changing it does not move the line.
    int GetNumeroItem() const { return m_numeroItem; }
    void SetNumeroItem(int valor) { m_numeroItem = valor; }
    int GetCodigoEspecie() const { return m_codigoEspecie; }
    void SetCodigoEspecie(int valor) { m_codigoEspecie = valor; }
    TDateTime GetDataAquisicao() const { return m_dataAquisicao; }
    void SetDataAquisicao(TDateTime valor) { m_dataAquisicao = valor; }
    int GetCodigoHistorico() const { return m_codigoHistorico; }
    void SetCodigoHistorico(int valor) { m_codigoHistorico = valor; }
    double GetQuantidadeEntrada() const { return m_quantidadeEntrada; }
    void SetQuantidadeEntrada(double valor) { m_quantidadeEntrada = valor; }
    double GetCustoEntrada() const { return m_custoEntrada; }
    void SetCustoEntrada(double valor) { m_custoEntrada = valor; }
    double GetCoeficienteCusto() const { return m_coeficienteCusto; }
    void SetCoeficienteCusto(double valor) { m_coeficienteCusto = valor; }
    // Stored on its own, not derived: a new entry cost or coefficient leaves this value as it was
    // until it is set too.
    double GetCustoAtualizado() const { return m_custoAtualizado; }
    void SetCustoAtualizado(double valor) { m_custoAtualizado = valor; }
    double GetQuantidadeSaida() const { return m_quantidadeSaida; }
    void SetQuantidadeSaida(double valor) { m_quantidadeSaida = valor; }
    double GetCustoSaida() const { return m_custoSaida; }
    void SetCustoSaida(double valor) { m_custoSaida = valor; }
    // Quantities are doubles here, so a fraction such as 10.5 is kept, unlike the int quantity of
    // CustoAquisicaoParticipacaoSocietaria.
    double GetQuantidadeSaldo() const { return m_quantidadeSaldo; }
    void SetQuantidadeSaldo(double valor) { m_quantidadeSaldo = valor; }
    double GetSaldo() const { return m_saldo; }
    void SetSaldo(double valor) { m_saldo = valor; }
    double GetSaldoCustoMedioPonderado() const { return m_saldoCustoMedioPonderado; }
    void SetSaldoCustoMedioPonderado(double valor) { m_saldoCustoMedioPonderado = valor; }

private:
    int m_numeroItem = 0;
    int m_codigoEspecie = 0;
    // A new line starts with DataVazia, so a reader must expect that value until SetDataAquisicao
    // is called.
    TDateTime m_dataAquisicao = DataVazia;
    int m_codigoHistorico = 0;
    double m_quantidadeEntrada = 0;
    double m_custoEntrada = 0;
    double m_coeficienteCusto = 0;
    double m_custoAtualizado = 0;
    double m_quantidadeSaida = 0;
    double m_custoSaida = 0;
    double m_quantidadeSaldo = 0;
    double m_saldo = 0;
    double m_saldoCustoMedioPonderado = 0;
};

} // namespace zirk
