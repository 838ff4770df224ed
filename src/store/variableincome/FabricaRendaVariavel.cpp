/*
 * Turns a month of variable income into an XML element and back. The month number is handled apart
 * because the constructor takes it when reading; the month's own values go through the field table
 * of ListaRendaVariavelXML, and the market values through FabricaGanhosLiquidosPerdas.
 */
#include "store/variableincome/FabricaRendaVariavel.h"

#include "store/variableincome/RendaVariavelXML.h"

namespace zirk {

namespace {

using AtributosMes = FabricaPorCampos<ListaRendaVariavelXML>;

} // namespace

pugi::xml_node FabricaRendaVariavel::GerarElemento(const RendaVariavel *mes, const std::string &nome,
                                                   pugi::xml_document *documento, const std::string &uri)
{
    pugi::xml_node no = DocumentoXML::NovoElemento(documento, nome, uri);
    if (!no || !mes)
        return no;
    ValoresXML::GravarInteiro(no, AtributoMes, mes->GetMes());
    AtributosMes::GravarCampos(no, *mes);
    // Reading finds both children by name, so it does not depend on the order they are attached
    // in.
    DocumentoXML::Anexar(
        no, FabricaGanhosLiquidosPerdas::GerarElemento(&mes->GetGCComuns(), ElementoComuns, documento, uri));
    DocumentoXML::Anexar(
        no,
        FabricaGanhosLiquidosPerdas::GerarElemento(&mes->GetGCDayTrade(), ElementoDayTrade, documento, uri));
    return no;
}

std::unique_ptr<RendaVariavel> FabricaRendaVariavel::LerElemento(pugi::xml_node no, const IdDeclaracao &id)
{
    LeitorAtributos atributos(no);
    auto mes = std::make_unique<RendaVariavel>(atributos.Inteiro(AtributoMes, 0));
    // An empty node has no month attribute, so this returns month 0 with the values its
    // constructor gave.
    if (!no)
        return mes;
    AtributosMes::LerCampos(atributos, *mes);
    // The result is dereferenced at once, so the market factory has to return an item even when
    // the child is missing. The temporary that owns it is gone when the statement ends.
    mes->SetGCComuns(
        *FabricaGanhosLiquidosPerdas::LerElemento(DocumentoXML::BuscarFilho(no, ElementoComuns), id));
    mes->SetGCDayTrade(
        *FabricaGanhosLiquidosPerdas::LerElemento(DocumentoXML::BuscarFilho(no, ElementoDayTrade), id));
    return mes;
}

} // namespace zirk
