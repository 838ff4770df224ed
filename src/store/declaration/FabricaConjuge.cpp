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
    auto conjuge = std::make_unique<Conjuge>(id.GetCPF());
    if (!no)
        return conjuge;
    if (std::string cpf = ValoresXML::LerTexto(no, "CPF"); !cpf.empty())
        conjuge->SetCPF(cpf);
    conjuge->SetBaseCalculo(ValoresXML::LerReal(no, "BaseCalculo"));
    conjuge->SetImpostoRetidoFonte(ValoresXML::LerReal(no, "ImpostoRetidoFonte"));
    conjuge->SetCarneLeao(ValoresXML::LerReal(no, "CarneLeao"));
    conjuge->SetRendIsentos(ValoresXML::LerReal(no, "RendIsentos"));
    conjuge->SetRendTribExclusiva(ValoresXML::LerReal(no, "RendTribExclusiva"));
    conjuge->SetBensComunsInformados(ValoresXML::LerTriEstado(no, "BensComunsInformados"));
    conjuge->SetEhSimplificada(ValoresXML::LerTriEstado(no, "EhSimplificada"));
    return conjuge;
}

} // namespace zirk
