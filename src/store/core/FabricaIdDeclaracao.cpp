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
    std::string chave = ValoresXML::LerTexto(no, "IDDeclaracao");
    if (!no || chave.empty())
        return nullptr;
    auto id = std::make_shared<IdDeclaracao>(chave);
    id->SetCPF(ValoresXML::LerTexto(no, "CPF"));
    id->SetNome(ValoresXML::LerTexto(no, "Nome"));
    id->SetGerada(ValoresXML::LerLogico(no, "Gerada"));
    id->SetRetificadora(ValoresXML::LerTriEstado(no, "Retificadora"));
    id->SetCompleta(ValoresXML::LerLogico(no, "Completa"));
    id->SetRecibo(ValoresXML::LerTexto(no, "Recibo"));
    return id;
}

} // namespace zirk
