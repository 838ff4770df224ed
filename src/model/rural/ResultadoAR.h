#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/common/Pendencia.h"

#include <string>

namespace zirk {

class CadastroReceitasDespesasAR;
class CadastroReceitasDespesasExteriorAR;

// The result of the rural activity of one set (`Pais`): what the declarant types on the result sheet,
// and the lines of the computation, each worked out afresh on every call from the revenue registries.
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

    // Where the computations read the months (Brasil) and the countries (Exterior); not owned.
    void SetCadastroReceitasDespesasAR(CadastroReceitasDespesasAR *cadastro) { m_receitasBrasil = cadastro; }
    void SetCadastroReceitasDespesasExteriorAR(CadastroReceitasDespesasExteriorAR *cadastro)
    {
        m_receitasExterior = cadastro;
    }

    // The lines of the result, in the order of the sheet. Only Resultado I of the set Exterior and the
    // arbitration of the set Brasil are cut to cents.
    double CalcularReceitaTotal(const IdDeclaracao &id, bool exterior) const;
    double CalcularDespesaTotal(const IdDeclaracao &id, bool exterior) const;
    double CalcularResultadoIDolar(const IdDeclaracao &id) const;
    double CalcularResultadoI(const IdDeclaracao &id, bool exterior) const;
    double CalcularResultadoAposCompensacao(const IdDeclaracao &id, bool exterior) const;
    double CalcularOpcaoArbitramento(const IdDeclaracao &id, bool exterior) const;
    double CalcularResultadoTributavel(const IdDeclaracao &id, bool exterior) const;
    double CalcularPrejuizoACompensar(const IdDeclaracao &id, bool exterior) const;
    double CalcularResultadoNaoTributavel(const IdDeclaracao &id, bool exterior) const;

    void ValidarValor(double valor) const;

    // Appends the pending issues of the typed values, as item 0 of the sheet.
    void Validar(ListaPendencias &pendencias) const;

private:
    CadastroReceitasDespesasAR &ReceitasBrasil() const;
    CadastroReceitasDespesasExteriorAR &ReceitasExterior() const;

    double m_prejuizoExercicioAnterior = 0;
    double m_receitaRecebidaAnoAtualVendaEntregaFutura = 0;
    double m_valorAdiantamentoAteAnoAnterior = 0;
    double m_opcaoArbitramento = 0;
    CadastroReceitasDespesasAR *m_receitasBrasil = nullptr;
    CadastroReceitasDespesasExteriorAR *m_receitasExterior = nullptr;
    std::string m_pais;
};

} // namespace zirk
