/*
 * Converts the spouse's record to and from an XML element. The CPF is treated apart from the other
 * fields: it is written only when filled, and on reading an empty text leaves the object as its
 * constructor made it. The amounts and tri-states are written and set unconditionally.
 */
#include "store/declaration/FabricaConjuge.h"

#include "store/core/DocumentoXML.h"
#include "store/core/ValoresXML.h"

namespace zirk {

pugi::xml_node FabricaConjuge::GerarElemento(const Conjuge *conjuge, const std::string &nome,
                                             pugi::xml_document *documento, const std::string &uri)
{
    pugi::xml_node no = DocumentoXML::NovoElemento(documento, nome, uri);
    if (!no || !conjuge)
        return no;
    // Leaves no empty CPF attribute behind; zero amounts, in contrast, are still passed to the
    // writer below.
    if (!conjuge->GetCPF().empty())
        ValoresXML::GravarTexto(no, "CPF", conjuge->GetCPF());
    ValoresXML::GravarReal(no, "BaseCalculo", conjuge->GetBaseCalculo());
    ValoresXML::GravarReal(no, "ImpostoRetidoFonte", conjuge->GetImpostoRetidoFonte());
    ValoresXML::GravarReal(no, "CarneLeao", conjuge->GetCarneLeao());
    ValoresXML::GravarReal(no, "RendIsentos", conjuge->GetRendIsentos());
    ValoresXML::GravarReal(no, "RendTribExclusiva", conjuge->GetRendTribExclusiva());
    ValoresXML::GravarTriEstado(no, "BensComunsInformados", conjuge->GetBensComunsInformados());
    ValoresXML::GravarTriEstado(no, "EhSimplificada", conjuge->GetEhSimplificada());
    return no;
}

std::unique_ptr<Conjuge> FabricaConjuge::LerElemento(pugi::xml_node no, const IdDeclaracao &id)
{
    // The declaration's CPF goes in through the constructor, before the node is looked at, so the
    // object made for an empty node has it as well.
    auto conjuge = std::make_unique<Conjuge>(id.GetCPF());
    if (!no)
        return conjuge;
    LeitorAtributos atributos(no);
    // Counterpart of the test in GerarElemento: SetCPF is not called with an empty text.
    if (std::string cpf = atributos.Texto("CPF"); !cpf.empty())
        conjuge->SetCPF(cpf);
    conjuge->SetBaseCalculo(atributos.Real("BaseCalculo"));
    conjuge->SetImpostoRetidoFonte(atributos.Real("ImpostoRetidoFonte"));
    conjuge->SetCarneLeao(atributos.Real("CarneLeao"));
    conjuge->SetRendIsentos(atributos.Real("RendIsentos"));
    conjuge->SetRendTribExclusiva(atributos.Real("RendTribExclusiva"));
    conjuge->SetBensComunsInformados(atributos.TriEstado("BensComunsInformados"));
    conjuge->SetEhSimplificada(atributos.TriEstado("EhSimplificada"));
    return conjuge;
}

} // namespace zirk
