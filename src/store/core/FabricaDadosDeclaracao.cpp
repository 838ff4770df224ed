/*
 * Turns the general data of a declaration into one XML element and back. Writing sets the shared
 * fields as attributes, then appends the bank data, then a child for the values only a complete or
 * a departure declaration has, chosen by the object's real type. Reading starts from the model the
 * caller asks for: it builds that class, fills the shared fields and goes on to the complete
 * values only if the object built can hold them. No state is kept between calls, but the attribute
 * names are literals repeated in writer and reader, so both must change together.
 */
#include "store/core/FabricaDadosDeclaracao.h"

#include "model/declaration/DeclaracaoSimplificada.h"
#include "store/core/DocumentoXML.h"
#include "store/core/FabricaInformacoesBancarias.h"
#include "store/core/ValoresXML.h"

namespace zirk {

pugi::xml_node FabricaDadosDeclaracao::GerarElemento(const Declaracao *declaracao, const std::string &nome,
                                                     pugi::xml_document *documento, const std::string &uri)
{
    pugi::xml_node elemento = DocumentoXML::NovoElemento(documento, nome, uri);
    if (!elemento || !declaracao)
        return elemento;
    ValoresXML::GravarTriEstado(elemento, "DeclaracaoConjunta", declaracao->GetDeclaracaoConjunta());
    ValoresXML::GravarTriEstado(elemento, "MudancaEndereco", declaracao->GetMudancaEndereco());
    ValoresXML::GravarInteiro(elemento, "NumeroQuotas", declaracao->GetNumeroQuotas());
    ValoresXML::GravarTexto(elemento, "NumeroReciboDeclaracaoAnterior",
                            declaracao->GetNumeroReciboDeclaracaoAnterior());
    ValoresXML::GravarTexto(elemento, "NumeroReciboUltimaDeclaracao",
                            declaracao->GetNumeroReciboUltimaDeclaracao());
    DocumentoXML::Anexar(elemento,
                         FabricaInformacoesBancarias::GerarElemento(&declaracao->GetInformacoesBancarias(),
                                                                    FabricaInformacoesBancarias::NomeElemento,
                                                                    documento, uri));
    // The object's dynamic type decides, not a flag of its key. The two tests are independent: a
    // declaration of neither type gets no further child, and one that passed both would get
    // Completa before Saida.
    if (const auto *completa = dynamic_cast<const DeclaracaoCompleta *>(declaracao))
        DocumentoXML::Anexar(elemento, GerarCompleta(*completa, documento, uri));
    if (const auto *saida = dynamic_cast<const DeclaracaoSaida *>(declaracao))
        DocumentoXML::Anexar(elemento, GerarSaida(*saida, documento, uri));
    return elemento;
}

pugi::xml_node FabricaDadosDeclaracao::GerarCompleta(const DeclaracaoCompleta &declaracao,
                                                     pugi::xml_document *documento, const std::string &uri)
{
    pugi::xml_node elemento = DocumentoXML::NovoElemento(documento, ElementoCompleta, uri);
    ValoresXML::GravarReal(elemento, "ImpostoPagoExterior", declaracao.GetImpostoPagoExterior());
    // The attribute's spelling differs from the getter's, and LerCompleta looks up this same
    // spelling; changing it on one side only would make the reader miss the value.
    ValoresXML::GravarReal(elemento, "ImpostoRendaFontaLei", declaracao.GetImpRendaFonteLei());
    ValoresXML::GravarReal(elemento, "ImpostoComplementar", declaracao.GetImpostoComplementar());
    return elemento;
}

pugi::xml_node FabricaDadosDeclaracao::GerarSaida(const DeclaracaoSaida &declaracao,
                                                  pugi::xml_document *documento, const std::string &uri)
{
    pugi::xml_node elemento = DocumentoXML::NovoElemento(documento, ElementoSaida, uri);
    ValoresXML::GravarData(elemento, "DataNaoResidente", declaracao.GetDataNaoResidente());
    ValoresXML::GravarData(elemento, "DataResidente", declaracao.GetDataResidente());
    return elemento;
}

std::unique_ptr<Declaracao> FabricaDadosDeclaracao::LerElemento(pugi::xml_node no, Tipo tipo,
                                                                IdDeclaracao *id)
{
    // Built before the node is looked at, so an empty node still gives an object of the requested
    // model, never nullptr.
    std::unique_ptr<Declaracao> declaracao = NovaDeclaracao(tipo, id);
    if (!no)
        return declaracao;
    LeitorAtributos atributos(no);
    declaracao->SetDeclaracaoConjunta(atributos.TriEstado("DeclaracaoConjunta"));
    declaracao->SetMudancaEndereco(atributos.TriEstado("MudancaEndereco"));
    // The object's own initial value is the fallback, which keeps the default number of quotas in
    // the model class alone.
    declaracao->SetNumeroQuotas(atributos.Inteiro("NumeroQuotas", declaracao->GetNumeroQuotas()));
    declaracao->SetNumeroReciboDeclaracaoAnterior(atributos.Texto("NumeroReciboDeclaracaoAnterior"));
    declaracao->SetNumeroReciboUltimaDeclaracao(atributos.Texto("NumeroReciboUltimaDeclaracao"));
    declaracao->SetInformacoesBancarias(FabricaInformacoesBancarias::LerElemento(
        DocumentoXML::BuscarFilho(no, FabricaInformacoesBancarias::NomeElemento)));
    // The test is on the object just built: with the type Simplificada, a Completa child present
    // in the node is passed over.
    if (auto *completa = dynamic_cast<DeclaracaoCompleta *>(declaracao.get()))
        LerCompleta(DocumentoXML::BuscarFilho(no, ElementoCompleta), *completa);
    return declaracao;
}

void FabricaDadosDeclaracao::LerCompleta(pugi::xml_node no, DeclaracaoCompleta &declaracao)
{
    // An element written from a declaration that is not complete may lack this child; the three
    // values then stay as the constructor left them.
    if (!no)
        return;
    LeitorAtributos atributos(no);
    declaracao.SetImpostoPagoExterior(atributos.Real("ImpostoPagoExterior"));
    declaracao.SetImpostoComplementar(atributos.Real("ImpostoComplementar"));
    declaracao.SetImpRendaFonteLei(atributos.Real("ImpostoRendaFontaLei"));
}

std::unique_ptr<Declaracao> FabricaDadosDeclaracao::NovaDeclaracao(Tipo tipo, IdDeclaracao *id)
{
    // Every value other than Completa ends in the simplified model, so the result is never
    // nullptr.
    if (tipo == Completa)
        return std::make_unique<DeclaracaoCompleta>(id);
    return std::make_unique<DeclaracaoSimplificada>(id);
}

} // namespace zirk
