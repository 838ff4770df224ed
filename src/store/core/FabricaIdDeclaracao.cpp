/*
 * Turns a declaration key into an element of attributes and back, and also finds or places that
 * element under the root of a whole document. The two document methods go through LerElemento and
 * GerarElemento, so the attribute format is settled in that pair alone.
 */
#include "store/core/FabricaIdDeclaracao.h"

#include "store/core/DocumentoXML.h"
#include "store/core/ValoresXML.h"

namespace zirk {

pugi::xml_node FabricaIdDeclaracao::GerarElemento(const IdDeclaracao *id, const std::string &nome,
                                                  pugi::xml_document *documento, const std::string &uri)
{
    pugi::xml_node elemento = DocumentoXML::NovoElemento(documento, nome, uri);
    if (!elemento || !id)
        return elemento;
    ValoresXML::GravarTexto(elemento, "IDDeclaracao", id->GetIDDeclaracao());
    ValoresXML::GravarTexto(elemento, "CPF", id->GetCPF());
    ValoresXML::GravarTexto(elemento, "Nome", id->GetNome());
    ValoresXML::GravarLogico(elemento, "Gerada", id->GetGerada());
    ValoresXML::GravarTriEstado(elemento, "Retificadora", id->GetRetificadora());
    ValoresXML::GravarLogico(elemento, "Completa", id->GetCompleta());
    ValoresXML::GravarTexto(elemento, "Recibo", id->GetRecibo());
    return elemento;
}

IdDeclaracaoPtr FabricaIdDeclaracao::LerElemento(pugi::xml_node no)
{
    LeitorAtributos atributos(no);
    std::string chave = atributos.Texto("IDDeclaracao");
    // Whoever gets a key from here can rely on its IDDeclaracao having been non-empty in the node.
    if (!no || chave.empty())
        return nullptr;
    auto id = std::make_shared<IdDeclaracao>(chave);
    id->SetCPF(atributos.Texto("CPF"));
    id->SetNome(atributos.Texto("Nome"));
    id->SetGerada(atributos.Logico("Gerada"));
    id->SetRetificadora(atributos.TriEstado("Retificadora"));
    id->SetCompleta(atributos.Logico("Completa"));
    id->SetRecibo(atributos.Texto("Recibo"));
    return id;
}

std::optional<IdDeclaracao> FabricaIdDeclaracao::LerDoDocumento(const pugi::xml_document &documento,
                                                                const std::string &pasta)
{
    IdDeclaracaoPtr lido = LerElemento(DocumentoXML::BuscarFilho(documento.document_element(), NomeElemento));
    if (!lido)
        return std::nullopt;
    // The folder wins over the stored text: a document that says "A" in folder "B" comes back as
    // "B". The stored one must still be non-empty, or the key was refused above.
    lido->SetIDDeclaracao(pasta);
    return *lido;
}

void FabricaIdDeclaracao::GravarNaRaiz(pugi::xml_node raiz, const IdDeclaracao &id, const std::string &uri)
{
    // The new element belongs to this local document and dies with it on return, so the root's
    // tree has to receive a copy.
    pugi::xml_document rascunho;
    pugi::xml_node novo = GerarElemento(&id, NomeElemento, &rascunho, uri);
    // Replacing the old element avoids a second key under the root. Position 1 counts from 0,
    // right after DadosDeclaracao, the first child.
    if (pugi::xml_node antigo = DocumentoXML::BuscarFilho(raiz, NomeElemento))
        DocumentoXML::Substituir(antigo, novo);
    else
        DocumentoXML::InserirNaPosicao(raiz, novo, 1);
}

} // namespace zirk
