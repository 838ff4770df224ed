/*
 * Converts one election donation to and from an XML element with two text attributes and an
 * amount. The names match the table in EleicoesXML.h and must stay equal in writing and reading.
 * GerarElemento writes blank donations too; skipping them is left to callers of EhVazio.
 */
#include "store/declaration/FabricaEleicao.h"

#include "store/core/DocumentoXML.h"
#include "store/core/ValoresXML.h"

namespace zirk {

pugi::xml_node FabricaEleicao::GerarElemento(const Eleicao *eleicao, const std::string &nome,
                                             pugi::xml_document *documento, const std::string &uri)
{
    pugi::xml_node no = DocumentoXML::NovoElemento(documento, nome, uri);
    if (!no || !eleicao)
        return no;
    ValoresXML::GravarTexto(no, "Descricao", eleicao->GetDescricao());
    ValoresXML::GravarTexto(no, "NI", eleicao->GetNI());
    ValoresXML::GravarReal(no, "ValorDoacao", eleicao->GetValorDoacao());
    return no;
}

std::unique_ptr<Eleicao> FabricaEleicao::LerElemento(pugi::xml_node no)
{
    auto eleicao = std::make_unique<Eleicao>();
    if (!no)
        return eleicao;
    LeitorAtributos atributos(no);
    eleicao->SetDescricao(atributos.Texto("Descricao"));
    eleicao->SetNI(atributos.Texto("NI"));
    eleicao->SetValorDoacao(atributos.Real("ValorDoacao"));
    return eleicao;
}

bool FabricaEleicao::EhVazio(const Eleicao &eleicao)
{
    // The texts are not trimmed here, so a Descricao holding a single space counts as filled and
    // makes this false.
    return eleicao.GetNI().empty() && eleicao.GetDescricao().empty() && eleicao.GetValorDoacao() == 0;
}

} // namespace zirk
