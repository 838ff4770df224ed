#pragma once

#include "base/text/NumeroTexto.h"
#include "model/kit/ItensOrdenados.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/IRepositorioZirkXML.h"
#include "store/kit/FabricaColecao.h"

#include <functional>
#include <optional>

namespace zirk {

// One list of the open declaration as a repository keeps it: its place in the store, its slot, its
// messages, the items with their display order, and what this list itself loaded. A list counts as
// loaded for a declaration only when it loaded that declaration itself and the store's slot still
// names it, so lists that share one slot never take each other's load for their own.
template<DescricaoItensXML D> class ListaXML
{
public:
    using Item = typename D::Item;

    // What makes the list's messages. They are made only when one is raised: a facade holds dozens of
    // lists, and most of them never raise any.
    using FonteMensagens = std::function<MensagensLista()>;

    ListaXML(LocalXML local, int tipoCache, FonteMensagens mensagens)
        : m_local(std::move(local))
        , m_tipoCache(tipoCache)
        , m_mensagens(std::move(mensagens))
    {
    }
    // A single list: its description gives the place, the slot and the messages.
    ListaXML() requires DescricaoListaXML<D> : ListaXML(LocalDe<D>(), tipocache::De<D>, &MensagensDe<D>) { }

    MensagensLista Mensagens() const { return m_mensagens(); }
    int TipoCache() const { return m_tipoCache; }
    bool Modificada() const { return m_modificada; }

    bool Carregada(const IRepositorioZirkXML &store, const IdDeclaracao &id) const
    {
        const IdDeclaracao *slot = store.GetCache(m_tipoCache);
        return m_carregada && m_carregada->MesmaDeclaracao(id) && store.EhDeclaracaoCorrente(id) && slot
            && slot->MesmaDeclaracao(id);
    }

    std::shared_ptr<typename D::Iterador> Recuperar(IRepositorioZirkXML &store, const IdDeclaracao &id,
                                                    int ordenacao)
    {
        const bool lida = Preparar(store, id);
        if constexpr (D::Ordenavel && !D::OrdenarSoNaCarga)
            if (lida || !D::RecuperarOrdenaSoNaCarga)
                m_itens.AplicarOrdenacao(ordenacao);
        return m_itens.GetIterador();
    }

    void Incluir(IRepositorioZirkXML &store, const IdDeclaracao &id, std::unique_ptr<Item> item)
    {
        ERepositorioXMLError::Repassar(Fazer(&MensagensLista::incluindo), [&] {
            if (!item)
                throw ERepositorioXMLError(Mensagens().incluindo);
            Preparar(store, id);
            pugi::xml_document rascunho;
            pugi::xml_node elemento
                = FabricaDe<D>::GerarElemento(item.get(), D::Elemento, &rascunho, store.GetNamespaceURI());
            pugi::xml_node lista = m_local.Obter(store);
            if (!DocumentoXML::Anexar(lista, elemento))
                throw ERepositorioXMLError(Mensagens().incluindo);
            m_itens.Incluir(std::move(item));
            AcertarNroOrdem(lista);
            if constexpr (D::Ordenavel && !D::OrdenarSoNaCarga)
                m_itens.AplicarOrdenacao(OrdemAtual);
        });
        m_modificada = true;
    }

    void Excluir(const IRepositorioZirkXML &store, const IdDeclaracao &id, Item *item)
    {
        Exigir(store, id, &MensagensLista::excluirAntes);
        m_itens.Excluir(item);
        m_modificada = true;
    }

    void Atualizar(const IRepositorioZirkXML &store, const IdDeclaracao &id)
    {
        Exigir(store, id, &MensagensLista::atualizarAntes);
        m_modificada = true;
        if constexpr (D::OrdenarAoAtualizar)
            m_itens.AplicarOrdenacao(OrdemAtual);
    }

    // `completar` adds to the new list element what the family keeps there beside its items.
    void Salvar(IRepositorioZirkXML &store, const IdDeclaracao &id,
                const std::function<void(pugi::xml_node lista)> &completar = nullptr)
    {
        Exigir(store, id, &MensagensLista::salvarAntes);
        ERepositorioXMLError::Repassar(Fazer(&MensagensLista::salvando), [&] {
            m_local.Gravar(store, [&](pugi::xml_document &documento) {
                pugi::xml_node lista = FabricaColecao<D>::GerarLista(&m_itens.Itens(), m_local.Nome(),
                                                                     &documento, store.GetNamespaceURI());
                if (completar)
                    completar(lista);
                GravarNroOrdem(lista);
                return lista;
            });
            m_local.SalvarDocumento(store);
        });
        m_modificada = false;
    }

    void MudarOrdenacao(IRepositorioZirkXML &store, const IdDeclaracao &id, int ordenacao)
    {
        try {
            store.AbrirDeclaracao(id);
            if (!Carregada(store, id))
                CarregarCache(store);
            // A list without orderings keeps the order of entry: its rows all have the same sort key,
            // and the sort is not stable.
            if constexpr (D::Ordenavel)
                m_itens.AplicarOrdenacao(ordenacao);
        } catch (const std::exception &e) {
            Esquecer(store);
            ERepositorioXMLError::Relancar(e, Mensagens().ordenando);
        }
    }

    // Loads the list for the declaration unless it is loaded; drops what another declaration left.
    // True when it read the list now.
    bool Preparar(IRepositorioZirkXML &store, const IdDeclaracao &id)
    {
        if (Carregada(store, id))
            return false;
        RecuperarCache(store, id);
        return true;
    }

    // Drops the items and the slot, so that the next Recuperar reads the document again (also after
    // the owner has emptied the document).
    void Esquecer(IRepositorioZirkXML &store)
    {
        Liberar();
        store.SetCache(nullptr, m_tipoCache);
    }

    ItensOrdenados<D> &Itens() { return m_itens; }

private:
    // A message of the list, by its field.
    using Mensagem = std::string MensagensLista::*;

    void Exigir(const IRepositorioZirkXML &store, const IdDeclaracao &id, Mensagem mensagem) const
    {
        if (!Carregada(store, id))
            throw ERepositorioXMLError(Mensagens().*mensagem);
    }

    // What makes the message, for ERepositorioXMLError::Repassar: made only when a step fails.
    auto Fazer(Mensagem mensagem) const
    {
        return [this, mensagem] {
            return Mensagens().*mensagem;
        };
    }

    void Liberar()
    {
        m_itens.Liberar();
        m_carregada.reset();
    }

    void CarregarCache(IRepositorioZirkXML &store)
    {
        ERepositorioXMLError::Repassar(Fazer(&MensagensLista::carregando), [&] {
            const IdDeclaracao corrente = *store.GetDeclaracaoCorrente();
            store.SetCache(&corrente, m_tipoCache);
            m_carregada.reset();
            pugi::xml_node lista = m_local.Obter(store);
            auto lidos = FabricaColecao<D>::LerLista(lista, corrente);
            if constexpr (FamiliaDeIndiceFixo<D>)
                lidos = FixarIndices<D>(std::move(lidos));
            m_itens.Carregar(std::move(lidos));
            LerNroOrdem(lista);
            if constexpr (D::OrdenarSoNaCarga)
                m_itens.AplicarOrdenacao(OrdemCodigo);
            m_carregada = corrente;
        });
    }

    void RecuperarCache(IRepositorioZirkXML &store, const IdDeclaracao &id)
    {
        try {
            store.AbrirDeclaracao(id);
            // The items held go once the documents are in, right before the new ones are read: the
            // new items of the same sizes take their memory again at once, where freed before the
            // documents' large blocks it would first be gathered up and then split again.
            Liberar();
            CarregarCache(store);
        } catch (const std::exception &e) {
            Esquecer(store);
            ERepositorioXMLError::Relancar(e, Mensagens().recuperando);
        }
    }

    // The running key lives on the list element; it never goes below the keys in use.
    void LerNroOrdem(pugi::xml_node lista)
    {
        if constexpr (FamiliaComNroOrdem<D>)
            m_itens.GetColecao().SetUltimoNroOrdem(LeitorAtributos(lista).Inteiro(D::AtributoNroOrdem, 0));
    }
    void GravarNroOrdem(pugi::xml_node lista)
    {
        if constexpr (FamiliaComNroOrdem<D>)
            ValoresXML::GravarInteiro(lista, D::AtributoNroOrdem, m_itens.GetColecao().GetUltimoNroOrdem());
    }
    // An added row is in the document at once: so is the counter that covers its key.
    void AcertarNroOrdem(pugi::xml_node lista)
    {
        if constexpr (FamiliaComNroOrdem<D>) {
            lista.remove_attribute(D::AtributoNroOrdem);
            lista.prepend_attribute(D::AtributoNroOrdem)
                .set_value(NumeroTexto::InteiroParaTexto(m_itens.GetColecao().GetUltimoNroOrdem()).c_str());
        }
    }

    LocalXML m_local;
    int m_tipoCache;
    FonteMensagens m_mensagens;
    ItensOrdenados<D> m_itens;
    std::optional<IdDeclaracao> m_carregada;
    bool m_modificada = false;
};

} // namespace zirk
