/*
 * Describes the parts of the document that are single flat elements, and names the factories made
 * from these descriptions. Each struct gives the model class, the element name and the attribute
 * table; FabricaPorCampos turns it into a factory for one element and FabricaColecao into one for
 * a list of them. The aliases at the end are what the item factories and the repository use, so
 * the templates are named in one place. ListaDe links the model's collections to the list writers.
 */
#pragma once

#include "model/foreigncurrency/CustoAlienacaoEspecie.h"
#include "model/foreigncurrency/IdentificacaoVC.h"
#include "model/foreigncurrency/ImpostoConsolidadoMistoVC.h"
#include "model/foreigncurrency/PrazoVCEstrangeira.h"
#include "model/foreigncurrency/TransportesVariacaoCambial.h"
#include "store/kit/FabricaColecao.h"

namespace zirk {

// The flat parts of the foreign-currency document: each is one element whose attributes are its
// fields. The values are written as received, so no part ever counts as blank.
struct ParteVariacaoCambialXML
{
    // Inherited by each part below, and read at compile time by the factory templates through the
    // struct they are given. A new part that leaves out this base has to declare the flag itself.
    static constexpr bool SemBranco = true;
};

// The identification is a single child and not a list entry, so its Elemento serves the writing
// and the lookup alike in the factory of the items.
struct IdentificacaoVCXML : ParteVariacaoCambialXML
{
    using Item = IdentificacaoVC;
    static constexpr const char *Elemento = "IdentificacaoVC";

    static const CamposXML<IdentificacaoVC> &Campos()
    {
        using C = CampoXML<IdentificacaoVC>;
        using I = IdentificacaoVC;
        // The position in this list is the position of the attribute in the element, so a new
        // attribute put in the middle moves those after it. Campos returns a reference to this one
        // table, which is never changed after it is built.
        static const CamposXML<IdentificacaoVC> campos {
            C::Texto("NomeAdquirente", &I::GetNomeAdquirente, &I::SetNomeAdquirente),
            C::Texto("NumeroAdquirente", &I::GetNumeroAdquirente, &I::SetNumeroAdquirente),
            C::Texto("DescricaoBem", &I::GetDescricaoBem, &I::SetDescricaoBem),
            C::Texto("EnderecoBem", &I::GetEnderecoBem, &I::SetEnderecoBem),
            C::Texto("DescricaoOperacao", &I::GetDescricaoOperacao, &I::SetDescricaoOperacao),
            C::Data("DataAquisicao", &I::GetDataAquisicao, &I::SetDataAquisicao),
            C::Data("DataAlienacao", &I::GetDataAlienacao, &I::SetDataAlienacao),
            C::Logico("IndicadorPrestacao", &I::GetIndicadorPrestacao, &I::SetIndicadorPrestacao),
        };
        return campos;
    }
};

// The attributes of an instalment, for the instalments in reais and those in foreign currency.
template<class P> CamposXML<P> CamposPrazoVC()
{
    using C = CampoXML<P>;
    // The accessors are those of PrazoVC, so P is PrazoVC or derives from it. The list holds
    // twelve attributes: a date, an order number and ten amounts.
    return {
        C::Data("DataRecebimentoParcela", &PrazoVC::GetDataRecebimentoParcela,
                &PrazoVC::SetDataRecebimentoParcela),
        C::Inteiro("NumeroOrdem", &PrazoVC::GetNumeroOrdem, &PrazoVC::SetNumeroOrdem),
        C::Real("RecebidoParcela", &PrazoVC::GetRecebidoParcela, &PrazoVC::SetRecebidoParcela),
        C::Real("CustoParcela", &PrazoVC::GetCustoParcela, &PrazoVC::SetCustoParcela),
        C::Real("GanhoCapital1Parcela", &PrazoVC::GetGanhoCapital1Parcela, &PrazoVC::SetGanhoCapital1Parcela),
        C::Real("ReducaoParcela", &PrazoVC::GetReducaoParcela, &PrazoVC::SetReducaoParcela),
        C::Real("GanhoCapital2Parcela", &PrazoVC::GetGanhoCapital2Parcela, &PrazoVC::SetGanhoCapital2Parcela),
        C::Real("ImpostoDevidoParcela", &PrazoVC::GetImpostoDevidoParcela, &PrazoVC::SetImpostoDevidoParcela),
        C::Real("ImpostoPagoParcela", &PrazoVC::GetImpostoPagoParcela, &PrazoVC::SetImpostoPagoParcela),
        C::Real("ReducaoParcelaMP252", &PrazoVC::GetReducaoParcelaMP252, &PrazoVC::SetReducaoParcelaMP252),
        C::Real("CompensacaoParcelaMP252", &PrazoVC::GetCompensacaoParcelaMP252,
                &PrazoVC::SetCompensacaoParcelaMP252),
        C::Real("GanhoCapital3Parcela", &PrazoVC::GetGanhoCapital3Parcela, &PrazoVC::SetGanhoCapital3Parcela),
    };
}

// Instalment in reais. The shared attributes are its whole table, so it adds none.
struct PrazoVCXML : ParteVariacaoCambialXML
{
    using Item = PrazoVC;
    static constexpr const char *Elemento = "PRAZOVC";

