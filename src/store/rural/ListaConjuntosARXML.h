#pragma once

#include "store/kit/RepositorioListasXML.h"
#include "store/rural/FabricaAtividadeRural.h"

#include <vector>

namespace zirk {

// What the rural lists kept once per set share in the store: the key is the set (false for Brasil,
// true for Exterior), each set's list lies in its set element, on a slot of its own, and loads,
// changes and saves apart from the other set's.
struct ListaConjuntosARXML : ListaXMLPadrao
{
    using Chave = bool;
    static constexpr bool CarregarTodas = false;

    static std::vector<bool> Chaves() { return {false, true}; }
};

} // namespace zirk
