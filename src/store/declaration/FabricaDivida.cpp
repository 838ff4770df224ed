/*
 * Converts one debt to and from an XML element whose attributes carry its two texts and two
 * amounts. The names match the table in DividasXML.h and must stay equal in writing and reading.
 * Blank debts are recognised by EhVazio, which GerarElemento does not call.
 */
#include "store/declaration/FabricaDivida.h"

#include "store/core/DocumentoXML.h"
#include "store/core/ValoresXML.h"

namespace zirk {

pugi::xml_node FabricaDivida::GerarElemento(const Divida *divida, const std::string &nome,
                                            pugi::xml_document *documento, const std::string &uri)
{
    pugi::xml_node no = DocumentoXML::NovoElemento(documento, nome, uri);
    if (!no || !divida)
        return no;
    ValoresXML::GravarTexto(no, "Discriminacao", divida->GetDiscriminacao());
    ValoresXML::GravarTexto(no, "Codigo", divida->GetCodigo());
    ValoresXML::GravarReal(no, "ValorAnoAnterior", divida->GetValorAnoAnterior());
    ValoresXML::GravarReal(no, "ValorAnoAtual", divida->GetValorAnoAtual());
    return no;
}

std::unique_ptr<Divida> FabricaDivida::LerElemento(pugi::xml_node no)
{
    auto divida = std::make_unique<Divida>();
    // An empty node gives a default debt, never a null pointer.
    if (!no)
        return divida;
    LeitorAtributos atributos(no);
    divida->SetDiscriminacao(atributos.Texto("Discriminacao"));
    divida->SetCodigo(atributos.Texto("Codigo"));
    divida->SetValorAnoAnterior(atributos.Real("ValorAnoAnterior"));
    divida->SetValorAnoAtual(atributos.Real("ValorAnoAtual"));
    return divida;
}

bool FabricaDivida::EhVazio(const Divida &divida)
{
    // A debt paid off during the year, with ValorAnoAnterior 100 and ValorAnoAtual 0, is not
    // blank, even with both texts empty.
    return divida.GetCodigo().empty() && divida.GetDiscriminacao().empty() && divida.GetValorAnoAnterior() == 0
        && divida.GetValorAnoAtual() == 0;
}

} // namespace zirk
