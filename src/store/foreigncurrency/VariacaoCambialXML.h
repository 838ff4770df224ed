#pragma once

#include "model/foreigncurrency/VariacaoCambial.h"
#include "store/foreigncurrency/FabricaVariacaoCambial.h"
#include "store/kit/FabricaColecao.h"

#include <string>

namespace zirk {

// The sections of the foreign-currency document that hold the items, one per kind: a list of
// Variacao elements whose kind is the section's.
struct VariacoesCambiaisXML
{
    using Item = VariacaoCambial;
    using Fabrica = FabricaVariacaoCambial;
    static constexpr const char *Elemento = "Variacao";

    static const char *Secao(TipoVariacaoCambial tipo)
    {
        switch (tipo) {
        case TipoVariacaoCambial::Reais:
            return "REAIS";
        case TipoVariacaoCambial::MoedaEstrangeira:
            return "ESTRANGEIRAS";
        case TipoVariacaoCambial::Mista:
            return "MISTAS";
        case TipoVariacaoCambial::Especie:
            return "ESPECIES";
        }
        TipoDesconhecido(tipo);
    }

    // A kind outside the four, made by a cast: it names no section and no class.
    [[noreturn]] static void TipoDesconhecido(TipoVariacaoCambial tipo)
    {
        throw Exception("Tipo de Variação Cambial desconhecido: " + std::to_string(static_cast<int>(tipo)));
    }
};

// GerarLista and LerLista take the section's kind last.
using FabricaColecaoVariacaoCambial = FabricaColecao<VariacoesCambiaisXML>;

} // namespace zirk
