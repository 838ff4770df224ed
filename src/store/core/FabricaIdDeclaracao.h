#pragma once

#include "model/common/IdDeclaracao.h"

#include <pugixml.hpp>

#include <optional>
#include <string>

namespace zirk {

// The element of a declaration key: an entry of the index and the child IdDeclaracao of the root of
// every declaration document.
//
// Every factory of the store has this shape: GerarElemento builds a new element in `documento` (a
// scratch document of the caller; see DocumentoXML) and returns it, not yet in place, or an empty
// node when there is no document; an absent object gives the bare element. LerElemento reads a new
// object from a node, which may be empty; the caller owns what it returns.
class FabricaIdDeclaracao
{
public:
    static constexpr const char *NomeElemento = "IdDeclaracao";

    // Attributes in this order: IDDeclaracao, CPF, Nome, Gerada, Retificadora, Completa, Recibo.
    static pugi::xml_node GerarElemento(const IdDeclaracao *id, const std::string &nome,
                                        pugi::xml_document *documento, const std::string &uri);
    // nullptr for an empty node or an empty IDDeclaracao.
    static IdDeclaracaoPtr LerElemento(pugi::xml_node no);

    // The key a declaration document holds, the IdDeclaracao child of its root, under the name of the
    // declaration's folder (the name it opens under); nothing when the document has no key.
    static std::optional<IdDeclaracao> LerDoDocumento(const pugi::xml_document &documento,
                                                      const std::string &pasta);
    // Puts the key element in a declaration document: in the place of the one there, or as the root's
    // second child.
    static void GravarNaRaiz(pugi::xml_node raiz, const IdDeclaracao &id, const std::string &uri);
};

} // namespace zirk
