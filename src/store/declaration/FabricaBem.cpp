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
    if (!no)
        return bem;
    bem->SetDiscriminacao(ValoresXML::LerTexto(no, "Discriminacao"));
    bem->SetCodigo(ValoresXML::LerTexto(no, "Codigo"));
    bem->SetLocalizacao(ValoresXML::LerInteiro(no, "Localizacao", 0));
    bem->SetCodigoPais(ValoresXML::LerInteiro(no, "CodigoPais", 0));
    bem->SetValorAnoAnterior(ValoresXML::LerReal(no, "ValorAnoAnterior"));
    bem->SetValorAnoAtual(ValoresXML::LerReal(no, "ValorAnoAtual"));
    return bem;
}

bool FabricaBem::EhVazio(const Bem &bem)
{
    return bem.GetCodigo().empty() && bem.GetDiscriminacao().empty() && bem.GetCodigoPais() == 0
        && bem.GetValorAnoAnterior() == 0 && bem.GetValorAnoAtual() == 0;
}

} // namespace zirk
