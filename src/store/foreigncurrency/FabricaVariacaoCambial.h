#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/foreigncurrency/VariacaoCambial.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace zirk {

// The element Variacao of one item of the foreign-currency document. The element does not say its
// kind: the section that holds it does, and the kind chooses the attributes, the children and the
// class of the item read.
// - Reais: the attributes of ApuracaoReal; children ColecaoPrazoVCReal, IdentificacaoVC.
// - MoedaEstrangeira: the attributes of ApuracaoEstrangeira; children ColecaoPrazoVCE,
//   IdentificacaoVC.
// - Mista: NumeroItem, CPFContribuinte; children IdentificacaoVC, ApuracaoReal,
//   ApuracaoEstrangeira, ColecaoICM.
// - Especie: NumeroItem, CPFContribuinte, NomePais, NomeMoeda, GanhoCapital, Imposto; child
//   ColecaoCAE.
// A missing part is written as an empty element; a missing child reads as an empty part.
class FabricaVariacaoCambial
{
public:
    // A new loose element of the scratch document; attributes and children only with an item, which
    // must be of the kind's class (else Exception, which the repository turns into its own message).
    static pugi::xml_node GerarElemento(const VariacaoCambial *item, const std::string &nome,
                                        pugi::xml_document *documento, const std::string &uri,
                                        TipoVariacaoCambial tipo);
    // A new item of the kind's class; an empty node leaves it as made.
    static std::unique_ptr<VariacaoCambial> LerElemento(pugi::xml_node no, const IdDeclaracao &id,
                                                        TipoVariacaoCambial tipo);
    // Every item is written as received.
    static bool EhVazio(const VariacaoCambial &) { return false; }
};

} // namespace zirk
