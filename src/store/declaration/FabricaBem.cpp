/*
 * Converts one asset to and from an XML element whose attributes carry its fields. Writing and
 * reading use the same six attribute names, which also match the table in BensXML.h, so a renamed
 * attribute has to change in each place. GerarElemento does not test for blankness itself; a
 * caller that wants to skip blank assets asks EhVazio first.
 */
#include "store/declaration/FabricaBem.h"

#include "store/core/DocumentoXML.h"
#include "store/core/ValoresXML.h"

namespace zirk {

pugi::xml_node FabricaBem::GerarElemento(const Bem *bem, const std::string &nome, pugi::xml_document *documento,
                                         const std::string &uri)
{
    pugi::xml_node no = DocumentoXML::NovoElemento(documento, nome, uri);
    if (!no || !bem)
        return no;
    ValoresXML::GravarTexto(no, "Discriminacao", bem->GetDiscriminacao());
    ValoresXML::GravarTexto(no, "Codigo", bem->GetCodigo());
    ValoresXML::GravarInteiro(no, "Localizacao", bem->GetLocalizacao());
    ValoresXML::GravarInteiro(no, "CodigoPais", bem->GetCodigoPais());
    ValoresXML::GravarReal(no, "ValorAnoAnterior", bem->GetValorAnoAnterior());
    ValoresXML::GravarReal(no, "ValorAnoAtual", bem->GetValorAnoAtual());
    return no;
}

std::unique_ptr<Bem> FabricaBem::LerElemento(pugi::xml_node no)
{
    auto bem = std::make_unique<Bem>();
    // An empty node yields a default asset instead of a null pointer, so callers always get an
    // object.
    if (!no)
        return bem;
    LeitorAtributos atributos(no);
    bem->SetDiscriminacao(atributos.Texto("Discriminacao"));
    bem->SetCodigo(atributos.Texto("Codigo"));
    bem->SetLocalizacao(atributos.Inteiro("Localizacao", 0));
    bem->SetCodigoPais(atributos.Inteiro("CodigoPais", 0));
    bem->SetValorAnoAnterior(atributos.Real("ValorAnoAnterior"));
    bem->SetValorAnoAtual(atributos.Real("ValorAnoAtual"));
    return bem;
}

bool FabricaBem::EhVazio(const Bem &bem)
{
    // One filled field is enough to keep the asset: a ValorAnoAnterior of 0.01 with the rest empty
    // or 0 makes this false.
    return bem.GetCodigo().empty() && bem.GetDiscriminacao().empty() && bem.GetCodigoPais() == 0
        && bem.GetValorAnoAnterior() == 0 && bem.GetValorAnoAtual() == 0;
}

} // namespace zirk
