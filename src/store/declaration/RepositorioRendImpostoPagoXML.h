#pragma once

#include "model/declaration/FamiliaRendImpostoPago.h"
#include "store/declaration/DescricaoListaXML.h"
#include "store/declaration/RepositorioRegistroXML.h"

namespace zirk {

// The other incomes and tax paid of the simplified model: the element RendImpostoPago after
// Procurador, its fourteen amounts as attributes and one empty IsentosDependente child, which
// readers ignore.
struct RegistroRendImpostoPagoXML
{
    using Item = RendImpostoPago;
    static constexpr const char *Elemento = "RendImpostoPago";
    static constexpr const char *Antecessor = "Procurador";
    static constexpr int TipoCache = tipocache::RendImpostoPago;
    static constexpr const char *ErroRecuperando
        = "Repositório XML - Erro recuperando cache local de Rendimentos e Imposto Pago!";
    static constexpr const char *SalvarAntesDeRecuperar
        = "Repositório XML - Salvar Rendimentos e Imposto Pago antes de Recuperar Rendimentos e Imposto Pago";
    static constexpr const char *ErroSalvando = "Repositório XML - Erro salvando Rendimentos e Imposto Pago";

    static const CamposXML<Item> &Campos()
    {
        using C = CampoXML<Item>;
        using R = RendImpostoPago;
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

    static pugi::xml_node Gerar(const Item &registro, pugi::xml_document *rascunho, const std::string &uri)
    {
        pugi::xml_node no
            = FabricaPorCampos<RegistroRendImpostoPagoXML>::GerarElemento(&registro, Elemento, rascunho, uri);
        if (no)
            no.append_child("IsentosDependente");
        return no;
    }
    static std::unique_ptr<Item> Ler(pugi::xml_node no, const IdDeclaracao &id)
    {
        return FabricaPorCampos<RegistroRendImpostoPagoXML>::LerElemento(no, id);
    }
};

using FabricaRendImpostoPago = FabricaPorCampos<RegistroRendImpostoPagoXML>;
using RepositorioRendImpostoPagoXML = RepositorioRegistroXML<RegistroRendImpostoPagoXML>;

} // namespace zirk