    static const CamposXML<PrazoVC> &Campos()
    {
        static const CamposXML<PrazoVC> campos = CamposPrazoVC<PrazoVC>();
        return campos;
    }
};

// An instalment of the foreign-currency computation: the same element with three more attributes.
struct PrazoVCEstrangeiraXML : ParteVariacaoCambialXML
{
    using Item = PrazoVCEstrangeira;
    // Taken from PrazoVCXML so that both kinds keep one element name. An instalment element
    // therefore doesn't show its currency: the parent list does, ColecaoPrazoVCReal for one and
    // ColecaoPrazoVCE for the other.
    static constexpr const char *Elemento = PrazoVCXML::Elemento;

    static const CamposXML<PrazoVCEstrangeira> &Campos()
    {
        using C = CampoXML<PrazoVCEstrangeira>;
        using P = PrazoVCEstrangeira;
        // Twelve shared attributes and the three here, fifteen in all. The shared ones have to
        // come first to keep the layout equal to that of an instalment in reais up to this point.
        static const CamposXML<PrazoVCEstrangeira> campos = Acrescentar(
            CamposPrazoVC<PrazoVCEstrangeira>(),
            {
                C::Real("CotacaoDolar", &P::GetCotacaoDolar, &P::SetCotacaoDolar),
                C::Real("GanhoCapital1Real", &P::GetGanhoCapital1Real, &P::SetGanhoCapital1Real),
                C::Real("TotalReducaoParcela", &P::GetTotalReducaoParcela, &P::SetTotalReducaoParcela),
            });
        return campos;
    }
};

// One sale of an Especie item, an entry of its ColecaoCAE list.
struct CustoAlienacaoEspecieXML : ParteVariacaoCambialXML
{
    using Item = CustoAlienacaoEspecie;
    // Differs from the name of the list and from that of the model class, so it can't be derived
    // from either.
    static constexpr const char *Elemento = "CustoAlienacao";

    static const CamposXML<CustoAlienacaoEspecie> &Campos()
    {
        using C = CampoXML<CustoAlienacaoEspecie>;
        using E = CustoAlienacaoEspecie;
        // These accessors are the class's own, and the table doesn't start from
        // CamposVariacaoCambial: NumeroItem is listed here by itself and there is no
        // CPFContribuinte, so a sale can't be matched to a taxpayer without the item that holds
        // it.
        static const CamposXML<CustoAlienacaoEspecie> campos {
            C::Inteiro("NumeroItem", &E::GetNumeroItem, &E::SetNumeroItem),
            C::Texto("NomeAdquirente", &E::GetNomeAdquirente, &E::SetNomeAdquirente),
            C::Texto("Adquirente", &E::GetAdquirente, &E::SetAdquirente),
            C::Data("DataAlienacao", &E::GetDataAlienacao, &E::SetDataAlienacao),
            C::Real("Alienacao", &E::GetAlienacao, &E::SetAlienacao),
            C::Real("QuantidadeAlienada", &E::GetQuantidadeAlienada, &E::SetQuantidadeAlienada),
            C::Real("Custo", &E::GetCusto, &E::SetCusto),
            C::Real("CustoTotal", &E::GetCustoTotal, &E::SetCustoTotal),
            C::Real("GanhoCapital", &E::GetGanhoCapital, &E::SetGanhoCapital),
        };
        return campos;
    }
};

// One entry of the ColecaoICM list of a mixed item: a date, two taxes and the consolidated one.
// All are stored as given, and the consolidated value is not worked out from the other two when
// read.
struct ImpostoConsolidadoMistoVCXML : ParteVariacaoCambialXML
{
    using Item = ImpostoConsolidadoMistoVC;
    static constexpr const char *Elemento = "ICMVC";

