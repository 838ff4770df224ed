/*
 * Turns items of the foreign-currency document into elements and back, with the kind given by the
 * caller choosing the concrete class. Writing goes from GerarElemento through DoTipo, which checks
 * the class, to the GravarItem overload of that class; reading goes from LerElemento through
 * LerDoTipo, which makes the object, to the matching LerItem. Items that are themselves
 * computations hand their own element to FabricaApuracaoVC, while mixed items give it separate
 * child elements. A new kind needs a case in both switches and an overload on both sides.
 */
#include "store/foreigncurrency/FabricaVariacaoCambial.h"

#include "model/foreigncurrency/VariacaoCambialMEstrangeira.h"
#include "model/foreigncurrency/VariacaoCambialReais.h"
#include "store/foreigncurrency/CamposVariacaoCambialXML.h"
#include "store/foreigncurrency/FabricaApuracaoVC.h"
#include "store/foreigncurrency/PartesVariacaoCambialXML.h"
#include "store/foreigncurrency/VariacaoCambialXML.h"

namespace zirk {

namespace {

// The section decides the class: an item of another class would be written with the attributes of
// the wrong kind and read back as something else.
template<class T> const T &DoTipo(const VariacaoCambial &item)
{
    // The pointer form of dynamic_cast gives null on a mismatch, which lets the code throw its own
    // message instead of std::bad_cast. A class derived from T passes too.
    auto *tipado = dynamic_cast<const T *>(&item);
    if (!tipado)
        throw Exception("Item de Variação Cambial de outro tipo que o da sua seção");
    return *tipado;
}

// A null identification still leaves an empty IdentificacaoVC element, so the children of an item
// keep the same layout whether or not the part is filled.
void GravarIdentificacao(pugi::xml_node no, const IdentificacaoVC *identificacao,
                         pugi::xml_document *documento, const std::string &uri)
{
    DocumentoXML::Anexar(
        no,
        FabricaIdentificacaoVC::GerarElemento(identificacao, IdentificacaoVCXML::Elemento, documento, uri));
}

std::unique_ptr<IdentificacaoVC> LerIdentificacao(pugi::xml_node no, const IdDeclaracao &id)
{
    return FabricaIdentificacaoVC::LerElemento(DocumentoXML::BuscarFilho(no, IdentificacaoVCXML::Elemento),
                                               id);
}

void GravarItem(pugi::xml_node no, const VariacaoCambialReais &item, pugi::xml_document *documento,
                const std::string &uri)
{
    // The cast names the overload wanted: the item is written as an ApuracaoVCReal, straight into
    // its own element, with no element in between. The identification follows the instalments as
    // the next child.
    FabricaApuracaoVC::Gravar(no, static_cast<const ApuracaoVCReal &>(item), documento, uri);
    GravarIdentificacao(no, item.GetIdentificacaoVC(), documento, uri);
}

void GravarItem(pugi::xml_node no, const VariacaoCambialMEstrangeira &item, pugi::xml_document *documento,
                const std::string &uri)
{
    FabricaApuracaoVC::Gravar(no, static_cast<const ApuracaoVCEstrangeira &>(item), documento, uri);
    GravarIdentificacao(no, item.GetIdentificacaoVC(), documento, uri);
}

void GravarItem(pugi::xml_node no, const VariacaoCambialMista &item, pugi::xml_document *documento,
                const std::string &uri)
{
    using M = VariacaoCambialMistaXML;
    // Only the two shared attributes go on the element itself; everything else of a mixed item is
    // a child, appended in the order of the calls below.
    FabricaPorCampos<M>::GravarCampos(no, item);
    GravarIdentificacao(no, item.GetIdentificacaoVC(), documento, uri);
    // GerarElemento accepts a null computation and then makes an element without attributes or
    // children, so no check is needed here.
    DocumentoXML::Anexar(
        no,
        FabricaApuracaoVC::GerarElemento(item.GetApuracaoReal(), M::ElementoApuracaoReal, documento, uri));
    DocumentoXML::Anexar(no,
                         FabricaApuracaoVC::GerarElemento(item.GetApuracaoEstrangeira(),
                                                          M::ElementoApuracaoEstrangeira, documento, uri));
    DocumentoXML::Anexar(no,
                         FabricaColecaoImpostoConsolidadoMistoVC::GerarLista(
                             ListaDe(item.GetColecaoICM()), M::ElementoImpostos, documento, uri));
}

void GravarItem(pugi::xml_node no, const Especie &item, pugi::xml_document *documento, const std::string &uri)
{
    FabricaPorCampos<EspecieXML>::GravarCampos(no, item);
    DocumentoXML::Anexar(no,
                         FabricaColecaoCustoAlienacaoEspecie::GerarLista(
                             ListaDe(item.GetColecaoCAE()), EspecieXML::ElementoVendas, documento, uri));
}

void LerItem(pugi::xml_node no, VariacaoCambialReais &item, const IdDeclaracao &id)
{
    // Attributes and instalments are read from the element of the item itself, the counterpart of
    // the cast in GravarItem.
    FabricaApuracaoVC::Ler(no, static_cast<ApuracaoVCReal &>(item), id);
    item.SetIdentificacaoVC(LerIdentificacao(no, id));
}

void LerItem(pugi::xml_node no, VariacaoCambialMEstrangeira &item, const IdDeclaracao &id)
{
    FabricaApuracaoVC::Ler(no, static_cast<ApuracaoVCEstrangeira &>(item), id);
    item.SetIdentificacaoVC(LerIdentificacao(no, id));
}

void LerItem(pugi::xml_node no, VariacaoCambialMista &item, const IdDeclaracao &id)
{
    using M = VariacaoCambialMistaXML;
    LeitorAtributos atributos(no);
    FabricaPorCampos<M>::LerCampos(atributos, item);
    item.SetIdentificacaoVC(LerIdentificacao(no, id));
    // LerElemento makes a computation even from an empty node, so a document without this child
    // gives the item a fresh ApuracaoVCReal and not a null pointer. The same goes for the
    // foreign-currency one.
    item.SetApuracaoReal(FabricaApuracaoVC::LerElemento<ApuracaoVCReal>(
        DocumentoXML::BuscarFilho(no, M::ElementoApuracaoReal), id));
    item.SetApuracaoEstrangeira(FabricaApuracaoVC::LerElemento<ApuracaoVCEstrangeira>(
        DocumentoXML::BuscarFilho(no, M::ElementoApuracaoEstrangeira), id));
    // The list comes back by value and is moved into a collection on the heap, because the item
    // takes ownership through a unique_ptr.
    item.SetColecaoICM(
        std::make_unique<ColecaoImpostoConsolidadoMistoVC>(FabricaColecaoImpostoConsolidadoMistoVC::LerLista(
            DocumentoXML::BuscarFilho(no, M::ElementoImpostos), id)));
}

void LerItem(pugi::xml_node no, Especie &item, const IdDeclaracao &id)
{
    LeitorAtributos atributos(no);
    FabricaPorCampos<EspecieXML>::LerCampos(atributos, item);
    item.SetColecaoCAE(
        std::make_unique<ColecaoCustoAlienacaoEspecie>(FabricaColecaoCustoAlienacaoEspecie::LerLista(
            DocumentoXML::BuscarFilho(no, EspecieXML::ElementoVendas), id)));
}

// Makes the concrete item and picks the LerItem overload from its static type, so the overloads
// need no cast. The result is converted to the base pointer only on return.
template<class T> std::unique_ptr<VariacaoCambial> LerDoTipo(pugi::xml_node no, const IdDeclaracao &id)
{
    auto item = std::make_unique<T>();
    if (no)
        LerItem(no, *item, id);
    return item;
}

} // namespace

pugi::xml_node FabricaVariacaoCambial::GerarElemento(const VariacaoCambial *item, const std::string &nome,
                                                     pugi::xml_document *documento, const std::string &uri,
                                                     TipoVariacaoCambial tipo)
{
    pugi::xml_node no = DocumentoXML::NovoElemento(documento, nome, uri);
    // A null item yields the bare element, and does so before tipo is looked at; a failed creation
    // yields the empty node.
    if (!no || !item)
        return no;
    // DoTipo runs before GravarItem is entered, so a mismatch writes nothing into the element. For
    // example, an Especie passed with the kind Reais fails the cast to VariacaoCambialReais and
    // throws while the element is still bare.
    switch (tipo) {
    case TipoVariacaoCambial::Reais:
        GravarItem(no, DoTipo<VariacaoCambialReais>(*item), documento, uri);
        return no;
    case TipoVariacaoCambial::MoedaEstrangeira:
        GravarItem(no, DoTipo<VariacaoCambialMEstrangeira>(*item), documento, uri);
        return no;
    case TipoVariacaoCambial::Mista:
        GravarItem(no, DoTipo<VariacaoCambialMista>(*item), documento, uri);
        return no;
    case TipoVariacaoCambial::Especie:
        GravarItem(no, DoTipo<Especie>(*item), documento, uri);
        return no;
    }
    // Reached only by a value outside the cases above. TipoDesconhecido must not return, since
    // nothing is returned after it. Leaving out a default case lets the compiler warn when a new
    // enumerator is not handled.
    VariacoesCambiaisXML::TipoDesconhecido(tipo);
}

std::unique_ptr<VariacaoCambial>
FabricaVariacaoCambial::LerElemento(pugi::xml_node no, const IdDeclaracao &id, TipoVariacaoCambial tipo)
{
    switch (tipo) {
    case TipoVariacaoCambial::Reais:
        return LerDoTipo<VariacaoCambialReais>(no, id);
    case TipoVariacaoCambial::MoedaEstrangeira:
        return LerDoTipo<VariacaoCambialMEstrangeira>(no, id);
    case TipoVariacaoCambial::Mista:
        return LerDoTipo<VariacaoCambialMista>(no, id);
    case TipoVariacaoCambial::Especie:
        return LerDoTipo<Especie>(no, id);
    }
    // The same rule as in GerarElemento: the call has to end by throwing.
    VariacoesCambiaisXML::TipoDesconhecido(tipo);
}

} // namespace zirk
