#pragma once

#include "model/common/TClasseStr.h"
#include "model/declaration/IRepositorioLista.h"
#include "model/declaration/ItensOrdenados.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/IRepositorioZirkXML.h"
#include "store/declaration/FabricaColecao.h"

#include <memory>

namespace zirk {

// Where a list family lives in the declaration document. A family's description names:
//   using Item; using Colecao; using Fabrica;
//   static constexpr const char *Lista, *Elemento;     the list element and its items' elements
//   static constexpr const char *Antecessor;           the sibling after which the list stands
//   static constexpr int TipoCache;                    its slot in the store
//   static constexpr const char *Plural, *Singular;    the words of its messages
//   static constexpr bool ReordenarAoAtualizar;        Atualizar sorts the list on screen again
//   static long long ChaveOrdenacao(const Item &);     the key of ordering 2
struct ListaNoDocumentoDeclaracao
{
    static pugi::xml_document &Documento(IRepositorioZirkXML &store) { return store.GetDocumentoDeclaracao(); }
    static void SalvarDocumento(IRepositorioZirkXML &store) { store.SalvarArquivoDeclaracao(); }
    static constexpr bool ReordenarAoAtualizar = false;
};

// The repository of a list family over the XML store. It keeps the items of one declaration (the one
// its cache slot names) in memory; they are read again when the store makes another declaration
// current or empties its slots. Changes live in memory (an added item also in the document) until
// Salvar writes the list element and the declaration file.
template<class Familia>
class RepositorioListaXML : public IRepositorioLista<typename Familia::Item>
{
public:
    using Item = typename Familia::Item;
    using Iterador = IIteradorBusca<Item>;

    explicit RepositorioListaXML(std::shared_ptr<IRepositorioZirkXML> store)
        : m_store(std::move(store)), m_itens(&Familia::ChaveOrdenacao)
    {
    }

    ~RepositorioListaXML() override
    {
        // Unsaved changes of the current declaration are written; those of any other are dropped.
        const IdDeclaracao *corrente = m_store->GetDeclaracaoCorrente();
        if (m_modificado && corrente && EmCache(*corrente)) {
            try {
                Salvar(IdDeclaracao(*corrente));
            } catch (const std::exception &e) {
                TClasseStr::GravarLog(std::string("EXCEÇÃO ---> ") + e.what());
            }
        }
    }

    void SetIgnorarErroChecksum(bool) override {}
    bool GetIgnorarErroChecksum() const override { return false; }

    std::shared_ptr<Iterador> Recuperar(const IdDeclaracao &id, int ordenacao) override
    {
        if (!m_store->EhDeclaracaoCorrente(id))
            m_itens.Liberar();
        if (!EmCache(id))
            RecuperarCache(id);
        m_itens.AplicarOrdenacao(ordenacao);
        return m_itens.GetIterador();
    }

    bool PodeAbrirDeclaracao(const IdDeclaracao &id) override { return m_store->PodeAbrirDeclaracao(id); }

    void Incluir(const IdDeclaracao &id, std::unique_ptr<Item> item) override
    {
        Repassar(Mensagem(std::string("Erro ao Incluir ") + Familia::Singular + " no repositório"), [&] {
            if (!m_store->EhDeclaracaoCorrente(id))
                m_itens.Liberar();
            if (!EmCache(id))
                RecuperarCache(id);
            pugi::xml_document rascunho;
            pugi::xml_node elemento
                = Familia::Fabrica::GerarElemento(item.get(), Familia::Elemento, &rascunho, m_store->GetNamespaceURI());
            DocumentoXML::Anexar(ElementoLista(), elemento);
            m_itens.Incluir(std::move(item));
            m_itens.AplicarOrdenacao(OrdemAtual);
        });
        m_modificado = true;
    }

    void Excluir(const IdDeclaracao &id, Item *item) override
    {
        ExigirCache(id, "Excluir");
        m_itens.Excluir(item);
        m_modificado = true;
    }

