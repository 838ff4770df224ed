/*
 * Creates the capital-gains document with its root and sections, and ties that creation to a given
 * place, so the three asset lists share one way to start it.
 */
#include "store/capitalgains/DocumentoGanhosCapital.h"

#include "store/core/DocumentoXML.h"

namespace zirk {

void DocumentoGanhosCapital::CriarVazio(pugi::xml_document &documento, const std::string &uri)
{
    pugi::xml_node raiz = DocumentoXML::CriarRaiz(documento, Raiz, uri);
    for (const char *secao : {BensImoveis, BensMoveis, BensParticipacao})
        raiz.append_child(secao);
}

LocalXML DocumentoGanhosCapital::Local(const LocalXML &local)
{
    return local.NoDocumento(DocumentoZirk::GanhosCapital).SemRaizCriadoCom(CriarVazio);
}

} // namespace zirk
