/*
 * Describes a place in one of the store's documents as a list of steps, then finds or builds it on
 * demand. The makers and modifiers work on the description alone and return a new value, so no
 * document is touched until Obter or Gravar runs. Obter starts at the root given by Raiz and
 * passes each element to ObterPasso as the parent of the next, with Criar making what is missing.
 * Gravar swaps the element found that way for a new one, in memory; SalvarDocumento is the
 * separate, later call that reaches the file.
 */
#include "store/kit/LocalXML.h"

#include "store/core/DocumentoXML.h"
#include "store/core/ERepositorioXMLError.h"

#include <algorithm>

namespace zirk {

LocalXML LocalXML::Filho(std::string nome, std::string antecessor)
{
    LocalXML local;
    // The braces follow the field order of Passo: nome, antecessor, primeiro, grupo, preencher.
    local.m_passos.push_back({std::move(nome), std::move(antecessor), false, {}, {}});
    return local;
}

LocalXML LocalXML::PrimeiroFilho(std::string nome)
{
    LocalXML local;
    local.m_passos.push_back({std::move(nome), "", true, {}, {}});
    return local;
}

LocalXML LocalXML::Dentro(std::string nome, std::string antecessor) const
{
    // Working on a copy lets one prefix serve several places: Dentro("Titular") on a path leaves
    // that path ending where it did.
    LocalXML local = *this;
    local.m_passos.push_back({std::move(nome), std::move(antecessor), false, {}, {}});
    return local;
}

LocalXML LocalXML::EmGrupo(std::vector<std::string> grupo) const
{
    LocalXML local = *this;
    // Needs a path with at least one step, which Filho and PrimeiroFilho supply; earlier steps
    // keep their own settings.
    local.m_passos.back().grupo = std::move(grupo);
    return local;
}

LocalXML LocalXML::PreenchidoCom(Preenchimento preencher) const
{
    LocalXML local = *this;
    local.m_passos.back().preencher = std::move(preencher);
    return local;
}

LocalXML LocalXML::NoDocumento(DocumentoZirk documento) const
{
    LocalXML local = *this;
    local.m_documento = documento;
    return local;
}

LocalXML LocalXML::SemRaizCriadoCom(DocumentoVazio criar) const
{
    LocalXML local = *this;
    local.m_criarDocumento = std::move(criar);
    return local;
}

pugi::xml_document &LocalXML::DocumentoNoStore(IRepositorioZirkXML &store) const
{
    switch (m_documento) {
    case DocumentoZirk::GanhosCapital:
        return store.GetDocumentoGanhosCapital();
    case DocumentoZirk::VariacaoCambial:
        return store.GetDocumentoVariacaoCambial();
    case DocumentoZirk::Declaracao:
        break;
    }
    return store.GetDocumentoDeclaracao();
}

pugi::xml_node LocalXML::Raiz(IRepositorioZirkXML &store) const
{
    pugi::xml_document &documento = DocumentoNoStore(store);
    pugi::xml_node raiz = documento.document_element();
    if (!raiz && m_criarDocumento) {
        m_criarDocumento(documento, store.GetNamespaceURI());
        // Read again because the handle taken before the call is still null.
        raiz = documento.document_element();
    }
    // Reached both without a maker and when the maker left the document without a root.
    if (!raiz)
        throw ERepositorioXMLError("Repositório XML - Documento da declaração sem elemento raiz: " + Nome());
    return raiz;
}

pugi::xml_node LocalXML::Obter(IRepositorioZirkXML &store) const
{
    pugi::xml_node no = Raiz(store);
    for (const Passo &passo : m_passos)
        no = ObterPasso(no, passo, store.GetNamespaceURI());
    return no;
}

pugi::xml_node LocalXML::ObterPasso(pugi::xml_node pai, const Passo &passo, const std::string &uri) const
{
    // An element already present is returned untouched: neither its filler nor its group is
    // applied.
    if (pugi::xml_node existente = DocumentoXML::BuscarFilho(pai, passo.nome))
        return existente;
    if (passo.grupo.empty())
        return Criar(pai, passo, uri);
    // The group's members stand together: each missing one goes right after the member before it.
    pugi::xml_node procurado;
    // With antecessor X, group A, B, C and children X, B, the loop makes A after X, finds B, then
    // makes C after B, giving X, A, B, C.
    std::string anterior = passo.antecessor;
    for (const std::string &nome : passo.grupo) {
        pugi::xml_node membro = DocumentoXML::BuscarFilho(pai, nome);
        // Only the element asked for gets the step's filler; its companions are created empty.
        if (!membro)
            membro = Criar(pai, {nome, anterior, false, {}, nome == passo.nome ? passo.preencher : nullptr},
                           uri);
        if (nome == passo.nome)
            procurado = membro;
        anterior = nome;
    }
    if (!procurado)
        throw ERepositorioXMLError("Repositório XML - Elemento fora do seu grupo: " + passo.nome);
    return procurado;
}

pugi::xml_node LocalXML::Criar(pugi::xml_node pai, const Passo &passo, const std::string &uri)
{
    pugi::xml_node criado;
    if (passo.primeiro)
        criado = pai.prepend_child(passo.nome.c_str());
    else
        criado = DocumentoXML::ObterOuCriarFilho(pai, passo.nome, passo.antecessor);
    if (!criado)
        throw ERepositorioXMLError("Repositório XML - Não foi possível criar o elemento " + passo.nome);
    // Tested first because calling an empty std::function throws.
    if (passo.preencher)
        passo.preencher(criado, uri);
    return criado;
}

void LocalXML::Gravar(IRepositorioZirkXML &store, const Geracao &gerar) const
{
    // The place first: it makes the document's root when that is missing, and an element built in a
    // document without a root would take the root's place.
    pugi::xml_node antigo = Obter(store);
    pugi::xml_document &documento = DocumentoNoStore(store);
    // A throw from gerar and a refused replacement both end in the same cleanup, and the original
    // exception goes on to the caller. Elements that Obter created on the way stay in the
    // document.
    try {
        if (!DocumentoXML::Substituir(antigo, gerar(documento)))
            throw ERepositorioXMLError("Repositório XML - Não foi possível gravar o elemento " + Nome());
    } catch (...) {
        DocumentoXML::RemoverSoltos(documento);
        throw;
    }
}

void LocalXML::SalvarDocumento(IRepositorioZirkXML &store) const
{
    switch (m_documento) {
    case DocumentoZirk::Declaracao:
        store.SalvarArquivoDeclaracao();
        break;
    case DocumentoZirk::GanhosCapital:
        store.SalvarArquivoGanhosCapital();
        break;
    case DocumentoZirk::VariacaoCambial:
        store.SalvarArquivoVariacaoCambial();
        break;
    }
}

} // namespace zirk
