#pragma once

#include "model/common/Pendencia.h"

namespace zirk {

class CadastroTabelas;

// The rural activity of the year in one country of the set Exterior: revenue and expenses in the
// country's currency, and the result converted to US dollars as the declarant typed it.
class ReceitaDespesaExteriorAR
{
public:
    static constexpr const char *Ficha = "Receitas e Despesas - Exterior";

    int GetCodigoPais() const { return m_codigoPais; }
    void SetCodigoPais(int valor) { m_codigoPais = valor; }
    double GetReceitaBrutaTotal() const { return m_receitaBrutaTotal; }
    void SetReceitaBrutaTotal(double valor) { m_receitaBrutaTotal = valor; }
    double GetDespesaCusteioInvestimento() const { return m_despesaCusteioInvestimento; }
    void SetDespesaCusteioInvestimento(double valor) { m_despesaCusteioInvestimento = valor; }
    double GetResultadoDolar() const { return m_resultadoDolar; }
    void SetResultadoDolar(double valor) { m_resultadoDolar = valor; }
    // "Resultado I" in the country's currency.
    double GetResultadoIOriginal() const { return m_receitaBrutaTotal - m_despesaCusteioInvestimento; }

    // The code, filled with zeros to three digits, in the table of countries.
    void ValidarCodigoPais(int codigoPais, const CadastroTabelas &tabelas) const;
    void ValidarValor(double valor) const;
    // A loss abroad is a negative result: any sign, within the size of the field and to the cent.
    void ValidarResultadoDolar(double valor) const;

    void Validar(ListaPendencias &pendencias, int item, const CadastroTabelas &tabelas) const;

private:
    int m_codigoPais = 0;
    double m_receitaBrutaTotal = 0;
    double m_despesaCusteioInvestimento = 0;
    double m_resultadoDolar = 0;
};

} // namespace zirk
