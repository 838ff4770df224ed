/*
 * Keeps the items and transports of a declaration in the foreign-currency document held by the
 * store. The methods that retrieve or add open the declaration first and run inside Repassar,
 * which is given the message for that operation; those that save, clear or remove demand that the
 * declaration is already the current one. Adding changes the document in the store, and Salvar is
 * the separate step that asks for the file to be written. Items go through the factory of their
 * kind and transports through the flat factories.
 */
#include "store/foreigncurrency/RepositorioVariacaoCambialXML.h"

#include "model/foreigncurrency/ColecaoVariacaoCambial.h"
#include "store/core/DocumentosDeclaracao.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/foreigncurrency/PartesVariacaoCambialXML.h"
#include "store/foreigncurrency/VariacaoCambialXML.h"
#include "store/kit/LocalXML.h"

namespace zirk {

namespace {

// Only describes where the section is. The node is found when Obter is called with the store, so
// that call must come after AbrirDeclaracao.
LocalXML Secao(TipoVariacaoCambial tipo)
{
    return LocalXML::Filho(VariacoesCambiaisXML::Secao(tipo)).NoDocumento(DocumentoZirk::VariacaoCambial);
}

// Reading the totals puts TransportesVC first in the document; adding a transport item to a
// document without it puts it last. Both find it by name wherever it stands.
LocalXML TransportesParaLeitura()
{
    return LocalXML::PrimeiroFilho(TransportesVariacaoCambialXML::Lista)
        .NoDocumento(DocumentoZirk::VariacaoCambial);
}

// Kept apart from the reading version because the two differ in where a missing list is placed.
LocalXML TransportesParaInclusao()
{
    return LocalXML::Filho(TransportesVariacaoCambialXML::Lista).NoDocumento(DocumentoZirk::VariacaoCambial);
}

} // namespace

RepositorioVariacaoCambialXML::RepositorioVariacaoCambialXML(std::shared_ptr<IRepositorioZirkXML> store)
    : m_store(std::move(store))
{
}

std::shared_ptr<IIteratorVariacaoCambial> RepositorioVariacaoCambialXML::Recuperar(const IdDeclaracao &id,
                                                                                   TipoVariacaoCambial tipo)
{
    return ERepositorioXMLError::Repassar(mensagens::vc::ErroRecuperando, [&] {
        // Has to come first: Secao resolves against the document the store holds at that moment,
        // which could otherwise belong to another declaration.
        m_store->AbrirDeclaracao(id);
        // The kind is needed twice, to find the section and to tell the factory which class to
        // make, as the elements don't carry it.
        auto itens = std::make_shared<ListaPossuidora<VariacaoCambial>>(
            FabricaColecaoVariacaoCambial::LerLista(Secao(tipo).Obter(*m_store), id, tipo));
        return std::make_shared<ColecaoVariacaoCambial>(Visao(itens));
    });
}

// Goes through the sections in turn and stops at the first item that meets the condition, so later
// sections are not read. Each section visited is read in full through Recuperar, so a failure
// carries the message of that method.
template<class Condicao>
bool RepositorioVariacaoCambialXML::AlgumItem(const IdDeclaracao &id, Condicao condicao)
{
    for (TipoVariacaoCambial tipo : TiposVariacaoCambial) {
        auto itens = Recuperar(id, tipo);
        for (int i = 0; i < itens->Quantidade(); ++i)
            if (condicao(*itens->GetItem(i)))
                return true;
    }
    return false;
}

bool RepositorioVariacaoCambialXML::PossuiVariacoes(const IdDeclaracao &id)
{
    // The condition accepts any item, so the answer is true as soon as one section has an entry.
    return AlgumItem(id, [](const VariacaoCambial &) { return true; });
}

bool RepositorioVariacaoCambialXML::PossuiVariacoesDoContribuinte(const IdDeclaracao &id,
                                                                  const std::string &oitoPrimeiros)
{
    return AlgumItem(id, [&](const VariacaoCambial &item) {
        return VariacaoCambial::EhDoContribuinte(item.GetCPFContribuinte(), oitoPrimeiros);
    });
}

void RepositorioVariacaoCambialXML::Incluir(const IdDeclaracao &id, TipoVariacaoCambial tipo,
                                            const VariacaoCambial &item)
{
    ERepositorioXMLError::Repassar(mensagens::vc::ErroIncluindo, [&] {
        m_store->AbrirDeclaracao(id);
        // Scratch document that owns the new element. In pugixml a node is only a handle into its
        // document, so the element has to be attached to the section before this variable goes out
        // of scope.
        pugi::xml_document rascunho;
        pugi::xml_node elemento = FabricaVariacaoCambial::GerarElemento(
            &item, VariacoesCambiaisXML::Elemento, &rascunho, m_store->GetNamespaceURI(), tipo);
        // The section is looked up after the element has been made, so an item of the wrong class
        // throws before the section is touched.
        DocumentoXML::Anexar(Secao(tipo).Obter(*m_store), elemento);
    });
}

std::vector<TransportesVariacaoCambial>
RepositorioVariacaoCambialXML::RecuperarItensTransporte(const IdDeclaracao &id)
{
    return ERepositorioXMLError::Repassar(mensagens::vc::ErroRecuperandoTransportes, [&] {
        m_store->AbrirDeclaracao(id);
        std::vector<TransportesVariacaoCambial> itens;
        // Each entry is copied out, because the objects read belong to the list that exists only
        // during this loop.
        for (const auto &lido :
             FabricaColecaoTransportesVariacaoCambial::LerLista(TransportesParaLeitura().Obter(*m_store), id))
            itens.push_back(*lido);
        return itens;
    });
}

// The five amounts of every child of TransportesVC are added up, whatever the child's name, as the
// capital-gains totals are: a transport written under another element name still counts.
TransportesVariacaoCambial RepositorioVariacaoCambialXML::RecuperarTransportes(const IdDeclaracao &id)
{
    return ERepositorioXMLError::Repassar(mensagens::vc::ErroRecuperandoTransportes, [&] {
        m_store->AbrirDeclaracao(id);
        TransportesVariacaoCambial total;
        // Comments and text between the entries are children too in pugixml, so only element nodes
        // are read and added. With no entries the total stays as constructed.
        for (pugi::xml_node filho : TransportesParaLeitura().Obter(*m_store).children())
            if (filho.type() == pugi::node_element)
                total.Somar(*FabricaTransportesVariacaoCambial::LerElemento(filho, id));
        return total;
    });
}

void RepositorioVariacaoCambialXML::IncluirTransporte(const IdDeclaracao &id,
                                                      const TransportesVariacaoCambial &transporte)
{
    ERepositorioXMLError::Repassar(mensagens::vc::ErroIncluindoTransporte, [&] {
        m_store->AbrirDeclaracao(id);
        pugi::xml_document rascunho;
        // The element gets the regular name, so an entry added here is found by the list reader as
        // well as by the totals.
        pugi::xml_node elemento = FabricaTransportesVariacaoCambial::GerarElemento(
            &transporte, TransportesVariacaoCambialXML::Elemento, &rascunho, m_store->GetNamespaceURI());
        DocumentoXML::Anexar(TransportesParaInclusao().Obter(*m_store), elemento);
    });
}

// Guards the operations that act on whatever the store has open. Saving takes no id, so if
// declaration A were current and B were asked for, A's document would be the one written; the
// check throws the given message instead.
void RepositorioVariacaoCambialXML::ExigirCorrente(const IdDeclaracao &id, const char *mensagem) const
{
    if (!m_store->EhDeclaracaoCorrente(id))
        throw ERepositorioXMLError(mensagem);
}

void RepositorioVariacaoCambialXML::Salvar(const IdDeclaracao &id)
{
    ExigirCorrente(id, mensagens::vc::SalvarAntes);
    m_store->SalvarArquivoVariacaoCambial();
}

void RepositorioVariacaoCambialXML::LimparRepositorio(const IdDeclaracao &id)
{
    ExigirCorrente(id, mensagens::vc::ExcluirAntes);
    // Replaces the content by a new root in the store's document only. The file is not written
    // here, so the caller has to follow with Salvar for the change to last.
    DocumentoXML::CriarRaiz(m_store->GetDocumentoVariacaoCambial(), DocumentosDeclaracao::RaizVariacaoCambial,
                            m_store->GetNamespaceURI());
}

void RepositorioVariacaoCambialXML::ExcluirVariacoesDoContribuinte(const IdDeclaracao &id,
                                                                   const std::string &oitoPrimeiros)
{
    ExigirCorrente(id, mensagens::vc::ExcluirAntes);
    // The list factories need the address to make new elements while rewriting.
    const std::string &uri = m_store->GetNamespaceURI();
    pugi::xml_node raiz = m_store->GetDocumentoVariacaoCambial().document_element();
    // True for the entries to keep, that is, those of other taxpayers. It is a generic lambda
    // because it is applied to two unrelated types, the items of the sections and the transports,
    // which share only GetCPFContribuinte.
    auto deOutro = [&](const auto &item) {
        return !VariacaoCambial::EhDoContribuinte(item.GetCPFContribuinte(), oitoPrimeiros);
    };
    // The sections are found with BuscarFilho from the root, a plain lookup, so a missing one
    // arrives as an empty node. The kind is passed on because the items are read and written again
    // as their own class.
    for (TipoVariacaoCambial tipo : TiposVariacaoCambial)
        FabricaColecaoVariacaoCambial::Reescrever(
            DocumentoXML::BuscarFilho(raiz, VariacoesCambiaisXML::Secao(tipo)), id, uri, deOutro, tipo);
    // Transports are of one class, so no kind is passed.
    FabricaColecaoTransportesVariacaoCambial::Reescrever(
        DocumentoXML::BuscarFilho(raiz, TransportesVariacaoCambialXML::Lista), id, uri, deOutro);
    // Saved once, after the sections and the transports have been rewritten, so the file is not
    // written with only some of them done. Unlike LimparRepositorio, this method needs no later
    // call to Salvar.
    m_store->SalvarArquivoVariacaoCambial();
}

} // namespace zirk
