#pragma once

#include "model/rural/AtividadeRural.h"
#include "store/kit/DescricaoListaXML.h"
#include "store/rural/FabricaAtividadeRural.h"

namespace zirk {

// The item factory of a rural record that exists in both sets: the attributes of its field table,
// and its `Pais` taken from the set element it is stored in, whatever its attribute says, so that a
// record read from a set always computes, checks and is saved again as that set. A record read
// outside both sets keeps the attribute's text.
template<class D> class FabricaItemAR : public FabricaPorCampos<D>
{
public:
    using Item = typename D::Item;

    static std::unique_ptr<Item> LerElemento(pugi::xml_node no, const IdDeclaracao &id)
    {
        auto item = FabricaPorCampos<D>::LerElemento(no, id);
        if (std::optional<bool> exterior = FabricaAtividadeRural::ConjuntoDe(no))
            item->SetPais(AtividadeRural::Pais(*exterior));
        return item;
    }
};

} // namespace zirk
