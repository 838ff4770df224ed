#pragma once

#include "model/capitalgains/TransportesGanhoCapital.h"
#include "store/kit/FabricaColecao.h"

#include <memory>

namespace zirk {

// One person's totals, an ItemTransporte of the section TransportesZenk. TotalImpostoDevido has
// no place in the document.
struct TransportesGanhoCapitalXML
{
    using Item = TransportesGanhoCapital;
    static constexpr const char *Elemento = "ItemTransporte";
    static constexpr bool SemBranco = true;
    static const CamposXML<Item> &Campos();
};

class FabricaTransportesGanhoCapital : public FabricaPorCampos<TransportesGanhoCapitalXML>
{
public:
    // The totals of every child of the section, whatever its name, added up; CPFContribuinte stays
    // empty. A total missing or not a number adds nothing; a null section gives zeros.
    static std::unique_ptr<TransportesGanhoCapital> LerTotais(pugi::xml_node secao);
};

using FabricaColecaoTransportesGanhoCapital = FabricaColecao<TransportesGanhoCapitalXML>;

} // namespace zirk
