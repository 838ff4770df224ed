/*
 * Ties the column names of capital-gain records to the getters and setters of the model, with one
 * table for each kind of record. An entry carries both directions, so the same table can fill an
 * object from a record or a record from an object. The tables say nothing of widths or positions:
 * those come from the layouts, and the names on both sides have to agree. Each table is built on
 * the first call and then shared by const reference, so a format that needs more fields has to
 * combine it with its own rather than change it.
 */
#include "textformat/capitalgains/CamposGanhoCapital.h"

namespace zirk {

const CamposTXT<TransportesGanhoCapital> &CamposGanhoCapital::Transporte()
{
    using C = CampoTXT<TransportesGanhoCapital>;
    using T = TransportesGanhoCapital;
    // NR_CPF has no column in LayoutsGanhoCapital::Transporte, which lays out just the five
    // totals; the record around that piece has to supply it, as the frame of TRegistroZirkTXT
    // does.
    static const CamposTXT<T> campos {
        C::Texto("NR_CPF", &T::GetCPFContribuinte, &T::SetCPFContribuinte),
        C::Valor("VR_EXCLUSIVO", &T::GetTotalExclusivo, &T::SetTotalExclusivo),
        C::Valor("VR_PEQUENO", &T::GetTotalPequenoValor, &T::SetTotalPequenoValor),
        C::Valor("VR_UNICOIMOVEL", &T::GetTotalUnicoImovel, &T::SetTotalUnicoImovel),
        C::Valor("VR_REDUCAO", &T::GetTotalReducao, &T::SetTotalReducao),
        C::Valor("VR_IMPOSTOPAGO", &T::GetTotalImpostoPago, &T::SetTotalImpostoPago),
    };
    return campos;
}

const CamposTXT<BemGanhoCapital> &CamposGanhoCapital::Venda()
{
    using C = CampoTXT<BemGanhoCapital>;
    using B = BemGanhoCapital;
    // VR_EXCLUSIVO and VR_IMPOSTOPAGO also appear in Transporte, where they are totals, while here
    // they belong to one asset, so a table must be paired with its own record. NR_CPF is the
    // taxpayer and NR_ADQUIR the buyer; both are bound as text because they are identifiers, whose
    // leading zeros matter.
    static const CamposTXT<B> campos {
        C::Texto("NM_ADQUIR", &B::GetNomeAdquirente, &B::SetNomeAdquirente),
        C::Texto("NR_CPF", &B::GetCPFContribuinte, &B::SetCPFContribuinte),
        C::Texto("NR_ADQUIR", &B::GetCGCCPFAdquirente, &B::SetCGCCPFAdquirente),
        C::Booleano("IN_PRAZO", &B::GetIndAlienacaoPrazo, &B::SetIndAlienacaoPrazo),
        C::Valor("VR_CUSTO", &B::GetCusto, &B::SetCusto),
        C::Valor("VR_GANHODECAPITAL", &B::GetGanhoCapital, &B::SetGanhoCapital),
        C::Valor("VR_IMPOSTODEVIDO", &B::GetImpostoDevido, &B::SetImpostoDevido),
        C::Valor("VR_IMPOSTOPAGO", &B::GetImpostoPago, &B::SetImpostoPago),
        C::Valor("VR_EXCLUSIVO", &B::GetExclusivo, &B::SetExclusivo),
        C::Valor("VR_ISENTO", &B::GetIsento, &B::SetIsento),
        C::Booleano("IN_FICHAIDENT", &B::GetIndFichaIdentif, &B::SetIndFichaIdentif),
        C::Booleano("IN_FICHACALCULO", &B::GetIndFichaCalculo, &B::SetIndFichaCalculo),
        C::Booleano("IN_FICHAPRAZO", &B::GetIndFichaPrazo, &B::SetIndFichaPrazo),
        C::Booleano("IN_FICHAAPURACAO", &B::GetIndFichaApuracao, &B::SetIndFichaApuracao),
    };
    return campos;
}

const CamposTXT<BemImovelGanhoCapital> &CamposGanhoCapital::Imovel()
{
    using C = CampoTXT<BemImovelGanhoCapital>;
    using B = BemImovelGanhoCapital;
    // IN_REFORMA and IN_MP252 are bound as text, unlike the other indicators: LeitorGanhoCapital
    // compares the first with the letter S, so the letter itself has to reach the model.
    // IN_PERCENTUNICO is a boolean, and the same reader uses it to choose where the reductions
    // come from. Both must therefore be read before the property's parts are.
    static const CamposTXT<B> campos {
        C::Valor("FT_REDUCMP60", &B::GetFatorReducao60, &B::SetFatorReducao60),
        C::Valor("VR_REDUCMP60", &B::GetValorReducao60, &B::SetValorReducao60),
        C::Valor("VR_RESULTREDMP60", &B::GetValorResultadoAposReduc60, &B::SetValorResultadoAposReduc60),
        C::Valor("FT_REDUCMP35", &B::GetFatorReducao35, &B::SetFatorReducao35),
        C::Valor("VR_REDUCMP35", &B::GetValorReducao35, &B::SetValorReducao35),
        C::Valor("VR_RESULTREDMP35", &B::GetValorResultadoAposReduc35, &B::SetValorResultadoAposReduc35),
        C::Valor("VR_APLICA", &B::GetValorAplicado, &B::SetValorAplicado),
        C::Valor("PC_APLICA", &B::GetPercentualAplicado, &B::SetPercentualAplicado),
        C::Valor("VR_GANHOAPOSAPLICA", &B::GetValorGanhoAposValorAplicado,
                 &B::SetValorGanhoAposValorAplicado),
        C::Valor("VR_IMPDEVAPLICA", &B::GetValorImpostoDevidoAposReAplicado,
                 &B::SetValorImpostoDevidoAposReAplicado),
        C::Texto("NM_LOGRA", &B::GetEnderecoLogradouro, &B::SetEnderecoLogradouro),
        C::Texto("NR_NUMERO", &B::GetEnderecoNumero, &B::SetEnderecoNumero),
        C::Texto("NM_COMPLEM", &B::GetEnderecoComplemento, &B::SetEnderecoComplemento),
        C::Texto("NM_BAIRRO", &B::GetEnderecoBairro, &B::SetEnderecoBairro),
        C::Texto("NR_CEP", &B::GetEnderecoCEP, &B::SetEnderecoCEP),
        C::Texto("NM_MUNICIP", &B::GetEnderecoMunicipio, &B::SetEnderecoMunicipio),
        C::Texto("SG_UF", &B::GetEnderecoUF, &B::SetEnderecoUF),
        C::Booleano("IN_FICHAREDUCAO", &B::GetIndFichaReducao, &B::SetIndFichaReducao),
        C::Texto("IN_REFORMA", &B::GetIndReforma, &B::SetIndReforma),
        C::Texto("IN_MP252", &B::GetIndMP252, &B::SetIndMP252),
        C::Booleano("IN_PERCENTUNICO", &B::GetIndReducaoUnica, &B::SetIndReducaoUnica),
    };
    return campos;
}

const CamposTXT<ReformaImovelGanhoCapital> &CamposGanhoCapital::Reforma()
{
    using C = CampoTXT<ReformaImovelGanhoCapital>;
    using R = ReformaImovelGanhoCapital;
    // The entries are matched by name, so their order need not follow the columns: ParcelaReforma
    // starts with VR_PARCELA and ends with PC_REDUC. The three percentages are easily confused:
    // PC_PARC is the cost coefficient, PC_RED_PAR the reduction of the instalment and PC_REDUC the
    // final reduction. The year and month are not in that layout piece and need columns from the
    // record around it.
    static const CamposTXT<R> campos {
        C::Valor("PC_REDUC", &R::GetPercentualReducaoFinal, &R::SetPercentualReducaoFinal),
        C::Valor("PC_RED_PAR", &R::GetPercentualReducaoParcela, &R::SetPercentualReducaoParcela),
        C::Valor("VR_PARCELA", &R::GetParcela, &R::SetParcela),
        C::Texto("NR_ANO", &R::GetAno, &R::SetAno),
        C::Texto("NR_MES", &R::GetMes, &R::SetMes),
        C::Valor("PC_PARC", &R::GetCoeficienteCusto, &R::SetCoeficienteCusto),
    };
    return campos;
}

const CamposTXT<CalculoPrazoGanhoCapital> &CamposGanhoCapital::Prazo()
{
    using C = CampoTXT<CalculoPrazoGanhoCapital>;
    using P = CalculoPrazoGanhoCapital;
    // The month's number is not bound here, yet LeitorGanhoCapital files each month under it, so
    // the table handed to that reader has to add it. VR_IMPPAGO is in neither MesAPrazo nor
    // Reaplicacao and needs a column of its own in the record.
    static const CamposTXT<P> campos {
        C::Valor("VR_RECEB", &P::GetRecebido, &P::SetRecebido),
        C::Valor("PC_DIFER", &P::GetPercentDiferimento, &P::SetPercentDiferimento),
        C::Valor("VR_GANHO", &P::GetGanhoCapital, &P::SetGanhoCapital),
        C::Valor("VR_IMPDEV", &P::GetImpostoDevido, &P::SetImpostoDevido),
        C::Valor("VR_IMP_RENDA_FONTE", &P::GetImpostoRendaFonte, &P::SetImpostoRendaFonte),
        C::Valor("VR_APLICA", &P::GetAplicado, &P::SetAplicado),
        C::Valor("PC_APLICA", &P::GetPercentAplica, &P::SetPercentAplica),
        C::Valor("VR_GANHOAPOSAPLICA", &P::GetGanhoAposAplica, &P::SetGanhoAposAplica),
        C::Valor("VR_IMPDEVAPLICA", &P::GetImpDevAplica, &P::SetImpDevAplica),
        C::Valor("VR_IMPPAGO", &P::GetImpostoPago, &P::SetImpostoPago),
    };
    return campos;
}

const CamposTXT<CustoAquisicaoParticipacaoSocietaria> &CamposGanhoCapital::Custo()
{
    using C = CampoTXT<CustoAquisicaoParticipacaoSocietaria>;
    using K = CustoAquisicaoParticipacaoSocietaria;
    // VR_PONDER uses Decimal because its column is N13,4, while the N13,2 cost uses Valor: a
    // weighted cost of 1.2345 needs all four places. The binding and the column have to change
    // together. CD_ESPECIE comes from outside the CustoDaEspecie piece.
    static const CamposTXT<K> campos {
        C::Inteiro("CD_ESPECIE", &K::GetCodigoEspecie, &K::SetCodigoEspecie),
        C::Inteiro("QT_ALIEN", &K::GetQuantidadeAlienada, &K::SetQuantidadeAlienada),
        C::Decimal("VR_PONDER", &K::GetValorPonderado, &K::SetValorPonderado),
        C::Valor("VR_CUSTO", &K::GetValorCusto, &K::SetValorCusto),
    };
    return campos;
}

} // namespace zirk
