/*
 * Carries out the operations that span the three asset lists, and those on the transport records.
 * Asset work goes through the ListaXML members and the objects they hold, while transport work
 * opens the declaration and reads or edits its XML document directly. A transport added or removed
 * is therefore seen by the next read, but reaches the file only with a save. Clearing the
 * repository and saving the transports do not open the declaration: they raise an error unless it
 * is already the current one.
 */
#include "store/capitalgains/RepositorioGanhosCapitalXML.h"

#include "store/capitalgains/TransportesGanhoCapitalXML.h"

#include <algorithm>

namespace zirk {

namespace {

const std::string ErroTransportes = "Repositório XML - Erro recuperando Transportes Ganho de Capital";
const std::string ErroIncluindoTransporte
    = "Repositório XML - Erro ao Incluir Transportes Ganho de Capital no repositório";
const std::string SalvarTransportesAntes = "Repositório XML - Salvar Transportes Ganho de Capital antes de "
                                           "Recuperar Transportes Ganho de Capital";
const std::string LimparAntes
    = "Repositório XML - Excluir Repositório Ganhos de Capital antes de Recuperar Repositório";

// The transport section as the reads find it (made as the root's first child when missing) and as
// an addition finds it (made as the root's last child).
LocalXML TransportesLidos()
{
    return DocumentoGanhosCapital::Local(LocalXML::PrimeiroFilho(DocumentoGanhosCapital::Transportes));
}
LocalXML TransportesIncluidos()
{
    return DocumentoGanhosCapital::Local(LocalXML::Filho(DocumentoGanhosCapital::Transportes));
}

} // namespace

// The store must not be null: the methods dereference it without a check.
RepositorioGanhosCapitalXML::RepositorioGanhosCapitalXML(std::shared_ptr<IRepositorioZirkXML> store)
    : m_store(std::move(store))
{
}

// The transport records go with the document; the file keeps them until the next save.
void RepositorioGanhosCapitalXML::LimparRepositorio(const IdDeclaracao &id)
{
    // The document emptied below is whichever one the store has open. Without this check, an id
    // that is not current would wipe the data of another declaration.
    if (!m_store->EhDeclaracaoCorrente(id))
        throw ERepositorioXMLError(LimparAntes);
    // The document is emptied before the lists forget what they hold, so that their next load
    // starts from the blank document and does not bring the old assets back.
    DocumentoGanhosCapital::CriarVazio(m_store->GetDocumentoGanhosCapital(), m_store->GetNamespaceURI());
    m_imoveis.Esquecer(*m_store);
    m_moveis.Esquecer(*m_store);
    m_participacoes.Esquecer(*m_store);
}

// Nothing is written to the file here: the caller saves the lists (SalvarBens of the registry).
void RepositorioGanhosCapitalXML::ExcluirBensDoContribuinte(const IdDeclaracao &id,
                                                            const std::string &chavePessoa)
{
    // Four separate passes with no rollback: if a later one raises, the deletions of the earlier
    // ones stand. The transports leave the document at once, whereas deleted assets stay in it
    // until their kind is saved.
    ExcluirDaPessoa(m_imoveis, id, chavePessoa);
    ExcluirDaPessoa(m_moveis, id, chavePessoa);
    ExcluirDaPessoa(m_participacoes, id, chavePessoa);
    ExcluirTransportesDaPessoa(id, chavePessoa);
}

template<class D>
void RepositorioGanhosCapitalXML::ExcluirDaPessoa(ListaXML<D> &lista, const IdDeclaracao &id,
                                                  const std::string &chave)
{
    // Brings the list to this declaration before its items are looked at; Itens() takes no id and
    // could otherwise show those of another one.
    lista.Preparar(*m_store, id);
    const auto &bens = lista.Itens().Itens();
    // Goes from the last asset to the first, so that a removal does not shift the ones still to be
    // visited. With matches at 1 and 2, it removes 2 and then 1; going forward, removing 1 would
    // move the second match into its place and the loop would step over it. The test comes before
    // the decrement, so an empty list never enters the body with a wrapped index.
    for (size_t i = bens.size(); i-- > 0;)
        if (bens[i]->PertenceA(chave))
            lista.Excluir(*m_store, id, bens[i]);
}

void RepositorioGanhosCapitalXML::ExcluirTransportesDaPessoa(const IdDeclaracao &id,
                                                             const std::string &chavePessoa)
{
    // Must come before the root is fetched, because GetDocumentoGanhosCapital takes no id and
    // gives the document of the open declaration.
    m_store->AbrirDeclaracao(id);
    pugi::xml_node raiz = m_store->GetDocumentoGanhosCapital().document_element();
    // The predicate tells which records stay, hence the negation. The section is looked up with
    // BuscarFilho rather than TransportesLidos, so a deletion does not create a missing section.
    FabricaColecaoTransportesGanhoCapital::Reescrever(
        DocumentoXML::BuscarFilho(raiz, DocumentoGanhosCapital::Transportes), id, m_store->GetNamespaceURI(),
        [&](const TransportesGanhoCapital &transporte) {
            return !CPFDaPessoa(transporte.GetCPFContribuinte(), chavePessoa);
        });
}

// A kind is read only when the kinds before it are empty.
bool RepositorioGanhosCapitalXML::PossuiBens(const IdDeclaracao &id)
{
    // Counts assets only: a declaration that holds nothing but transport records gives false.
    return RecuperarBensImoveis(id)->Quantidade() > 0 || RecuperarBensMoveis(id)->Quantidade() > 0
        || RecuperarParticipacoes(id)->Quantidade() > 0;
}

bool RepositorioGanhosCapitalXML::PossuiBensDoContribuinte(const IdDeclaracao &id,
                                                           const std::string &chavePessoa)
{
    // Transport records are not looked at, so false does not mean that ExcluirBensDoContribuinte
    // would find nothing to remove.
    return PossuiDaPessoa(m_imoveis, id, chavePessoa) || PossuiDaPessoa(m_moveis, id, chavePessoa)
        || PossuiDaPessoa(m_participacoes, id, chavePessoa);
}

template<class D>
bool RepositorioGanhosCapitalXML::PossuiDaPessoa(ListaXML<D> &lista, const IdDeclaracao &id,
                                                 const std::string &chave)
{
    lista.Preparar(*m_store, id);
    const auto &bens = lista.Itens().Itens();
    // Stops at the first asset of the person; an empty list gives false.
    return std::any_of(bens.begin(), bens.end(), [&](const auto *bem) { return bem->PertenceA(chave); });
}

std::unique_ptr<TransportesGanhoCapital>
RepositorioGanhosCapitalXML::RecuperarTransportes(const IdDeclaracao &id)
{
    return ERepositorioXMLError::Repassar(ErroTransportes, [&] {
        m_store->AbrirDeclaracao(id);
        // Obter makes the section when it is missing, so even this read can change the document in
        // memory. A section just made has no records and gives zero totals.
        return FabricaTransportesGanhoCapital::LerTotais(TransportesLidos().Obter(*m_store));
    });
}

std::vector<std::unique_ptr<TransportesGanhoCapital>>
RepositorioGanhosCapitalXML::RecuperarItensTransporte(const IdDeclaracao &id)
{
    return ERepositorioXMLError::Repassar(ErroTransportes, [&] {
        m_store->AbrirDeclaracao(id);
        // The objects belong to the caller. Changing one does not alter the document, and passing
        // it to IncluirTransporte adds another record beside the first instead of replacing it.
        return FabricaColecaoTransportesGanhoCapital::LerLista(TransportesLidos().Obter(*m_store), id);
    });
}

void RepositorioGanhosCapitalXML::IncluirTransporte(const IdDeclaracao &id,
                                                    const TransportesGanhoCapital &transporte)
{
    ERepositorioXMLError::Repassar(ErroIncluindoTransporte, [&] {
        m_store->AbrirDeclaracao(id);
        // A pugixml node lives no longer than its document, so this draft, which owns the new
        // element, has to last until Anexar has put it into the section.
        pugi::xml_document rascunho;
        DocumentoXML::Anexar(
            TransportesIncluidos().Obter(*m_store),
            FabricaTransportesGanhoCapital::GerarElemento(&transporte, DocumentoGanhosCapital::ItemTransporte,
                                                          &rascunho, m_store->GetNamespaceURI()));
    });
}

void RepositorioGanhosCapitalXML::SalvarTransportes(const IdDeclaracao &id)
{
    // Records not yet saved exist only in the current document. Were another declaration current,
    // the save below would write that one's file, so the call is refused.
    if (!m_store->EhDeclaracaoCorrente(id))
        throw ERepositorioXMLError(SalvarTransportesAntes);
    // Writes the whole capital-gains document, so assets already added to it go to the file too.
    // Asset deletions still waiting for the save of their kind are not included.
    m_store->SalvarArquivoGanhosCapital();
}

} // namespace zirk
