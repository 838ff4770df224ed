#pragma once

#include "store/kit/LocalXML.h"

#include <pugixml.hpp>

#include <string>

namespace zirk {

// The capital-gains document of a declaration: the root GanhosCapital with the sections of the
// three kinds of asset and, once a transport operation made it, the per-person totals.
class DocumentoGanhosCapital
{
public:
    static constexpr const char *Raiz = "GanhosCapital";
    static constexpr const char *BensImoveis = "BensImoveis";
    static constexpr const char *BensMoveis = "BensMoveis";
    static constexpr const char *BensParticipacao = "BensParticipacao";
    static constexpr const char *Transportes = "TransportesZenk";
    static constexpr const char *ItemTransporte = "ItemTransporte";

    // The empty document: the root with the three sections, empty, in their order.
    static void CriarVazio(pugi::xml_document &documento, const std::string &uri);
    // A place in this document; a document that lost its root is made empty first.
    static LocalXML Local(const LocalXML &local);
};

} // namespace zirk
