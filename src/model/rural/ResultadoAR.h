#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/common/Pendencia.h"

#include <string>

namespace zirk {

// The result of the rural activity of one set (`Pais`): what the declarant types on the result sheet.
// The lines of the computation, which read the revenue of the set, are its registry's
// (CadastroResultadoAR).
class ResultadoAR
{
public:
    static constexpr const char *Ficha = "Apuração do Resultado";
    // Reais per US dollar at which the result abroad is converted.
    static constexpr double CotacaoDolar = 2.1372;
    // Share of the gross revenue that the set Brasil may take as its result instead.
    static constexpr double PercentualArbitramento = 0.2;

    double GetPrejuizoExercicioAnterior() const { return m_prejuizoExercicioAnterior; }
    void SetPrejuizoExercicioAnterior(double valor) { m_prejuizoExercicioAnterior = valor; }
    double GetReceitaRecebidaAnoAtualVendaEntregaFutura() const
    {
        return m_receitaRecebidaAnoAtualVendaEntregaFutura;
    }
    void SetReceitaRecebidaAnoAtualVendaEntregaFutura(double valor)
    {
        m_receitaRecebidaAnoAtualVendaEntregaFutura = valor;
    }
    double GetValorAdiantamentoAteAnoAnterior() const { return m_valorAdiantamentoAteAnoAnterior; }
    void SetValorAdiantamentoAteAnoAnterior(double valor) { m_valorAdiantamentoAteAnoAnterior = valor; }
    // Used by the set Exterior only: the set Brasil works out its own.
    double GetOpcaoArbitramento() const { return m_opcaoArbitramento; }
    void SetOpcaoArbitramento(double valor) { m_opcaoArbitramento = valor; }
    const std::string &GetPais() const { return m_pais; }
    void SetPais(const std::string &valor) { m_pais = valor; }

    void ValidarValor(double valor) const;

    // Appends the pending issues of the typed values, as item 0 of the sheet.
    void Validar(ListaPendencias &pendencias) const;

private:
    double m_prejuizoExercicioAnterior = 0;
    double m_receitaRecebidaAnoAtualVendaEntregaFutura = 0;
    double m_valorAdiantamentoAteAnoAnterior = 0;
    double m_opcaoArbitramento = 0;
    std::string m_pais;
};

} // namespace zirk
