#pragma once

#include "model/variableincome/FamiliaRendaVariavel.h"
#include "store/kit/RepositorioIndiceFixoXML.h"
#include "store/variableincome/FabricaRendaVariavel.h"
#include "store/variableincome/GanhosLiquidosPerdasXML.h"

namespace zirk {

// The twelve months of variable income: the list RendaVariaveis, right after Inventariante.
struct ListaRendaVariavelXML : FamiliaRendaVariavel, ListaXMLPadrao
{
    static constexpr const char *Lista = "RendaVariaveis";
    static constexpr const char *Elemento = "RendaVariavel";
    static constexpr const char *Antecessor = "Inventariante";
    static constexpr bool Ordenavel = false;
    static constexpr bool SemBranco = true;
    using Fabrica = FabricaRendaVariavel;

    static MensagensLista Mensagens() { return MensagensLista::Padrao("Renda Variável", "Renda Variável"); }

    // The month's own values; the month number is the factory's, since it makes the month.
    static const CamposXML<RendaVariavel> &Campos()
    {
        using C = CampoXML<RendaVariavel>;
        using R = RendaVariavel;
        static const CamposXML<RendaVariavel> campos {
            C::Real("IRFonteDayTradeMes", &R::GetIRFonteDayTradeMes, &R::SetIRFonteDayTradeMes),
            C::Real("IRFonteDayTradeAnteriorJaneiro", &R::GetIRFonteDayTradeAnteriorJaneiro,
                    &R::SetIRFonteDayTradeAnteriorJaneiro),
            C::Real("ImpostoPago", &R::GetImpostoPago, &R::SetImpostoPago),
            C::Real("ImpostoRendaFonteLei", &R::GetImpostoRendaFonteLei, &R::SetImpostoRendaFonteLei),
            C::Real("ResultNegAteMesAnteriorOpComuns", &R::GetResultNegAteMesAnteriorOpComuns,
                    &R::SetResultNegAteMesAnteriorOpComuns),
            C::Real("ResultNegAteMesAnteriorOpDayTrade", &R::GetResultNegAteMesAnteriorOpDayTrade,
                    &R::SetResultNegAteMesAnteriorOpDayTrade),
        };
        return campos;
    }
};

using FabricaColecaoRendaVariavel = FabricaColecao<ListaRendaVariavelXML>;
using RepositorioRendaVariavelXML = RepositorioIndiceFixoXML<ListaRendaVariavelXML>;

// Instantiated once, in RendaVariavelXML.cpp: the files that use the repository only link to it.
extern template class RepositorioIndiceFixoXML<ListaRendaVariavelXML>;

} // namespace zirk
