#pragma once

#include "model/declaration/ColecaoPorChave.h"
#include "model/declaration/RendLucrosDividendos.h"
#include "model/kit/DeclaracaoFwd.h"
#include "model/kit/IRepositorioLista.h"

#include <string>

namespace zirk {

// The lines of profits and dividends: one list, numbered by a running key, whose repository takes
// the list's name like the itemised incomes' does.
struct FamiliaRendLucrosDividendos : FamiliaPadrao<RendLucrosDividendos>
{
    using Iterador = IIteratorRendLucrosDividendos;
    using Colecao = ColecaoPorChave<FamiliaRendLucrosDividendos>;
    static int NroOrdem(const RendLucrosDividendos &linha) { return linha.GetChave(); }

    static constexpr const char *Lista = "RendLucrosDividendos";
};

using ColecaoRendLucrosDividendos = FamiliaRendLucrosDividendos::Colecao;
using IRepositorioRendLucrosDividendos = IRepositorioListasPorChave<FamiliaRendLucrosDividendos, std::string>;

} // namespace zirk
