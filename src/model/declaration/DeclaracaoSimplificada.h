#pragma once

#include "model/declaration/Declaracao.h"

namespace zirk {

// The declaration under the simplified model: a flat discount of 20 % of the taxable income, up to a
// cap, in place of the legal deductions. The other incomes and the tax paid are the totals typed on
// the two sheets of the single RendImpostoPago record; the demonstratives' results arrive through
// the transport lines.
class DeclaracaoSimplificada : public Declaracao
{
public:
    static constexpr double PercentualDesconto = 0.2;
    static constexpr double LimiteDesconto = 11167.20;

    explicit DeclaracaoSimplificada(IdDeclaracao *id);

    DeclaracaoSimplificada *Simplificada() override { return this; }

    // ---- what the model decides
    bool VerificarObrigatoriedade() override;
    void VerificarPendencias(ListaPendencias &pendencias) override;
    double CalcularTotalRendimentosTributaveis() override;
    double CalcularImpostoRetidoFonte() override;
    double CalcularTotalIRFonteLei11033() override;
    // The simplified discount.
    double CalcularTotalDeducoes() override;
    // The discount on that taxable income: 20 % cut to cents, up to the cap.
    static double DescontoSimplificado(double rendimentos);
    double CalcularTotalRendimentosIsentos() override;
    double CalcularTotalRendimentosExclusivos() override;
    // The discount is a share of the taxable income it is taken from: that income is summed once.
    double CalcularBaseCalculo() override;
    double CalcularImpostoDevido() override;
    double CalcularTotalImpostoPago() override;

    // ---- incomes and tax typed as totals
    double CalcularRendTribPF();
    // 0 when the declaration's files cannot be opened.
    double CalcularCarneLeao();
    double ObterImpRendFonteLei();
    double ObterIsentosTitular();
    double ObterIsentosDependentes();
    double ObterExclusivosTitular();
    double ObterExclusivosDependentes();
    double ObterIsentosTitularComTransporte()
    {
        return ObterIsentosTitular() + CalcularTotalIsentosTransporte();
    }
    double ObterExclusivosTitularComTransporte()
    {
        return CalcularTotalExclusivosTransporte() + ObterExclusivosTitular();
    }

    // ---- the transport lines: the demonstratives' results
    double ObterResultadoTributavelAR() { return CalcularResultadoTributavelARPositivo(); }
    double ObterIsentoGanhosCapital();
    double ObterExclusivoGanhosCapital();
    double CalcularTotalIsentosTransporte();
    double CalcularTotalExclusivosTransporte();

protected:
    Modelo ModeloDaDeclaracao() const override { return Modelo::Simplificada; }

private:
    const RendImpostoPago &Registro();
};

} // namespace zirk
