#pragma once

#include "model/common/Pendencia.h"

namespace zirk {

// One month of the investment-fund worksheet ("Operações Fundos"). The sheet fills every value, the
// base and the tax included; the model only keeps them and adds the columns over the year. The
// names ResutadoLiqMes and ResutadoNegMesAnt are spelled as the stored attributes are.
class RendaVariavelPlanilha
{
public:
    explicit RendaVariavelPlanilha(int mes)
        : m_mes(mes)
    {
    }

    int GetMes() const { return m_mes; }
    void SetMes(int valor) { m_mes = valor; }
    double GetResutadoLiqMes() const { return m_resutadoLiqMes; }
    void SetResutadoLiqMes(double valor) { m_resutadoLiqMes = valor; }
    double GetResutadoNegMesAnt() const { return m_resutadoNegMesAnt; }
    void SetResutadoNegMesAnt(double valor) { m_resutadoNegMesAnt = valor; }
    double GetBaseCalculoImposto() const { return m_baseCalculoImposto; }
    void SetBaseCalculoImposto(double valor) { m_baseCalculoImposto = valor; }
    double GetPrejuizoCompensar() const { return m_prejuizoCompensar; }
    void SetPrejuizoCompensar(double valor) { m_prejuizoCompensar = valor; }
    // A fraction: the sheet stores 0.2 for 20 %.
    double GetAliquotaImposto() const { return m_aliquotaImposto; }
    void SetAliquotaImposto(double valor) { m_aliquotaImposto = valor; }
    double GetImpostoDevido() const { return m_impostoDevido; }
    void SetImpostoDevido(double valor) { m_impostoDevido = valor; }
    double GetImpostoPago() const { return m_impostoPago; }
    void SetImpostoPago(double valor) { m_impostoPago = valor; }

    // The worksheet has no checks of its own: nothing is ever appended.
    void Validar(ListaPendencias &, int) const { }

    // The net result, the loss to compensate or the tax paid is filled; the other values are
    // derived by the sheet and do not count.
    bool TemValores() const
    {
        return m_resutadoLiqMes != 0 || m_prejuizoCompensar != 0 || m_impostoPago != 0;
    }
    // Any of the seven values is filled, the rate included.
    bool TemAlgumValor() const;

private:
    int m_mes;
    double m_resutadoLiqMes = 0;
    double m_resutadoNegMesAnt = 0;
    double m_baseCalculoImposto = 0;
    double m_prejuizoCompensar = 0;
    double m_aliquotaImposto = 0;
    double m_impostoDevido = 0;
    double m_impostoPago = 0;
};

} // namespace zirk
