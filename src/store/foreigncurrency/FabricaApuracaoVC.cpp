/*
 * Writes and reads the three kinds of computation into or out of an element that the caller
 * supplies. Each overload first passes the attributes through the table of its class, then handles
 * the list of instalments as a child element, if its class has one. Gravar and Ler mirror each
 * other and take their names from the same structs, so a change to one side needs the same change
 * on the other.
 */
#include "store/foreigncurrency/FabricaApuracaoVC.h"

#include "store/foreigncurrency/CamposVariacaoCambialXML.h"
#include "store/foreigncurrency/PartesVariacaoCambialXML.h"

namespace zirk {

// The document and the address stay unnamed because without a child list no new element has to be
// made.
void FabricaApuracaoVC::Gravar(pugi::xml_node no, const ApuracaoVC &apuracao, pugi::xml_document *,
                               const std::string &)
{
    FabricaPorCampos<ApuracaoVCXML>::GravarCampos(no, apuracao);
}

void FabricaApuracaoVC::Gravar(pugi::xml_node no, const ApuracaoVCReal &apuracao,
                               pugi::xml_document *documento, const std::string &uri)
{
    FabricaPorCampos<ApuracaoVCRealXML>::GravarCampos(no, apuracao);
    // ListaDe turns a missing collection into a null list, for which GerarLista still makes the
    // element, so ColecaoPrazoVCReal is present even without instalments.
    DocumentoXML::Anexar(no,
                         FabricaColecaoPrazoVC::GerarLista(ListaDe(apuracao.GetColecaoPrazoVCReal()),
                                                           ApuracaoVCRealXML::ElementoPrazos, documento,
                                                           uri));
}

void FabricaApuracaoVC::Gravar(pugi::xml_node no, const ApuracaoVCEstrangeira &apuracao,
                               pugi::xml_document *documento, const std::string &uri)
{
    FabricaPorCampos<ApuracaoVCEstrangeiraXML>::GravarCampos(no, apuracao);
    DocumentoXML::Anexar(no,
                         FabricaColecaoPrazoVCEstrangeira::GerarLista(
                             ListaDe(apuracao.GetColecaoPrazoVCE()), ApuracaoVCEstrangeiraXML::ElementoPrazos,
                             documento, uri));
}

void FabricaApuracaoVC::Ler(pugi::xml_node no, ApuracaoVC &apuracao, const IdDeclaracao &)
{
    LeitorAtributos atributos(no);
    FabricaPorCampos<ApuracaoVCXML>::LerCampos(atributos, apuracao);
}

void FabricaApuracaoVC::Ler(pugi::xml_node no, ApuracaoVCReal &apuracao, const IdDeclaracao &id)
{
    LeitorAtributos atributos(no);
    FabricaPorCampos<ApuracaoVCRealXML>::LerCampos(atributos, apuracao);
    // The collection is set even when the child is missing: BuscarFilho then gives an empty node,
    // which reads as an empty list.
    apuracao.SetColecaoPrazoVCReal(std::make_unique<ColecaoPrazoVCReal>(FabricaColecaoPrazoVC::LerLista(
        DocumentoXML::BuscarFilho(no, ApuracaoVCRealXML::ElementoPrazos), id)));
}

void FabricaApuracaoVC::Ler(pugi::xml_node no, ApuracaoVCEstrangeira &apuracao, const IdDeclaracao &id)
{
    LeitorAtributos atributos(no);
    FabricaPorCampos<ApuracaoVCEstrangeiraXML>::LerCampos(atributos, apuracao);
    apuracao.SetColecaoPrazoVCE(
        std::make_unique<ColecaoPrazoVCEstrangeira>(FabricaColecaoPrazoVCEstrangeira::LerLista(
            DocumentoXML::BuscarFilho(no, ApuracaoVCEstrangeiraXML::ElementoPrazos), id)));
}

} // namespace zirk