    void Atualizar(const IdDeclaracao &id, Item *) override
    {
        ExigirCache(id, "Atualizar");
        m_modificado = true;
        if (Familia::ReordenarAoAtualizar)
            m_itens.AplicarOrdenacao(OrdemAtual);
    }

    void Salvar(const IdDeclaracao &id) override
    {
        ExigirCache(id, "Salvar");
        Repassar(Mensagem(std::string("Erro salvando ") + Familia::Plural), [&] {
            pugi::xml_document rascunho;
            pugi::xml_node lista = FabricaColecao<Familia>::GerarLista(&m_itens.Itens(), Familia::Lista, &rascunho,
                                                                       m_store->GetNamespaceURI());
            DocumentoXML::SubstituirOuInserirApos(Raiz(), lista, Familia::Antecessor);
            Familia::SalvarDocumento(*m_store);
        });
        m_modificado = false;
    }

    void MudarOrdenacao(const IdDeclaracao &id, int ordenacao) override
    {
        try {
            AbrirECarregar(id);
            m_itens.AplicarOrdenacao(ordenacao);
        } catch (const std::exception &e) {
            Esquecer();
            ERepositorioXMLError::Relancar(e, Mensagem(std::string("Erro ao mudar índice de ordenação de ") + Familia::Plural));
        }
    }

private:
    static std::string Mensagem(const std::string &texto) { return "Repositório XML - " + texto; }

    template<class Passos>
    static void Repassar(const std::string &mensagem, Passos &&passos)
    {
        try {
            passos();
        } catch (const std::exception &e) {
            ERepositorioXMLError::Relancar(e, mensagem);
        }
    }

    bool EmCache(const IdDeclaracao &id) const
    {
        const IdDeclaracao *cache = m_store->GetCache(Familia::TipoCache);
        return m_store->EhDeclaracaoCorrente(id) && cache && cache->MesmaDeclaracao(id);
    }

    void ExigirCache(const IdDeclaracao &id, const char *operacao) const
    {
        if (!EmCache(id))
            throw ERepositorioXMLError(
                Mensagem(std::string(operacao) + " " + Familia::Plural + " antes de Recuperar " + Familia::Plural));
    }

    pugi::xml_node Raiz() { return Familia::Documento(*m_store).document_element(); }
    pugi::xml_node ElementoLista()
    {
        return DocumentoXML::ObterOuCriarFilho(Raiz(), Familia::Lista, Familia::Antecessor);
    }

    // Drops the items and the slot, so that the next Recuperar reads the document again.
    void Esquecer()
    {
        m_itens.Liberar();
        m_store->SetCache(nullptr, Familia::TipoCache);
    }

    void CarregarCache()
    {
        Repassar(Mensagem(std::string("Erro carregando cache local de ") + Familia::Plural), [&] {
            m_store->SetCache(m_store->GetDeclaracaoCorrente(), Familia::TipoCache);
            m_itens.Carregar(FabricaColecao<Familia>::LerLista(ElementoLista()));
        });
    }

    // Opens the declaration when another one is current, then reads the list unless it is cached.
    void AbrirECarregar(const IdDeclaracao &id)
    {
        const IdDeclaracao *corrente = m_store->GetDeclaracaoCorrente();
        if (corrente && corrente->MesmaDeclaracao(id)) {
            const IdDeclaracao *cache = m_store->GetCache(Familia::TipoCache);
            if (!cache || !cache->MesmaDeclaracao(id))
                CarregarCache();
        } else {
            m_store->AbrirDeclaracao(id);
            CarregarCache();
        }
    }

    void RecuperarCache(const IdDeclaracao &id)
    {
        try {
            AbrirECarregar(id);
        } catch (const std::exception &e) {
            Esquecer();
            ERepositorioXMLError::Relancar(e, Mensagem(std::string("Erro recuperando cache local de ") + Familia::Plural));
        }
    }

    std::shared_ptr<IRepositorioZirkXML> m_store;
    ItensOrdenados<Item, Iterador, typename Familia::Colecao> m_itens;
    bool m_modificado = false;
};

} // namespace zirk
