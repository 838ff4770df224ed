#pragma once

#include "model/declaration/IRepositorioRegistro.h"
#include "store/core/DocumentoXML.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/IRepositorioZirkXML.h"

#include <memory>

namespace zirk {

// Where a single-record part lives in the declaration document. A description names:
//   using Item;
//   static constexpr const char *Elemento, *Antecessor;  its element and the sibling it follows
//   static constexpr int TipoCache;
//   static constexpr const char *ErroRecuperando, *SalvarAntesDeRecuperar, *ErroSalvando;
//   static pugi::xml_node Gerar(const Item &, pugi::xml_document *rascunho, const std::string &uri);
//   static std::unique_ptr<Item> Ler(pugi::xml_node, const IdDeclaracao &);
//   static std::unique_ptr<Item> Padrao();               what stays cached after a failed load
//
// The repository keeps the record of the declaration its cache slot names; the sheet changes it in
// place and asks for Salvar, which rewrites the element and the declaration file. Nothing is written
// when the repository goes away.
template<class Registro, class Interface = IRepositorioRegistro<typename Registro::Item>>
class RepositorioRegistroXML : public Interface
{
public:
    using Item = typename Registro::Item;

    explicit RepositorioRegistroXML(std::shared_ptr<IRepositorioZirkXML> store) : m_store(std::move(store)) {}

    Item *Recuperar(const IdDeclaracao &id) override
    {
        if (!EmCache(id))
            Carregar(id);
        return m_registro.get();
    }

    void Salvar(const IdDeclaracao &id) override
    {
        if (!EmCache(id))
            throw ERepositorioXMLError(Registro::SalvarAntesDeRecuperar);
        try {
            pugi::xml_document rascunho;
            pugi::xml_node elemento = Registro::Gerar(*m_registro, &rascunho, m_store->GetNamespaceURI());
            DocumentoXML::SubstituirOuInserirApos(Raiz(), elemento, Registro::Antecessor);
            m_store->SalvarArquivoDeclaracao();
        } catch (const std::exception &e) {
            ERepositorioXMLError::Relancar(e, Registro::ErroSalvando);
        }
    }

    bool PodeAbrirDeclaracao(const IdDeclaracao &id) override { return m_store->PodeAbrirDeclaracao(id); }

private:
    pugi::xml_node Raiz() { return m_store->GetDocumentoDeclaracao().document_element(); }

    bool EmCache(const IdDeclaracao &id) const
    {
        const IdDeclaracao *cache = m_store->GetCache(Registro::TipoCache);
        return m_registro && m_store->EhDeclaracaoCorrente(id) && cache && cache->MesmaDeclaracao(id);
    }

    void Carregar(const IdDeclaracao &id)
    {
        try {
            m_store->AbrirDeclaracao(id);
            m_store->SetCache(m_store->GetDeclaracaoCorrente(), Registro::TipoCache);
            pugi::xml_node elemento = DocumentoXML::ObterOuCriarFilho(Raiz(), Registro::Elemento, Registro::Antecessor);
            m_registro.reset();
            m_registro = Registro::Ler(elemento, id);
        } catch (const std::exception &e) {
            m_registro = Registro::Padrao();
            m_store->SetCache(nullptr, Registro::TipoCache);
            ERepositorioXMLError::Relancar(e, Registro::ErroRecuperando);
        }
    }

    std::shared_ptr<IRepositorioZirkXML> m_store;
    std::unique_ptr<Item> m_registro;
};

} // namespace zirk
