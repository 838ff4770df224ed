/*
 * Converts the declarant's identification to and from an XML element with two attributes and four
 * child elements. The children are delegated to the factories for table entries, addresses and
 * spouses, and each is found again by the name it was written under. The declaration's key is
 * needed only for reading, where it is passed on to the spouse's factory.
 */
#include "store/declaration/FabricaContribuinte.h"

#include "store/core/DocumentoXML.h"
#include "store/core/FabricaElementoTabela.h"
#include "store/core/ValoresXML.h"
#include "store/declaration/FabricaConjuge.h"
#include "store/declaration/FabricaEndereco.h"

namespace zirk {

pugi::xml_node FabricaContribuinte::GerarElemento(const Contribuinte *contribuinte, const std::string &nome,
                                                  pugi::xml_document *documento, const std::string &uri)
{
    pugi::xml_node no = DocumentoXML::NovoElemento(documento, nome, uri);
    if (!no || !contribuinte)
        return no;
    // Gravar overrides the rule of leaving out an empty date, so a blank taxpayer, such as the one
    // in a new declaration, still has this attribute.
    ValoresXML::GravarData(no, "DataNascimento", contribuinte->GetDataNascimento(),
                           ValoresXML::DataVaziaXML::Gravar);
    ValoresXML::GravarTexto(no, "TituloEleitoral", contribuinte->GetTituloEleitoral());
    DocumentoXML::Anexar(no,
                         FabricaElementoTabela::GerarElemento(&contribuinte->GetNaturezaOcupacao(),
                                                              "NaturezaOcupacao", documento, uri));
    DocumentoXML::Anexar(no,
                         FabricaElementoTabela::GerarElemento(&contribuinte->GetOcupacaoPrincipal(),
                                                              "OcupacaoPrincipal", documento, uri));
    DocumentoXML::Anexar(
        no, FabricaEndereco::GerarElemento(&contribuinte->GetEndereco(), "Endereco", documento, uri));
    DocumentoXML::Anexar(
        no, FabricaConjuge::GerarElemento(&contribuinte->GetConjuge(), "Conjuge", documento, uri));
    return no;
}

std::unique_ptr<Contribuinte> FabricaContribuinte::LerElemento(pugi::xml_node no, const IdDeclaracao &id)
{
    auto contribuinte = std::make_unique<Contribuinte>();
    // Done before the test on `no`, so that a taxpayer read from an empty node also has a spouse
    // made with the key in `id`. Below the test, that case would keep whatever spouse the default
    // constructor provides.
    contribuinte->SetConjuge(FabricaConjuge::LerElemento(DocumentoXML::BuscarFilho(no, "Conjuge"), id));
    if (!no)
        return contribuinte;
    LeitorAtributos atributos(no);
    contribuinte->SetDataNascimento(atributos.Data("DataNascimento"));
    contribuinte->SetTituloEleitoral(atributos.Texto("TituloEleitoral"));
    // The result is dereferenced at once, so the factory has to return an object even when the
    // child is missing. That object lives only until the end of this statement.
    contribuinte->SetNaturezaOcupacao(
        *FabricaElementoTabela::LerElemento(DocumentoXML::BuscarFilho(no, "NaturezaOcupacao")));
    contribuinte->SetOcupacaoPrincipal(
        *FabricaElementoTabela::LerElemento(DocumentoXML::BuscarFilho(no, "OcupacaoPrincipal")));
    contribuinte->SetEndereco(FabricaEndereco::LerElemento(DocumentoXML::BuscarFilho(no, "Endereco")));
    return contribuinte;
}

} // namespace zirk
