/*
 * Binds the columns of the foreign-currency records to the model objects that hold their values.
 * Each function returns one table for one model type, and each entry of a table joins a column
 * name and a value kind (text, date, boolean, integer, amount or decimal) to the getter and setter
 * of one property, so a single table can serve both directions, from object to record and back.
 * The tables hold no declaration data: they name member functions, and the object is supplied by
 * whoever walks the table. The functions are independent and need no order of calls.
 */
#include "textformat/foreigncurrency/CamposVCTXT.h"

#include "model/foreigncurrency/Especie.h"
#include "model/foreigncurrency/VariacaoCambialMEstrangeira.h"
#include "model/foreigncurrency/VariacaoCambialMista.h"
#include "model/foreigncurrency/VariacaoCambialReais.h"

namespace zirk {

// Describes the sale of an asset apart from its amounts: the buyer, the asset, the operation, its
// two dates and whether it is paid in instalments. It names no currency, unlike the assessment
// tables, whose amount columns end in _BR or _US.
const CamposTXT<IdentificacaoVC> &CamposVCTXT::Identificacao()
{
    using C = CampoTXT<IdentificacaoVC>;
    using I = IdentificacaoVC;
    // Built on the first call and kept until the program ends; the language makes that first
    // construction safe between threads. The later calls of this function, as of the others here,
    // give back the same object.
    static const CamposTXT<I> campos {
        C::Texto("NM_ADQUIR", &I::GetNomeAdquirente, &I::SetNomeAdquirente),
        C::Texto("NR_ADQUIR", &I::GetNumeroAdquirente, &I::SetNumeroAdquirente),
        C::Texto("NM_DESCRICAO", &I::GetDescricaoBem, &I::SetDescricaoBem),
        C::Texto("NM_ENDERECO", &I::GetEnderecoBem, &I::SetEnderecoBem),
        C::Texto("TX_OPER", &I::GetDescricaoOperacao, &I::SetDescricaoOperacao),
        C::Data("DT_AQUIS", &I::GetDataAquisicao, &I::SetDataAquisicao),
        C::Data("DT_ALIEN", &I::GetDataAlienacao, &I::SetDataAlienacao),
        C::Booleano("IN_PRESTACAO", &I::GetIndicadorPrestacao, &I::SetIndicadorPrestacao),
    };
    // The reference stays valid after the return because the table is static. Callers share it,
    // must not free it and cannot change it.
    return campos;
}

// The assessment in reais has two groups of figures: those of the sale itself, and those of the
// adjustment, whose columns carry AJ before the suffix. Both groups are properties of the same
// object, so one pass over the table covers them.
const CamposTXT<ApuracaoVCReal> &CamposVCTXT::ApuracaoReal()
{
    using C = CampoTXT<ApuracaoVCReal>;
    using A = ApuracaoVCReal;
    // Getter and setter must name the same property. Neighbouring properties differ by little, as
    // GetReducaoMP252 (VR_REDUCAOMP252AP_BR) and GetReducaoAjusteMP (VR_REDUCAOMP252AJ_BR), and a
    // crossed pair whose value types agree would still compile, moving an amount to the wrong
    // property when a record is read back.
    static const CamposTXT<A> campos {
        C::Booleano("IN_PARCELA", &A::GetIndUltimaParcela, &A::SetIndUltimaParcela),
        C::Data("DT_ULTPARCELA", &A::GetDataUltimaParcela, &A::SetDataUltimaParcela),
        C::Valor("VR_AQUIS_BR", &A::GetAquisicao, &A::SetAquisicao),
        C::Valor("VR_ALIEN_BR", &A::GetAlienacao, &A::SetAlienacao),
        C::Valor("VR_RECTOTPARCEL_BR", &A::GetTotalRecebidoParcelas, &A::SetTotalRecebidoParcelas),
        C::Valor("VR_CUSTOTPARCEL_BR", &A::GetTotalCustoParcelas, &A::SetTotalCustoParcelas),
        C::Valor("VR_GANHO1_BR", &A::GetGanhoCapital1, &A::SetGanhoCapital1),
        C::Valor("VR_TOTREDUCAO_BR", &A::GetTotalReducao, &A::SetTotalReducao),
        C::Valor("VR_GANHO2_BR", &A::GetGanhoCapital2, &A::SetGanhoCapital2),
        C::Valor("VR_TOTIMPDEV_BR", &A::GetTotalImpostoDevido, &A::SetTotalImpostoDevido),
        C::Valor("VR_TOTIMPPAGO_BR", &A::GetTotalImpostoPago, &A::SetTotalImpostoPago),
        C::Valor("VR_GANHO3AJ_BR", &A::GetGanhoCapital3, &A::SetGanhoCapital3),
        C::Valor("VR_REDUCAOAJ_BR", &A::GetReducaoAjuste, &A::SetReducaoAjuste),
        C::Valor("VR_GANHO4AJ_BR", &A::GetGanhoCapital4, &A::SetGanhoCapital4),
        C::Valor("VR_IMPTOTALAJ_BR", &A::GetImpostoAjuste, &A::SetImpostoAjuste),
        C::Valor("VR_SALDOIMPAJ_BR", &A::GetSaldoImpostoAjuste, &A::SetSaldoImpostoAjuste),
        C::Valor("VR_TOTIMPPGAJ_BR", &A::GetImpostoPagoAjuste, &A::SetImpostoPagoAjuste),
        C::Valor("VR_REDUCAOMP252AP_BR", &A::GetReducaoMP252, &A::SetReducaoMP252),
        C::Valor("VR_REDUCAOAP_BR", &A::GetReducao7713, &A::SetReducao7713),
        C::Valor("VR_COMPEMP252AP_BR", &A::GetCompensacaoMP252, &A::SetCompensacaoMP252),
        C::Valor("VR_COMPEMP252AJ_BR", &A::GetCompensacaoAjusteMP, &A::SetCompensacaoAjusteMP),
        C::Valor("VR_REDUCAOMP252AJ_BR", &A::GetReducaoAjusteMP, &A::SetReducaoAjusteMP),
        C::Valor("VR_GANHO5AJ_BR", &A::GetGanhoCapital5, &A::SetGanhoCapital5),
        C::Valor("VR_GANHO6AJ_BR", &A::GetGanhoCapital6, &A::SetGanhoCapital6),
        C::Booleano("IN_AJUSTEHABILITADA", &A::GetIndFichaAjuste, &A::SetIndFichaAjuste),
    };
    return campos;
}

// One instalment of a sale assessed in reais. The object describes a single row, so a sale with
// three instalments needs three objects taken through this same table.
const CamposTXT<PrazoVC> &CamposVCTXT::PrazoReal()
{
    using C = CampoTXT<PrazoVC>;
    using P = PrazoVC;
    // DT_RECPARC and NR_ORDEM have the same names in the dollar table, while the amounts differ by
    // suffix. The two tables are still not interchangeable, because their member pointers belong
    // to different types.
    static const CamposTXT<P> campos {
        C::Data("DT_RECPARC", &P::GetDataRecebimentoParcela, &P::SetDataRecebimentoParcela),
        C::Inteiro("NR_ORDEM", &P::GetNumeroOrdem, &P::SetNumeroOrdem),
        C::Valor("VR_RECPARC_BR", &P::GetRecebidoParcela, &P::SetRecebidoParcela),
        C::Valor("VR_CUSTPARC_BR", &P::GetCustoParcela, &P::SetCustoParcela),
        C::Valor("VR_GC1PARC_BR", &P::GetGanhoCapital1Parcela, &P::SetGanhoCapital1Parcela),
        C::Valor("VR_REDPARC_BR", &P::GetReducaoParcela, &P::SetReducaoParcela),
        C::Valor("VR_GC2PARC_BR", &P::GetGanhoCapital2Parcela, &P::SetGanhoCapital2Parcela),
        C::Valor("VR_IMPDEVPARC_BR", &P::GetImpostoDevidoParcela, &P::SetImpostoDevidoParcela),
        C::Valor("VR_IMPPAGPARC_BR", &P::GetImpostoPagoParcela, &P::SetImpostoPagoParcela),
        C::Valor("VR_REDUCAOMP252PARC_BR", &P::GetReducaoParcelaMP252, &P::SetReducaoParcelaMP252),
        C::Valor("VR_COMPEMP252PARC_BR", &P::GetCompensacaoParcelaMP252, &P::SetCompensacaoParcelaMP252),
        C::Valor("VR_GC3PARC_BR", &P::GetGanhoCapital3Parcela, &P::SetGanhoCapital3Parcela),
    };
    return campos;
}

// The quotation keeps its four decimals.
const CamposTXT<ApuracaoVCEstrangeira> &CamposVCTXT::ApuracaoEstrangeira()
{
    using C = CampoTXT<ApuracaoVCEstrangeira>;
    using A = ApuracaoVCEstrangeira;
    // The gain numbers do not line up with the table in reais. Here the first gain appears twice,
    // as VR_GANHO1_US and, in reais, as VR_GANHO1REAL_US, with the quotation between them; the
    // total reduction then stands between gains 2 and 3, where the other table has it between
    // gains 1 and 2. Do not copy entries across by number.
    static const CamposTXT<A> campos {
        C::Valor("VR_AQUIS_US", &A::GetAquisicao, &A::SetAquisicao),
        C::Valor("VR_ALIEN_US", &A::GetAlienacao, &A::SetAlienacao),
        C::Valor("VR_RECTOTPARCEL_US", &A::GetTotalRecebidoParcelas, &A::SetTotalRecebidoParcelas),
        C::Valor("VR_CUSTOTPARCEL_US", &A::GetTotalCustoParcelas, &A::SetTotalCustoParcelas),
        C::Valor("VR_GANHO1_US", &A::GetGanhoCapital1, &A::SetGanhoCapital1),
        C::Decimal("VR_COTACAOVISTA_US", &A::GetCotacaoVista, &A::SetCotacaoVista),
        C::Valor("VR_GANHO1REAL_US", &A::GetGanhoCapital1Reais, &A::SetGanhoCapital1Reais),
        C::Valor("VR_GANHO2_US", &A::GetGanhoCapital2, &A::SetGanhoCapital2),
        C::Valor("VR_TOTREDUCAO_US", &A::GetTotalReducao, &A::SetTotalReducao),
        C::Valor("VR_GANHO3_US", &A::GetGanhoCapital3, &A::SetGanhoCapital3),
        C::Valor("VR_TOTIMPDEV_US", &A::GetTotalImpostoDevido, &A::SetTotalImpostoDevido),
        C::Valor("VR_TOTIMPPAGO_US", &A::GetTotalImpostoPago, &A::SetTotalImpostoPago),
        C::Valor("VR_REDUCAO_US", &A::GetReducao7713, &A::SetReducao7713),
        C::Valor("VR_REDUCAOMP252_US", &A::GetReducaoMP252, &A::SetReducaoMP252),
        C::Valor("VR_COMPENSACAOMP252_US", &A::GetCompensacaoMP252, &A::SetCompensacaoMP252),
    };
    return campos;
}

// The instalment counterpart of ApuracaoEstrangeira, with a quotation of its own for each
// instalment, so two instalments of one sale can carry different rates.
const CamposTXT<PrazoVCEstrangeira> &CamposVCTXT::PrazoEstrangeira()
{
    using C = CampoTXT<PrazoVCEstrangeira>;
    using P = PrazoVCEstrangeira;
    // Column and property names part ways here: VR_GC1USPARC_US goes to GanhoCapital1Parcela and
    // VR_GC1BRPARC_US to GanhoCapital1Real, yet VR_GC3PARCREAL_US goes to GanhoCapital3Parcela.
    // VR_REDPARC_US and VR_TOTREDPARC_US are also separate properties, the reduction and the total
    // reduction.
    static const CamposTXT<P> campos {
        C::Data("DT_RECPARC", &P::GetDataRecebimentoParcela, &P::SetDataRecebimentoParcela),
        C::Inteiro("NR_ORDEM", &P::GetNumeroOrdem, &P::SetNumeroOrdem),
        C::Valor("VR_RECPARC_US", &P::GetRecebidoParcela, &P::SetRecebidoParcela),
        C::Valor("VR_CUSTPARC_US", &P::GetCustoParcela, &P::SetCustoParcela),
        C::Valor("VR_GC1USPARC_US", &P::GetGanhoCapital1Parcela, &P::SetGanhoCapital1Parcela),
        C::Decimal("VR_COTACAO_US", &P::GetCotacaoDolar, &P::SetCotacaoDolar),
        C::Valor("VR_GC1BRPARC_US", &P::GetGanhoCapital1Real, &P::SetGanhoCapital1Real),
        C::Valor("VR_REDPARC_US", &P::GetReducaoParcela, &P::SetReducaoParcela),
        C::Valor("VR_GC2PARC_US", &P::GetGanhoCapital2Parcela, &P::SetGanhoCapital2Parcela),
        C::Valor("VR_IMPDEVPARC_US", &P::GetImpostoDevidoParcela, &P::SetImpostoDevidoParcela),
        C::Valor("VR_IMPPAGPARC_US", &P::GetImpostoPagoParcela, &P::SetImpostoPagoParcela),
        C::Valor("VR_TOTREDPARC_US", &P::GetTotalReducaoParcela, &P::SetTotalReducaoParcela),
        C::Valor("VR_REDMP252PARC_US", &P::GetReducaoParcelaMP252, &P::SetReducaoParcelaMP252),
        C::Valor("VR_COMPENSACAOMP252PAR_US", &P::GetCompensacaoParcelaMP252, &P::SetCompensacaoParcelaMP252),
        C::Valor("VR_GC3PARCREAL_US", &P::GetGanhoCapital3Parcela, &P::SetGanhoCapital3Parcela),
    };
    return campos;
}

// A dated row with two taxes due and their consolidated figure. The three amounts are carried as
// the object holds them; nothing is added up here.
const CamposTXT<ImpostoConsolidadoMistoVC> &CamposVCTXT::Consolidado()
{
    using C = CampoTXT<ImpostoConsolidadoMistoVC>;
    using I = ImpostoConsolidadoMistoVC;
    static const CamposTXT<I> campos {
        C::Data("DT_DATA", &I::GetData, &I::SetData),
        C::Valor("VR_IMP_DEVIDO_1", &I::GetImposto1, &I::SetImposto1),
        C::Valor("VR_IMP_DEVIDO_2", &I::GetImposto2, &I::SetImposto2),
        C::Valor("VR_IMP_CONSOLID", &I::GetImpostoConsolidado, &I::SetImpostoConsolidado),
    };
    return campos;
}

// A sale of cash names its own number; the unit cost keeps four decimals.
const CamposTXT<CustoAlienacaoEspecie> &CamposVCTXT::VendaEspecie()
{
    using C = CampoTXT<CustoAlienacaoEspecie>;
    using V = CustoAlienacaoEspecie;
    // The quantity is bound as an amount, not as an integer, despite its NR_ prefix, so the prefix
    // alone does not tell the kind. The date column is DTA_ALIEN, where Identificacao has
    // DT_ALIEN.
    static const CamposTXT<V> campos {
        C::Inteiro("NR_ITEM", &V::GetNumeroItem, &V::SetNumeroItem),
        C::Texto("NM_ADQUIR", &V::GetNomeAdquirente, &V::SetNomeAdquirente),
        C::Texto("NR_ADQUIR", &V::GetAdquirente, &V::SetAdquirente),
        C::Data("DTA_ALIEN", &V::GetDataAlienacao, &V::SetDataAlienacao),
        C::Valor("VR_ALIEN", &V::GetAlienacao, &V::SetAlienacao),
        C::Valor("NR_QUANTIDADE", &V::GetQuantidadeAlienada, &V::SetQuantidadeAlienada),
        C::Decimal("VR_CUSTO", &V::GetCusto, &V::SetCusto),
        C::Valor("VR_CUSTOTOTAQUIS", &V::GetCustoTotal, &V::SetCustoTotal),
        C::Valor("VR_GANHOCAPITAL", &V::GetGanhoCapital, &V::SetGanhoCapital),
    };
    return campos;
}

// The type is written zirk::Especie because inside this member function the plain name Especie
// finds the function itself, which hides the class.
const CamposTXT<zirk::Especie> &CamposVCTXT::Especie()
{
    using C = CampoTXT<zirk::Especie>;
    // VR_GANHOCAPITAL also names a column of VendaEspecie. There it is the gain of one sale, here
    // that of the currency's own object.
    static const CamposTXT<zirk::Especie> campos {
        C::Texto("NM_MOEDA", &zirk::Especie::GetNomeMoeda, &zirk::Especie::SetNomeMoeda),
        C::Valor("VR_GANHOCAPITAL", &zirk::Especie::GetGanhoCapital, &zirk::Especie::SetGanhoCapital),
        C::Valor("VR_IMPOSTO", &zirk::Especie::GetImposto, &zirk::Especie::SetImposto),
    };
    return campos;
}

const CamposTXT<TransportesVariacaoCambial> &CamposVCTXT::Transporte()
{
    using C = CampoTXT<TransportesVariacaoCambial>;
    using T = TransportesVariacaoCambial;
    // Assets have exempt, tax and exclusive figures, cash only the last two, so the entries are
    // not symmetrical.
    static const CamposTXT<T> campos {
        C::Valor("VR_BENSISENTO", &T::GetIsentoBens, &T::SetIsentoBens),
        C::Valor("VR_BENSIMPOSTO", &T::GetImpostoBens, &T::SetImpostoBens),
        C::Valor("VR_BENSEXCLUSIVO", &T::GetExclusivoBens, &T::SetExclusivoBens),
        C::Valor("VR_ESPECIEIMPOSTO", &T::GetImpostoEspecie, &T::SetImpostoEspecie),
        C::Valor("VR_ESPECIEEXCLUSIVO", &T::GetExclusivoEspecie, &T::SetExclusivoEspecie),
    };
    return campos;
}

} // namespace zirk
