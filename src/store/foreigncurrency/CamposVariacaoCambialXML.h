/*
 * Attribute tables that tie an XML attribute name to the getter and setter of a model class, so
 * that one table serves both the writing and the reading of an element. The tables are built in
 * layers: the template functions return the shared leading attributes for whatever class is asked,
 * and the structs append their own and keep the result for the life of the program. A struct is
 * handed to FabricaPorCampos as its template argument, which finds the model class in Item and the
 * table in Campos. The Elemento constants name the child elements, which the factories write and
 * read outside the tables.
 */
#pragma once

#include "model/foreigncurrency/ApuracaoVCEstrangeira.h"
#include "model/foreigncurrency/ApuracaoVCReal.h"
#include "model/foreigncurrency/Especie.h"
#include "model/foreigncurrency/VariacaoCambialMista.h"
#include "store/kit/FabricaColecao.h"

namespace zirk {

// The attributes of the items of the foreign-currency document and of their computations, in the
// order they are written; the children are the factories' (FabricaApuracaoVC, FabricaVariacaoCambial).
// An item bought in reais or in foreign currency is itself a computation: its element carries the
// attributes of ApuracaoReal or ApuracaoEstrangeira.

// The first two attributes of every item and computation.
template<class V> CamposXML<V> CamposVariacaoCambial()
{
    using C = CampoXML<V>;
    using VC = VariacaoCambial;
    // The accessors belong to VariacaoCambial while the table is typed for V, so V has to be
    // VariacaoCambial or a class derived from it.
    return {
        C::Inteiro("NumeroItem", &VC::GetNumeroItem, &VC::SetNumeroItem),
        C::Texto("CPFContribuinte", &VC::GetCPFContribuinte, &VC::SetCPFContribuinte),
    };
}

// A template and not one table for ApuracaoVC, because CamposXML of a derived class is a separate
// type: the longer tables can only be extended from a list already typed for their own class.
template<class A> CamposXML<A> CamposApuracaoVC()
{
    using C = CampoXML<A>;
    using AVC = ApuracaoVC;
    // The two identifying attributes come first and the thirteen amounts follow, which makes
    // fifteen for a plain computation. Changing a name here changes it for writing and for reading
    // at once, so a document written with the former name would no longer fill that field.
    return Acrescentar(
        CamposVariacaoCambial<A>(),
        {
            C::Real("Aquisicao", &AVC::GetAquisicao, &AVC::SetAquisicao),
            C::Real("Alienacao", &AVC::GetAlienacao, &AVC::SetAlienacao),
            C::Real("TotalRecebidoParcelas", &AVC::GetTotalRecebidoParcelas, &AVC::SetTotalRecebidoParcelas),
            C::Real("TotalCustoParcelas", &AVC::GetTotalCustoParcelas, &AVC::SetTotalCustoParcelas),
            C::Real("GanhoCapital1", &AVC::GetGanhoCapital1, &AVC::SetGanhoCapital1),
            C::Real("TotalReducao", &AVC::GetTotalReducao, &AVC::SetTotalReducao),
            C::Real("GanhoCapital2", &AVC::GetGanhoCapital2, &AVC::SetGanhoCapital2),
            C::Real("TotalImpostoDevido", &AVC::GetTotalImpostoDevido, &AVC::SetTotalImpostoDevido),
            C::Real("TotalImpostoPago", &AVC::GetTotalImpostoPago, &AVC::SetTotalImpostoPago),
            C::Real("GanhoCapital3", &AVC::GetGanhoCapital3, &AVC::SetGanhoCapital3),
            C::Real("Reducao7713", &AVC::GetReducao7713, &AVC::SetReducao7713),
            C::Real("ReducaoMP252", &AVC::GetReducaoMP252, &AVC::SetReducaoMP252),
            C::Real("CompensacaoMP252", &AVC::GetCompensacaoMP252, &AVC::SetCompensacaoMP252),
        });
}

// Plain computation: no ElementoPrazos constant, because this kind has no child list.
struct ApuracaoVCXML
{
    using Item = ApuracaoVC;

    static const CamposXML<ApuracaoVC> &Campos()
    {
        // Built on the first call and kept until the program ends, so the reference returned stays
        // valid and later calls cost no rebuilding. C++ guarantees that this first initialisation
        // happens once even when threads race for it.
        static const CamposXML<ApuracaoVC> campos = CamposApuracaoVC<ApuracaoVC>();
        return campos;
    }
};

// Computation in reais, used both for the ApuracaoReal child of a mixed item and for an item
// bought in reais, whose own element carries these attributes.
struct ApuracaoVCRealXML
{
    using Item = ApuracaoVCReal;
    // Gravar and Ler of FabricaApuracaoVC both take the list name from here, so the name written
    // and the name looked up can't drift apart.
    static constexpr const char *ElementoPrazos = "ColecaoPrazoVCReal";

