/*
 * Carries the executor's three texts between an Inventariante and the attributes of one element,
 * using the same attribute names in both directions.
 */
#include "store/declaration/FabricaInventariante.h"

#include "store/core/DocumentoXML.h"
#include "store/core/ValoresXML.h"

namespace zirk {

pugi::xml_node FabricaInventariante::GerarElemento(const Inventariante *inventariante,
                                                   const std::string &nome, pugi::xml_document *documento,
                                                   const std::string &uri)
{
    pugi::xml_node no = DocumentoXML::NovoElemento(documento, nome, uri);
    // A null executor still yields the new element, just without attributes, and an element that
    // could not be made is returned empty.
    if (!no || !inventariante)
        return no;
    ValoresXML::GravarTexto(no, "CPFInventariante", inventariante->GetCPFInventariante());
    ValoresXML::GravarTexto(no, "NomeInventariante", inventariante->GetNomeInventariante());
    ValoresXML::GravarTexto(no, "EndInventariante", inventariante->GetEndInventariante());
    return no;
}

std::unique_ptr<Inventariante> FabricaInventariante::LerElemento(pugi::xml_node no)
{
    auto inventariante = std::make_unique<Inventariante>();
    // With no element in the document the caller gets a blank executor that it owns, never a null
    // pointer.
    if (!no)
        return inventariante;
    LeitorAtributos atributos(no);
    inventariante->SetCPFInventariante(atributos.Texto("CPFInventariante"));
    inventariante->SetNomeInventariante(atributos.Texto("NomeInventariante"));
    inventariante->SetEndInventariante(atributos.Texto("EndInventariante"));
    return inventariante;
}

} // namespace zirk