    static const CamposXML<ImpostoConsolidadoMistoVC> &Campos()
    {
        using C = CampoXML<ImpostoConsolidadoMistoVC>;
        using I = ImpostoConsolidadoMistoVC;
        static const CamposXML<ImpostoConsolidadoMistoVC> campos {
            C::Data("Data", &I::GetData, &I::SetData),
            C::Real("Imposto1", &I::GetImposto1, &I::SetImposto1),
            C::Real("Imposto2", &I::GetImposto2, &I::SetImposto2),
            C::Real("ImpostoConsolidado", &I::GetImpostoConsolidado, &I::SetImpostoConsolidado),
        };
        return campos;
    }
};

// One transport item, a child of TransportesVC.
struct TransportesVariacaoCambialXML : ParteVariacaoCambialXML
{
    using Item = TransportesVariacaoCambial;
    // Two names are needed because the repository handles the list itself: it looks up or adds the
    // parent by Lista and writes a new entry under Elemento. The other parts have their list name
    // in the struct of the item that holds them.
    static constexpr const char *Lista = "TransportesVC";
    static constexpr const char *Elemento = "ItemTransporte";

    static const CamposXML<TransportesVariacaoCambial> &Campos()
    {
        using C = CampoXML<TransportesVariacaoCambial>;
        using T = TransportesVariacaoCambial;
        // Five amounts and then the taxpayer. The amounts are what the repository adds up into
        // totals, and CPFContribuinte is what it compares when the entries of one taxpayer are
        // removed, so dropping it from the table would leave that comparison without a value.
        static const CamposXML<TransportesVariacaoCambial> campos {
            C::Real("IsentoBens", &T::GetIsentoBens, &T::SetIsentoBens),
            C::Real("ImpostoBens", &T::GetImpostoBens, &T::SetImpostoBens),
            C::Real("ExclusivoBens", &T::GetExclusivoBens, &T::SetExclusivoBens),
            C::Real("ImpostoEspecie", &T::GetImpostoEspecie, &T::SetImpostoEspecie),
            C::Real("ExclusivoEspecie", &T::GetExclusivoEspecie, &T::SetExclusivoEspecie),
            C::Texto("CPFContribuinte", &T::GetCPFContribuinte, &T::SetCPFContribuinte),
        };
        return campos;
    }
};

// The parts a list writer writes: none for a missing collection, which is written as an empty list.
template<class T> const std::vector<T *> *ListaDe(const ColecaoPartesVC<T> *colecao)
{
    // Points at the vector inside the collection and copies nothing, so the result is good only
    // while the collection lives and is not replaced. The factories use it within the same call.
    // Null means no collection, which is different from a pointer to an empty vector, though both
    // end as a list without entries.
    return colecao ? &colecao->GetLista() : nullptr;
}

using FabricaIdentificacaoVC = FabricaPorCampos<IdentificacaoVCXML>;
using FabricaPrazoVC = FabricaPorCampos<PrazoVCXML>;
using FabricaPrazoVCEstrangeira = FabricaPorCampos<PrazoVCEstrangeiraXML>;
using FabricaCustoAlienacaoEspecie = FabricaPorCampos<CustoAlienacaoEspecieXML>;
using FabricaImpostoConsolidadoMistoVC = FabricaPorCampos<ImpostoConsolidadoMistoVCXML>;
using FabricaTransportesVariacaoCambial = FabricaPorCampos<TransportesVariacaoCambialXML>;

using FabricaColecaoPrazoVC = FabricaColecao<PrazoVCXML>;
using FabricaColecaoPrazoVCEstrangeira = FabricaColecao<PrazoVCEstrangeiraXML>;
using FabricaColecaoCustoAlienacaoEspecie = FabricaColecao<CustoAlienacaoEspecieXML>;
using FabricaColecaoImpostoConsolidadoMistoVC = FabricaColecao<ImpostoConsolidadoMistoVCXML>;
using FabricaColecaoTransportesVariacaoCambial = FabricaColecao<TransportesVariacaoCambialXML>;

} // namespace zirk