    static const CamposXML<ApuracaoVCReal> &Campos()
    {
        using C = CampoXML<ApuracaoVCReal>;
        using A = ApuracaoVCReal;
        // Fifteen shared attributes and twelve of this class give twenty-seven. A new attribute
        // common to both currencies belongs in CamposApuracaoVC, one for reais only belongs here.
        static const CamposXML<ApuracaoVCReal> campos = Acrescentar(
            CamposApuracaoVC<ApuracaoVCReal>(),
            {
                C::Logico("IndUltimaParcela", &A::GetIndUltimaParcela, &A::SetIndUltimaParcela),
                C::Data("DataUltimaParcela", &A::GetDataUltimaParcela, &A::SetDataUltimaParcela),
                C::Real("ReducaoAjuste", &A::GetReducaoAjuste, &A::SetReducaoAjuste),
                C::Real("GanhoCapital4", &A::GetGanhoCapital4, &A::SetGanhoCapital4),
                C::Real("ImpostoAjuste", &A::GetImpostoAjuste, &A::SetImpostoAjuste),
                C::Real("SaldoImpostoAjuste", &A::GetSaldoImpostoAjuste, &A::SetSaldoImpostoAjuste),
                C::Real("ImpostoPagoAjuste", &A::GetImpostoPagoAjuste, &A::SetImpostoPagoAjuste),
                C::Real("ReducaoAjusteMP", &A::GetReducaoAjusteMP, &A::SetReducaoAjusteMP),
                C::Real("CompensacaoAjusteMP", &A::GetCompensacaoAjusteMP, &A::SetCompensacaoAjusteMP),
                C::Real("GanhoCapital5", &A::GetGanhoCapital5, &A::SetGanhoCapital5),
                C::Real("GanhoCapital6", &A::GetGanhoCapital6, &A::SetGanhoCapital6),
                C::Logico("IndFichaAjuste", &A::GetIndFichaAjuste, &A::SetIndFichaAjuste),
            });
        return campos;
    }
};

struct ApuracaoVCEstrangeiraXML
{
    using Item = ApuracaoVCEstrangeira;
    static constexpr const char *ElementoPrazos = "ColecaoPrazoVCE";

    static const CamposXML<ApuracaoVCEstrangeira> &Campos()
    {
        using C = CampoXML<ApuracaoVCEstrangeira>;
        using A = ApuracaoVCEstrangeira;
        // Fifteen shared attributes plus two of this class, seventeen in all.
        static const CamposXML<ApuracaoVCEstrangeira> campos = Acrescentar(
            CamposApuracaoVC<ApuracaoVCEstrangeira>(),
            {
                C::Real("CotacaoVista", &A::GetCotacaoVista, &A::SetCotacaoVista),
                C::Real("GanhoCapital1Reais", &A::GetGanhoCapital1Reais, &A::SetGanhoCapital1Reais),
            });
        return campos;
    }
};

// A mixed item has no amounts among its own attributes: they sit in its two computation children
// and in the list of consolidated taxes, which is why three child names are kept here.
struct VariacaoCambialMistaXML
{
    using Item = VariacaoCambialMista;
    static constexpr const char *ElementoApuracaoReal = "ApuracaoReal";
    static constexpr const char *ElementoApuracaoEstrangeira = "ApuracaoEstrangeira";
    static constexpr const char *ElementoImpostos = "ColecaoICM";

    static const CamposXML<VariacaoCambialMista> &Campos()
    {
        // The shared pair is the whole table, so nothing is appended.
        static const CamposXML<VariacaoCambialMista> campos = CamposVariacaoCambial<VariacaoCambialMista>();
        return campos;
    }
};

struct EspecieXML
{
    using Item = Especie;
    // Child list of the sales of this item, whose entries are described by
    // CustoAlienacaoEspecieXML.
    static constexpr const char *ElementoVendas = "ColecaoCAE";

    static const CamposXML<Especie> &Campos()
    {
        using C = CampoXML<Especie>;
        using E = Especie;
        // Starts from CamposVariacaoCambial and not from CamposApuracaoVC, since this item is no
        // computation: two shared attributes and four of its own make six.
        static const CamposXML<Especie> campos
            = Acrescentar(CamposVariacaoCambial<Especie>(),
                          {
                              C::Texto("NomePais", &E::GetNomePais, &E::SetNomePais),
                              C::Texto("NomeMoeda", &E::GetNomeMoeda, &E::SetNomeMoeda),
                              C::Real("GanhoCapital", &E::GetGanhoCapital, &E::SetGanhoCapital),
                              C::Real("Imposto", &E::GetImposto, &E::SetImposto),
                          });
        return campos;
    }
};

} // namespace zirk
