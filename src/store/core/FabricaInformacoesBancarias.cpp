/*
 * Turns the bank data of a declaration into an element of attributes and back. The codes and
 * account pass through as text and are not parsed as numbers here, so a code such as "0012" keeps
 * its leading zeros. Only the automatic debit flag is converted, and its two forms must agree
 * between writer and reader.
 */
#include "store/core/FabricaInformacoesBancarias.h"

#include "store/core/DocumentoXML.h"
#include "store/core/ValoresXML.h"

namespace zirk {

pugi::xml_node FabricaInformacoesBancarias::GerarElemento(const InformacoesBancarias *dados,
                                                          const std::string &nome,
                                                          pugi::xml_document *documento,
                                                          const std::string &uri)
{
    pugi::xml_node elemento = DocumentoXML::NovoElemento(documento, nome, uri);
    if (!elemento || !dados)
        return elemento;
    // This flag has its own form, "1"/"0", unlike the "true"/"false" of the other Booleans.
    ValoresXML::GravarTexto(elemento, "DebitoAutomatico", dados->GetDebitoAutomatico() ? "1" : "0");
    ValoresXML::GravarTexto(elemento, "CodigoBanco", dados->GetCodigoBanco());
    ValoresXML::GravarTexto(elemento, "CodigoAgencia", dados->GetCodigoAgencia());
    ValoresXML::GravarTexto(elemento, "DVAgencia", dados->GetDVAgencia());
    ValoresXML::GravarTexto(elemento, "ContaCorrente", dados->GetContaCorrente());
    ValoresXML::GravarTexto(elemento, "DVContaCorrente", dados->GetDVContaCorrente());
    return elemento;
}

std::unique_ptr<InformacoesBancarias> FabricaInformacoesBancarias::LerElemento(pugi::xml_node no)
{
    auto dados = std::make_unique<InformacoesBancarias>();
    // The object already exists at this point, so the caller gets one with its initial values
    // instead of nullptr and can hand it straight to a declaration.
    if (!no)
        return dados;
    LeitorAtributos atributos(no);
    // The comparison is exact: "0", a missing attribute and even "true" all read as off.
    dados->SetDebitoAutomatico(atributos.Texto("DebitoAutomatico") == "1");
    dados->SetCodigoBanco(atributos.Texto("CodigoBanco"));
    dados->SetCodigoAgencia(atributos.Texto("CodigoAgencia"));
    dados->SetDVAgencia(atributos.Texto("DVAgencia"));
    dados->SetContaCorrente(atributos.Texto("ContaCorrente"));
    dados->SetDVContaCorrente(atributos.Texto("DVContaCorrente"));
    return dados;
}

} // namespace zirk
