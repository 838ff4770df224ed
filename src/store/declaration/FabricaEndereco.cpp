#include "store/declaration/FabricaEndereco.h"

#include "store/core/DocumentoXML.h"
#include "store/core/FabricaElementoTabela.h"
#include "store/core/ValoresXML.h"

namespace zirk {

pugi::xml_node FabricaEndereco::GerarElemento(const Endereco *endereco, const std::string &nome,
                                              pugi::xml_document *documento, const std::string &uri)
{
    pugi::xml_node no = DocumentoXML::NovoElemento(documento, nome, uri);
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
    DocumentoXML::Anexar(no, FabricaElementoTabela::GerarElemento(&endereco->GetUF(), "UF", documento, uri));
    DocumentoXML::Anexar(no, FabricaElementoTabela::GerarElemento(&endereco->GetMunicipio(), "Municipio", documento, uri));
    ValoresXML::GravarTexto(no, "CodigoExterior", endereco->GetCodigoExterior());
    ValoresXML::GravarTexto(no, "CodigoPais", endereco->GetCodigoPais());
    ValoresXML::GravarInteiro(no, "TipoEndereco", endereco->GetTipoEndereco());
    return no;
}

std::unique_ptr<Endereco> FabricaEndereco::LerElemento(pugi::xml_node no)
{
    auto endereco = std::make_unique<Endereco>();
    if (!no)
        return endereco;
    endereco->SetTipoEndereco(ValoresXML::LerInteiro(no, "TipoEndereco", Endereco::NoBrasil));
    endereco->SetTipoLogradouro(ValoresXML::LerTexto(no, "TipoLogradouro"));
    endereco->SetLogradouro(ValoresXML::LerTexto(no, "Logradouro"));
    endereco->SetNumero(ValoresXML::LerTexto(no, "Numero"));
    endereco->SetComplemento(ValoresXML::LerTexto(no, "Complemento"));
    endereco->SetBairro(ValoresXML::LerTexto(no, "Bairro"));
    endereco->SetCEP(ValoresXML::LerTexto(no, "CEP"));
    endereco->SetCidade(ValoresXML::LerTexto(no, "Cidade"));
    endereco->SetDDDFone(ValoresXML::LerTexto(no, "DDDFone"));
    endereco->SetNumeroFone(ValoresXML::LerTexto(no, "NumeroFone"));
    endereco->SetDDDFax(ValoresXML::LerTexto(no, "DDDFax"));
    endereco->SetNumeroFax(ValoresXML::LerTexto(no, "NumeroFax"));
    endereco->SetEmail(ValoresXML::LerTexto(no, "Email"));
    endereco->SetContactarViaEmail(ValoresXML::LerLogico(no, "ContactarViaEmail"));
    endereco->SetUF(*FabricaElementoTabela::LerElemento(DocumentoXML::BuscarFilho(no, "UF")));
    endereco->SetMunicipio(*FabricaElementoTabela::LerElemento(DocumentoXML::BuscarFilho(no, "Municipio")));
    endereco->SetCodigoExterior(ValoresXML::LerTexto(no, "CodigoExterior"));
    endereco->SetCodigoPais(ValoresXML::LerTexto(no, "CodigoPais"));
    return endereco;
}

} // namespace zirk
