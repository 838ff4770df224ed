#include "store/core/FabricaDadosDeclaracao.h"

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
    return elemento;
}

std::unique_ptr<Declaracao> FabricaDadosDeclaracao::LerElemento(pugi::xml_node no, Tipo tipo,
                                                                IdDeclaracao *id)
{
    std::unique_ptr<Declaracao> declaracao = NovaDeclaracao(tipo, id);
    if (!no)
        return declaracao;
    LeitorAtributos atributos(no);
    declaracao->SetDeclaracaoConjunta(atributos.TriEstado("DeclaracaoConjunta"));
    declaracao->SetMudancaEndereco(atributos.TriEstado("MudancaEndereco"));
    declaracao->SetNumeroQuotas(atributos.Inteiro("NumeroQuotas", declaracao->GetNumeroQuotas()));
    declaracao->SetNumeroReciboDeclaracaoAnterior(atributos.Texto("NumeroReciboDeclaracaoAnterior"));
    declaracao->SetNumeroReciboUltimaDeclaracao(atributos.Texto("NumeroReciboUltimaDeclaracao"));
    declaracao->SetInformacoesBancarias(FabricaInformacoesBancarias::LerElemento(
        DocumentoXML::BuscarFilho(no, FabricaInformacoesBancarias::NomeElemento)));
    return declaracao;
}

std::unique_ptr<Declaracao> FabricaDadosDeclaracao::NovaDeclaracao(Tipo, IdDeclaracao *id)
{
    return std::make_unique<Declaracao>(id);
}

} // namespace zirk
