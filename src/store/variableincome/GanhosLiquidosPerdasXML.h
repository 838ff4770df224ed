/*
 * Maps the market values of one kind of operation to the attributes of one element through a
 * single field table. FabricaPorCampos reads and writes by that table, and the month's factory
 * uses it for both of its market children. The description holds no element name: the caller
 * passes the name when writing and the child it found when reading.
 */
#pragma once

#include "model/variableincome/GanhosLiquidosPerdas.h"
#include "store/kit/DescricaoListaXML.h"

namespace zirk {

// The market values of one kind of operation: the children GCComuns and GCDayTrade of a month.
// Every value is written, zero or not.
struct GanhosLiquidosPerdasXML
{
    using Item = GanhosLiquidosPerdas;
    static constexpr bool SemBranco = true;

    static const CamposXML<GanhosLiquidosPerdas> &Campos()
    {
        using C = CampoXML<GanhosLiquidosPerdas>;
        using G = GanhosLiquidosPerdas;
        // Each row ties an attribute name to its getter and setter, so a new value needs just one
        // row to be both read and written. The names are those in the stored documents: after
        // renaming one, the value saved under the old name is no longer found.
        static const CamposXML<GanhosLiquidosPerdas> campos {
            C::Real("MercVistaAcoes", &G::GetMercVistaAcoes, &G::SetMercVistaAcoes),
            C::Real("MercVistaOuro", &G::GetMercVistaOuro, &G::SetMercVistaOuro),
            C::Real("MercVistaOuroFora", &G::GetMercVistaOuroFora, &G::SetMercVistaOuroFora),
            C::Real("MercOpcoesAcoes", &G::GetMercOpcoesAcoes, &G::SetMercOpcoesAcoes),
            C::Real("MercOpcoesOuro", &G::GetMercOpcoesOuro, &G::SetMercOpcoesOuro),
            C::Real("MercOpcoesForaBolsa", &G::GetMercOpcoesForaBolsa, &G::SetMercOpcoesForaBolsa),
            C::Real("MercOpcoesOutros", &G::GetMercOpcoesOutros, &G::SetMercOpcoesOutros),
            C::Real("MercFuturoDolarEUA", &G::GetMercFuturoDolarEUA, &G::SetMercFuturoDolarEUA),
            C::Real("MercFuturoIndices", &G::GetMercFuturoIndices, &G::SetMercFuturoIndices),
            C::Real("MercFuturoJuros", &G::GetMercFuturoJuros, &G::SetMercFuturoJuros),
            C::Real("MercFuturoOutros", &G::GetMercFuturoOutros, &G::SetMercFuturoOutros),
            C::Real("MercTermoAcoesOuro", &G::GetMercTermoAcoesOuro, &G::SetMercTermoAcoesOuro),
            C::Real("MercTermoOutros", &G::GetMercTermoOutros, &G::SetMercTermoOutros),
        };
        return campos;
    }
};

using FabricaGanhosLiquidosPerdas = FabricaPorCampos<GanhosLiquidosPerdasXML>;

} // namespace zirk
