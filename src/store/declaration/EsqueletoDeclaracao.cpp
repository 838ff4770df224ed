/*
 * Lays out the root documents of a new declaration in memory. Criar makes the root, appends the
 * data, the key and a blank taxpayer built by their factories, then walks a fixed table of further
 * children. Table rows with a place are made through that place, which works on the store, and the
 * others are appended as bare elements. The root must therefore exist before the table is walked.
 */
#include "store/declaration/EsqueletoDeclaracao.h"

#include "store/core/DocumentoXML.h"
#include "store/core/DocumentosDeclaracao.h"
#include "store/core/FabricaDadosDeclaracao.h"
#include "store/core/FabricaIdDeclaracao.h"
#include "store/declaration/FabricaContribuinte.h"
#include "store/declaration/RendPJXML.h"
#include "store/declaration/RendimentosPFXML.h"
#include "store/rural/FabricaAtividadeRural.h"
#include "store/variableincome/RendaVariavelPlanilhaXML.h"
#include "store/variableincome/RendaVariavelXML.h"

#include <optional>
#include <vector>

namespace zirk {

namespace {

// One child of the root: an empty element, or one made (with its content) at its family's place.
struct Filho
{
    // Names the new element only when `local` is empty. With a place set, Criar calls Obter
    // without passing this name.
    const char *nome;
    std::optional<LocalXML> local;
};

// Fifteen rows in document order, which with the three children Criar appends first make eighteen.
// Eleicoes has no row, although ListaDividasXML names it as its predecessor: Bens and Dividas
// start out as neighbours.
std::vector<Filho> FilhosDepoisDoContribuinte()
{
    return {
        {"RendsPJ", ListaRendPJXML::Descrever(false).local},
        {"RendsPF", ListaRendimentosPFXML::Local()},
        {"RendimentosIsento", {}},
        {"RendTribExclusiva", {}},
        {"Dependentes", {}},
        {"Pagamentos", {}},
        {"Bens", {}},
        {"Dividas", {}},
        {"Inventariante", {}},
        {"RendaVariaveis", LocalComLinhasNovas<ListaRendaVariavelXML>()},
        {"RendaVariaveisPlanilha", LocalComLinhasNovas<ListaRendaVariavelPlanilhaXML>()},
        {"Procurador", {}},
        {"RendImpostoPago", {}},
        {FabricaAtividadeRural::ElementoBrasil, FabricaAtividadeRural::Conjunto(false)},
        {FabricaAtividadeRural::ElementoExterior, FabricaAtividadeRural::Conjunto(true)},
    };
}

} // namespace

void EsqueletoDeclaracao::Criar(IRepositorioZirkXML &store, const Declaracao &declaracao)
{
    const std::string &uri = store.GetNamespaceURI();
    pugi::xml_node raiz
        = DocumentoXML::CriarRaiz(store.GetDocumentoDeclaracao(), DocumentosDeclaracao::RaizDeclaracao, uri);
    // Working document for the three factories. It is destroyed when Criar returns, and pugixml
    // nodes do not outlive their document, so nothing may keep a node that belongs to it.
    pugi::xml_document rascunho;
    DocumentoXML::Anexar(raiz,
                         FabricaDadosDeclaracao::GerarElemento(
                             &declaracao, FabricaDadosDeclaracao::NomeElemento, &rascunho, uri));
    DocumentoXML::Anexar(raiz,
                         FabricaIdDeclaracao::GerarElemento(&declaracao.GetIdDeclaracao(),
                                                            FabricaIdDeclaracao::NomeElemento, &rascunho,
                                                            uri));
    // A default object rather than a null pointer: with null, GerarElemento would return a bare
    // element, without the attributes and the four children.
    const Contribuinte contribuinte;
    DocumentoXML::Anexar(
        raiz,
        FabricaContribuinte::GerarElemento(&contribuinte, FabricaContribuinte::NomeElemento, &rascunho, uri));
    // Each is made in turn as the last child: every family's place follows the child made before it.
    for (const Filho &filho : FilhosDepoisDoContribuinte()) {
        if (filho.local)
            filho.local->Obter(store);
        else
            raiz.append_child(filho.nome);
    }
}

void EsqueletoDeclaracao::CriarGanhosCapital(IRepositorioZirkXML &store)
{
    // Only the root is made, in the same namespace as the declaration's root.
    DocumentoXML::CriarRaiz(store.GetDocumentoGanhosCapital(), DocumentosDeclaracao::RaizGanhosCapital,
                            store.GetNamespaceURI());
}

void EsqueletoDeclaracao::CriarVariacaoCambial(IRepositorioZirkXML &store)
{
    DocumentoXML::CriarRaiz(store.GetDocumentoVariacaoCambial(), DocumentosDeclaracao::RaizVariacaoCambial,
                            store.GetNamespaceURI());
}

} // namespace zirk
