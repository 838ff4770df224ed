/*
 * Describes how one RendImpostoPago record is laid out as an element of the declaration document.
 * A table pairs attribute names with getters and setters, and the factory base works from that
 * table. The derived factory adds a child element on writing, and the record description ties that
 * factory to the element's name, its place and its error texts. The only object kept here is the
 * constant table, shared by all callers.
 */
#pragma once

#include "model/declaration/FamiliaRendImpostoPago.h"
#include "store/kit/DescricaoListaXML.h"
#include "store/kit/RepositorioRegistroXML.h"

namespace zirk {

// The fourteen amounts of the other incomes and tax paid, in the order of the attributes.
struct RendImpostoPagoXML
{
    using Item = RendImpostoPago;

    // The table is built at the first call and the same object is returned from then on, so the
    // reference stays valid while the program runs.
    static const CamposXML<Item> &Campos()
    {
        using C = CampoXML<Item>;
        using R = RendImpostoPago;
        // Each entry must join the getter and the setter of one amount. C::Real takes them all
        // alike, so the compiler does not notice a crossed pair, and a value would come back in
        // another field after a save and a reload. The names are those found in saved files: a
        // renamed one no longer matches the attribute already written.
        static const CamposXML<Item> campos {
            C::Real("RendTribPFImpPago", &R::GetRendTribPFImpPago, &R::SetRendTribPFImpPago),
            C::Real("ImpComplementarPFImpPago", &R::GetImpComplementarPFImpPago,
                    &R::SetImpComplementarPFImpPago),
            C::Real("LucrosDividendos", &R::GetLucrosDividendos, &R::SetLucrosDividendos),
            C::Real("RendTribIsenNTribPFImpPago", &R::GetRendTribIsenNTribPFImpPago,
                    &R::SetRendTribIsenNTribPFImpPago),
            C::Real("RendTribExclPFImpPago", &R::GetRendTribExclPFImpPago, &R::SetRendTribExclPFImpPago),
            C::Real("RendTribExcl13Titular", &R::GetRendTribExcl13Titular, &R::SetRendTribExcl13Titular),
            C::Real("ImpRendFonteTit", &R::GetImpRendFonteTit, &R::SetImpRendFonteTit),
            C::Real("RendTribExcl13Dependentes", &R::GetRendTribExcl13Dependentes,
                    &R::SetRendTribExcl13Dependentes),
            C::Real("ImpRendFonteDep", &R::GetImpRendFonteDep, &R::SetImpRendFonteDep),
            C::Real("RendTribExclDependentes", &R::GetRendTribExclDependentes,
                    &R::SetRendTribExclDependentes),
            C::Real("RendTribIsenNTribDependentes", &R::GetRendTribIsenNTribDependentes,
                    &R::SetRendTribIsenNTribDependentes),
            C::Real("LucrosDividendosDependentes", &R::GetLucrosDividendosDependentes,
                    &R::SetLucrosDividendosDependentes),
            C::Real("RendTribPFImpPagoDependentes", &R::GetRendTribPFImpPagoDependentes,
                    &R::SetRendTribPFImpPagoDependentes),
            C::Real("ImpComplementarPFImpPagoDependentes", &R::GetImpComplementarPFImpPagoDependentes,
                    &R::SetImpComplementarPFImpPagoDependentes),
        };
        return campos;
    }
};

// The element RendImpostoPago: the attributes, then one empty IsentosDependente child, which readers
// ignore.
class FabricaRendImpostoPago : public FabricaPorCampos<RendImpostoPagoXML>
{
public:
    // Hides the base's static function of the same name and does not override it: only a call made
    // through this class adds the child.
    static pugi::xml_node GerarElemento(const RendImpostoPago *registro, const std::string &nome,
                                        pugi::xml_document *documento, const std::string &uri)
    {
        // The base's name in front is needed, as without it the function would call itself.
        pugi::xml_node no = FabricaPorCampos::GerarElemento(registro, nome, documento, uri);
        // With a null record, or when no element was made, the base's result goes back unchanged.
        // The node is a handle, so the child added here is part of the element returned.
        if (no && registro)
            no.append_child("IsentosDependente");
        return no;
    }
};

// The other incomes and tax paid of the simplified model: the element RendImpostoPago after
// Procurador.
struct RegistroRendImpostoPagoXML
{
    using Item = RendImpostoPago;
    using Fabrica = FabricaRendImpostoPago;
    static constexpr const char *Elemento = "RendImpostoPago";
    // Names the sibling after which the element is put, so it must be spelled as that element is
    // in the document.
    static constexpr const char *Antecessor = "Procurador";
    static constexpr const char *ErroRecuperando
        = "Repositório XML - Erro recuperando cache local de Rendimentos e Imposto Pago!";
    // Thrown by Salvar when the repository does not hold the record of the declaration asked for,
    // so that nothing is written from another declaration's data.
    static constexpr const char *SalvarAntesDeRecuperar
        = "Repositório XML - Salvar Rendimentos e Imposto Pago antes de Recuperar Rendimentos e Imposto Pago";
    static constexpr const char *ErroSalvando = "Repositório XML - Erro salvando Rendimentos e Imposto Pago";
};

using RepositorioRendImpostoPagoXML = RepositorioRegistroXML<RegistroRendImpostoPagoXML>;

// Instantiated once, in RepositorioRendImpostoPagoXML.cpp: the files that use the repository only link to it.
extern template class RepositorioRegistroXML<RegistroRendImpostoPagoXML>;

} // namespace zirk
