/*
 * Carries a postal address between the Endereco object and one XML element. Writing creates the
 * element in the caller's document and fills it from the object's getters; reading takes the same
 * names back through the setters. Plain values are attributes of the element itself, while UF and
 * Municipio are child elements handed over to FabricaElementoTabela. The two methods share no
 * state, only the names, so a name changed in one must change in the other or the value is lost on
 * the next load.
 */
#include "store/declaration/FabricaEndereco.h"

#include "store/core/DocumentoXML.h"
#include "store/core/FabricaElementoTabela.h"
#include "store/core/ValoresXML.h"

namespace zirk {

pugi::xml_node FabricaEndereco::GerarElemento(const Endereco *endereco, const std::string &nome,
                                              pugi::xml_document *documento, const std::string &uri)
{
    pugi::xml_node no = DocumentoXML::NovoElemento(documento, nome, uri);
    // Past this test the address is dereferenced freely, so it has to stay ahead of the first
    // getter.
    if (!no || !endereco)
        return no;
    ValoresXML::GravarTexto(no, "TipoLogradouro", endereco->GetTipoLogradouro());
    ValoresXML::GravarTexto(no, "Logradouro", endereco->GetLogradouro());
    ValoresXML::GravarTexto(no, "Numero", endereco->GetNumero());
    ValoresXML::GravarTexto(no, "Complemento", endereco->GetComplemento());
    ValoresXML::GravarTexto(no, "Bairro", endereco->GetBairro());
    ValoresXML::GravarTexto(no, "CEP", endereco->GetCEP());
    ValoresXML::GravarTexto(no, "Cidade", endereco->GetCidade());
    ValoresXML::GravarTexto(no, "DDDFone", endereco->GetDDDFone());
    ValoresXML::GravarTexto(no, "NumeroFone", endereco->GetNumeroFone());
    ValoresXML::GravarTexto(no, "DDDFax", endereco->GetDDDFax());
    ValoresXML::GravarTexto(no, "NumeroFax", endereco->GetNumeroFax());
    ValoresXML::GravarTexto(no, "Email", endereco->GetEmail());
    ValoresXML::GravarLogico(no, "ContactarViaEmail", endereco->GetContactarViaEmail());
    // Both children come from the same table factory and are told apart only by the element name
    // given here, which is also the name LerElemento searches for.
    DocumentoXML::Anexar(no, FabricaElementoTabela::GerarElemento(&endereco->GetUF(), "UF", documento, uri));
    DocumentoXML::Anexar(
        no, FabricaElementoTabela::GerarElemento(&endereco->GetMunicipio(), "Municipio", documento, uri));
    ValoresXML::GravarTexto(no, "CodigoExterior", endereco->GetCodigoExterior());
    ValoresXML::GravarTexto(no, "CodigoPais", endereco->GetCodigoPais());
    ValoresXML::GravarInteiro(no, "TipoEndereco", endereco->GetTipoEndereco());
    return no;
}

std::unique_ptr<Endereco> FabricaEndereco::LerElemento(pugi::xml_node no)
{
    auto endereco = std::make_unique<Endereco>();
    // An absent element gives a default-constructed address, not a null pointer, so the caller can
    // use the result without a test.
    if (!no)
        return endereco;
    LeitorAtributos atributos(no);
    // Must stay ahead of SetCEP, although writing puts this attribute last: attributes are fetched
    // by name, so the order of reading is free to follow the needs of the setters.
    endereco->SetTipoEndereco(atributos.Inteiro("TipoEndereco", Endereco::NoBrasil));
    endereco->SetTipoLogradouro(atributos.Texto("TipoLogradouro"));
    endereco->SetLogradouro(atributos.Texto("Logradouro"));
    endereco->SetNumero(atributos.Texto("Numero"));
    endereco->SetComplemento(atributos.Texto("Complemento"));
    endereco->SetBairro(atributos.Texto("Bairro"));
    endereco->SetCEP(atributos.Texto("CEP"));
    endereco->SetCidade(atributos.Texto("Cidade"));
    endereco->SetDDDFone(atributos.Texto("DDDFone"));
    endereco->SetNumeroFone(atributos.Texto("NumeroFone"));
    endereco->SetDDDFax(atributos.Texto("DDDFax"));
    endereco->SetNumeroFax(atributos.Texto("NumeroFax"));
    endereco->SetEmail(atributos.Texto("Email"));
    endereco->SetContactarViaEmail(atributos.Logico("ContactarViaEmail"));
    // The returned pointer is dereferenced at once, so this relies on LerElemento handing back an
    // object even when the child UF is absent from an older or partial element.
    endereco->SetUF(*FabricaElementoTabela::LerElemento(DocumentoXML::BuscarFilho(no, "UF")));
    endereco->SetMunicipio(*FabricaElementoTabela::LerElemento(DocumentoXML::BuscarFilho(no, "Municipio")));
    endereco->SetCodigoExterior(atributos.Texto("CodigoExterior"));
    endereco->SetCodigoPais(atributos.Texto("CodigoPais"));
    return endereco;
}

} // namespace zirk
