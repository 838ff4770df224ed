/*
 * Turns a table row of code and description into an element and back; an empty text is left out on
 * writing and comes back empty on reading, so the row survives the round trip.
 */
#include "store/core/FabricaElementoTabela.h"

#include "store/core/DocumentoXML.h"
#include "store/core/ValoresXML.h"

namespace zirk {

pugi::xml_node FabricaElementoTabela::GerarElemento(const ElementoTabela *linha, const std::string &nome,
                                                    pugi::xml_document *documento, const std::string &uri)
{
    pugi::xml_node elemento = DocumentoXML::NovoElemento(documento, nome, uri);
    if (!elemento || !linha)
        return elemento;
    if (!linha->GetCodigo().empty())
        ValoresXML::GravarTexto(elemento, "Codigo", linha->GetCodigo());
    if (!linha->GetDescricao().empty())
        ValoresXML::GravarTexto(elemento, "Descricao", linha->GetDescricao());
    return elemento;
}

std::unique_ptr<ElementoTabela> FabricaElementoTabela::LerElemento(pugi::xml_node no)
{
    // An empty node needs no test of its own: both lookups give empty text.
    LeitorAtributos atributos(no);
    return std::make_unique<ElementoTabela>(atributos.Texto("Codigo"), atributos.Texto("Descricao"));
}

} // namespace zirk
