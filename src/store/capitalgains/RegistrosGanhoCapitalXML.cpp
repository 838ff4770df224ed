/*
 * Gives the attribute tables of the five kinds of sub-record that belong to an asset: the monthly
 * rows, the renovations and reductions of real estate, and the cost sheet and acquisition costs of
 * shares. Each entry ties an attribute name to a getter and a setter, so one table can drive both
 * writing and reading. Each method builds its table at the first call and afterwards returns that
 * same constant object.
 */
#include "store/capitalgains/RegistrosGanhoCapitalXML.h"

namespace zirk {

const CamposXML<CalculoPrazoGanhoCapital> &CalculoPrazoGanhoCapitalXML::Campos()
{
    using C = CampoXML<CalculoPrazoGanhoCapital>;
    using R = CalculoPrazoGanhoCapital;
    // ImpostoRendaFonte and ImpostoAposComp have a second use: when an asset's element lacks one
    // of these attributes, FabricaBemGanhoCapital sums it over the asset's rows. With 10.00 in two
    // months and zero in the others, the asset gets 20.00. A row that loses either value here
    // therefore also lowers that total.
    static const CamposXML<R> campos {
        C::Inteiro("MesRecebimento", &R::GetMesRecebimento, &R::SetMesRecebimento),
        C::Real("Recebido", &R::GetRecebido, &R::SetRecebido),
        C::Real("PercentDiferimento", &R::GetPercentDiferimento, &R::SetPercentDiferimento),
        C::Real("GanhoCapital", &R::GetGanhoCapital, &R::SetGanhoCapital),
        C::Real("ImpostoDevido", &R::GetImpostoDevido, &R::SetImpostoDevido),
        C::Real("ImpostoRendaFonte", &R::GetImpostoRendaFonte, &R::SetImpostoRendaFonte),
        C::Real("ImpostoAposComp", &R::GetImpostoAposComp, &R::SetImpostoAposComp),
        C::Real("ImpostoPago", &R::GetImpostoPago, &R::SetImpostoPago),
        C::Real("Aplicado", &R::GetAplicado, &R::SetAplicado),
        C::Real("PercentAplica", &R::GetPercentAplica, &R::SetPercentAplica),
        C::Real("GanhoAposAplica", &R::GetGanhoAposAplica, &R::SetGanhoAposAplica),
        C::Real("ImpDevAplica", &R::GetImpDevAplica, &R::SetImpDevAplica),
    };
    return campos;
}

const CamposXML<ReformaImovelGanhoCapital> &ReformaImovelGanhoCapitalXML::Campos()
{
    using C = CampoXML<ReformaImovelGanhoCapital>;
    using R = ReformaImovelGanhoCapital;
    // Ano and Mes are Texto fields, while the instalment, coefficient and percentages are Real; a
    // field's kind has to fit the types of its getter and setter.
    static const CamposXML<R> campos {
        C::Texto("Ano", &R::GetAno, &R::SetAno),
        C::Texto("Mes", &R::GetMes, &R::SetMes),
        C::Real("Parcela", &R::GetParcela, &R::SetParcela),
        C::Real("CoeficienteCusto", &R::GetCoeficienteCusto, &R::SetCoeficienteCusto),
        C::Real("PercentualReducaoParcela", &R::GetPercentualReducaoParcela, &R::SetPercentualReducaoParcela),
        C::Real("PercentualReducaoFinal", &R::GetPercentualReducaoFinal, &R::SetPercentualReducaoFinal),
    };
    return campos;
}

const CamposXML<ReducaoImovelGanhoCapital> &ReducaoImovelGanhoCapitalXML::Campos()
{
    using C = CampoXML<ReducaoImovelGanhoCapital>;
    using R = ReducaoImovelGanhoCapital;
    // Ano, Parcela and CoeficienteCusto also appear in the renovation table, but the accessors
    // here belong to this record's own class, and this record has no Mes.
    static const CamposXML<R> campos {
        C::Real("PercentualReducao", &R::GetPercentualReducao, &R::SetPercentualReducao),
        C::Real("Reducao", &R::GetReducao, &R::SetReducao),
        C::Texto("Ano", &R::GetAno, &R::SetAno),
        C::Real("Parcela", &R::GetParcela, &R::SetParcela),
        C::Real("CoeficienteCusto", &R::GetCoeficienteCusto, &R::SetCoeficienteCusto),
        C::Real("PassivelReducao", &R::GetPassivelReducao, &R::SetPassivelReducao),
    };
    return campos;
}

const CamposXML<PlanilhaApuracaoCusto> &PlanilhaApuracaoCustoXML::Campos()
{
    using C = CampoXML<PlanilhaApuracaoCusto>;
    using R = PlanilhaApuracaoCusto;
    // Quantities are Real here, while QuantidadeAlienada in the last table is Inteiro. Balances
    // are stored columns, not worked out from entries and exits by this table. Take care to pair
    // each getter with its own setter: CustoEntrada and CustoSaida are both Real, so a mix-up
    // between them could compile and move a value to the wrong column on reading.
    static const CamposXML<R> campos {
        C::Inteiro("NumeroItem", &R::GetNumeroItem, &R::SetNumeroItem),
        C::Inteiro("CodigoEspecie", &R::GetCodigoEspecie, &R::SetCodigoEspecie),
        C::Data("DataAquisicao", &R::GetDataAquisicao, &R::SetDataAquisicao),
        C::Inteiro("CodigoHistorico", &R::GetCodigoHistorico, &R::SetCodigoHistorico),
        C::Real("QuantidadeEntrada", &R::GetQuantidadeEntrada, &R::SetQuantidadeEntrada),
        C::Real("CustoEntrada", &R::GetCustoEntrada, &R::SetCustoEntrada),
        C::Real("CoeficienteCusto", &R::GetCoeficienteCusto, &R::SetCoeficienteCusto),
        C::Real("CustoAtualizado", &R::GetCustoAtualizado, &R::SetCustoAtualizado),
        C::Real("QuantidadeSaida", &R::GetQuantidadeSaida, &R::SetQuantidadeSaida),
        C::Real("CustoSaida", &R::GetCustoSaida, &R::SetCustoSaida),
        C::Real("QuantidadeSaldo", &R::GetQuantidadeSaldo, &R::SetQuantidadeSaldo),
        C::Real("Saldo", &R::GetSaldo, &R::SetSaldo),
        C::Real("SaldoCustoMedioPonderado", &R::GetSaldoCustoMedioPonderado, &R::SetSaldoCustoMedioPonderado),
    };
    return campos;
}

// QuantidadeAlienada, a whole number, reads and writes as the plain decimal it is; ValorPonderado
// keeps its extended precision in memory and goes to the document with the store's fifteen digits.
const CamposXML<CustoAquisicaoParticipacaoSocietaria> &CustoAquisicaoParticipacaoSocietariaXML::Campos()
{
    using C = CampoXML<CustoAquisicaoParticipacaoSocietaria>;
    using R = CustoAquisicaoParticipacaoSocietaria;
    // ValorPonderado uses the same Real kind as ValorCusto, so a value read back can differ from
    // the one held in memory beyond the fifteenth digit.
    static const CamposXML<R> campos {
        C::Inteiro("CodigoEspecie", &R::GetCodigoEspecie, &R::SetCodigoEspecie),
        C::Texto("DescricaoEspecie", &R::GetDescricaoEspecie, &R::SetDescricaoEspecie),
        C::Inteiro("QuantidadeAlienada", &R::GetQuantidadeAlienada, &R::SetQuantidadeAlienada),
        C::Real("ValorPonderado", &R::GetValorPonderado, &R::SetValorPonderado),
        C::Real("ValorCusto", &R::GetValorCusto, &R::SetValorCusto),
    };
    return campos;
}

} // namespace zirk
