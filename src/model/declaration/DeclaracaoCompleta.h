#pragma once

#include "model/declaration/Declaracao.h"
#include "model/kit/Ordenacao.h"

#include <memory>
#include <string>

namespace zirk {

// The declaration under the complete model: the legal deductions one by one, each with its cap, the
// incentive donations and the domestic employer's contribution taken from the tax, and the tax paid
// (withheld, carnê-leão, complementary, abroad, under Lei nº 11.033/2004) set against it.
//
// Every value is computed afresh from the registries at each call; only the three amounts of the
// sheet "Imposto Pago" belong to the object.
class DeclaracaoCompleta : public Declaracao
{
public:
    // The year's caps of the deductions.
    static constexpr double LimiteInstrucao = 2373.84;
    static constexpr double PercentualPrevidenciaPrivada = 0.12;
    static constexpr double PercentualIncentivos = 0.06;
    static constexpr double LimiteContribuicaoPrevidenciaria = 536.00;

    explicit DeclaracaoCompleta(IdDeclaracao *id);

    DeclaracaoCompleta *Completa() override { return this; }

    // ---- what the model decides
    bool VerificarObrigatoriedade() override;
    void VerificarPendencias(ListaPendencias &pendencias) override;
    double CalcularTotalRendimentosTributaveis() override;
    double CalcularImpostoRetidoFonte() override;
    double CalcularTotalIRFonteLei11033() override;
    double CalcularTotalDeducoes() override;
    double CalcularTotalRendimentosIsentos() override;
    double CalcularTotalRendimentosExclusivos() override;
    double CalcularImpostoDevido() override;
    double CalcularRendimentosMenosDeducoes() override;
    double CalcularTotalImpostoPago() override;
    // The domestic employer's contribution the tax is reduced by.
    virtual double CalcularContribuicaoPrevidenciaria();

    // ---- the sheet "Imposto Pago", kept as typed
    double GetImpostoPagoExterior() const { return m_impostoPagoExterior; }
    void SetImpostoPagoExterior(double valor) { m_impostoPagoExterior = valor; }
    double GetImpRendaFonteLei() const { return m_impRendaFonteLei; }
    void SetImpRendaFonteLei(double valor) { m_impRendaFonteLei = valor; }
    double GetImpostoComplementar() const { return m_impostoComplementar; }
    void SetImpostoComplementar(double valor) { m_impostoComplementar = valor; }
    // The running number of the run; not stored.
    int IncrementarNumeroOrdem() { return ++m_numeroOrdem; }

    // The tax due cut to cents, as the delivery file adds the domestic employer's contribution to it.
    double ObterImpostoDevido() { return Cortar(CalcularImpostoDevido()); }

    // ---- the deductions (each registry's total is taken cut to cents, TotalCortado)
    // The official social security of the holder (or of the dependants) on the incomes from legal
    // entities, from persons and from abroad, cut to cents.
    double CalcularPrevidenciaOficial(bool dependentes);
    double CalcularDeducaoPrevidenciaOficial();
    // Education: each dependant, each alimentando and the holder capped apart.
    double CalcularDeducaoInstrucao();
    // Private pension and FAPI together, up to 12 % of the taxable income.
    double CalcularDeducaoPrevidenciaPrivadaFAPI();

    // ---- the incentive donations, up to 6 % of the table's tax
    double ObterTotalIncentivos();
    double CalcularDeducaoIncentivo();
    // The table's tax less the incentives ("Imposto devido I").
    double CalcularImpostoDevidoI();

    // ---- tax paid
    double ObterImpRendaFonteLei() { return Cortar(m_impRendaFonteLei); }
    // The tax paid abroad counts up to the tax that the income from abroad added.
    double CalcularImpostoComRendimentosExterior();
    double CalcularImpostoSemRendimentosExterior();
    double CalcularLimiteImpostoPagoExterior();
    double CalcularImpostoPagoExteriorDedutivel();

    // Distinct dependants (and alimentandos) that education payments were made for.
    int ContarDependentesComInstrucao() { return ContarComInstrucao("03", "04"); }
    int ContarAlimentandosComInstrucao() { return ContarComInstrucao("05", "06"); }

    // ---- the checks of the sheets of this model, each raising EErroZirk
    void ValidarImpostoPagoExterior() const;
    void ValidarImpostoComplementar() const;
    // Tax under Lei nº 11.033/2004 needs a company share or a month of the stock market behind it.
    void ValidarImpRendaFonteLei();
    // The cash book cannot exceed the incomes it is kept for.
    void ValidarLivroCaixa();
    static void ValidarValorImposto(double valor);

protected:
    Modelo ModeloDaDeclaracao() const override { return Modelo::Completa; }
    // The cap of the domestic employer's contribution; the departure model takes it by months.
    double LimitarContribuicaoPrevidenciaria(double limite);

private:
    // The incentive donations up to their share of the tax `imposto`.
    double LimitarIncentivos(double imposto);
    // The taxable income without what came from abroad, for the tax without it.
    double CalcularDeducoesSemRendimentosExterior(double rendimentos);
    int ContarComInstrucao(const char *codigoBrasil, const char *codigoExterior);
    // The validator's message under the field's own prefix.
    static void RelancarComPrefixo(const char *prefixo, double valor);
    bool TemOrigemLei11033();
    void VerificarImpostoPago(ListaPendencias &lista);

    int m_numeroOrdem = 0;
    double m_impostoPagoExterior = 0;
    double m_impRendaFonteLei = 0;
    double m_impostoComplementar = 0;
};

} // namespace zirk
