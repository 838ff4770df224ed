#pragma once

#include "model/kit/IRepositorioLista.h"
#include "store/kit/ListaXML.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace zirk {

// The place and messages of one list of a family kept as several lists.
struct DescricaoListaPorChave
{
    LocalXML local;
    MensagensLista mensagens;
};

// How a family kept as several lists names them. Beside DescricaoItensXML it has
//   using Chave = ...;                                    bool, std::string...
//   static std::vector<Chave> Chaves();                   every list, in a fixed order
//   static DescricaoListaPorChave Descrever(const Chave &);   raises for a key that is not a list
//   static constexpr bool CarregarTodas;                  loading one list loads them all
// Lists loaded all together share one slot of the store's cache; lists that load apart have one each
// (TipoCacheDaLista).
template<class D>
concept DescricaoListasXML = FamiliaDeLista<D> && requires(const typename D::Chave &chave)
{
    {
        D::Chaves()
        } -> std::convertible_to<std::vector<typename D::Chave>>;
    {
        D::Descrever(chave)
        } -> std::same_as<DescricaoListaPorChave>;
    {
        D::CarregarTodas
        } -> std::convertible_to<bool>;
};

// The cache kind of the list `chave`: the description's own where its lists load all together, else the
// one of the key's place among Chaves().
template<class D> int TipoCacheDaLista(const typename D::Chave &chave)
{
    if constexpr (D::CarregarTodas)
        return tipocache::De<D>;
    const std::vector<typename D::Chave> chaves = D::Chaves();
    const auto lugar = std::find(chaves.begin(), chaves.end(), chave);
    return tipocache::DaLista<D>(static_cast<int>(lugar - chaves.begin()));
}

// The list `chave` of the family, as Descrever places it, on its kind.
template<class D> ListaXML<D> ListaDaChave(const typename D::Chave &chave)
{
    DescricaoListaPorChave d = D::Descrever(chave);
    // The messages are described again only when one is raised.
    return ListaXML<D>(std::move(d.local), TipoCacheDaLista<D>(chave),
                       [chave] { return D::Descrever(chave).mensagens; });
}

// The error of Descrever for a key that names no list of the family.
inline ERepositorioXMLError ListaDesconhecida(const std::string &familia, const std::string &nome)
{
    return ERepositorioXMLError("Repositório XML - Lista de " + familia + " desconhecida: " + nome);
}

// One repository over the several lists of a family, each with its own place, slot, load and
// modified flag: a change to one list is never lost by working on another.
template<class D>
requires DescricaoItensXML<D> && DescricaoListasXML<D>
class RepositorioListasXML final : public IRepositorioListasPorChave<D, typename D::Chave>
{
public:
    using IRepositorioListasPorChave<D, typename D::Chave>::Recuperar;
    using Item = typename D::Item;
    using Chave = typename D::Chave;

    explicit RepositorioListasXML(std::shared_ptr<IRepositorioZirkXML> store);

    std::shared_ptr<typename D::Iterador> Recuperar(const IdDeclaracao &id, const Chave &chave,
                                                    int ordenacao) override
    {
        auto iterador = Preparada(id, chave).Recuperar(*m_store, id, ordenacao);
        CarregarAsOutras(id, chave);
        return iterador;
    }
    void Incluir(const IdDeclaracao &id, std::unique_ptr<Item> item, const Chave &chave) override
    {
        Preparada(id, chave).Incluir(*m_store, id, std::move(item));
        CarregarAsOutras(id, chave);
    }
    void Excluir(const IdDeclaracao &id, Item *item, const Chave &chave) override
    {
        Lista(chave).Excluir(*m_store, id, item);
    }
    void Atualizar(const IdDeclaracao &id, Item *, const Chave &chave) override
    {
        Lista(chave).Atualizar(*m_store, id);
    }
    void Salvar(const IdDeclaracao &id, const Chave &chave) override { Lista(chave).Salvar(*m_store, id); }
    void MudarOrdenacao(const IdDeclaracao &id, const Chave &chave, int ordenacao) override
    {
        Preparada(id, chave).MudarOrdenacao(*m_store, id, ordenacao);
    }

    bool Modificada(const Chave &chave) { return Lista(chave).Modificada(); }

private:
    ListaXML<D> &Lista(const Chave &chave)
    {
        auto pos = m_listas.find(chave);
        if (pos == m_listas.end())
            pos = m_listas.emplace(chave, ListaDaChave<D>(chave)).first;
        return pos->second;
    }

    // Lists that share a cache slot: when the one asked for must be read again, the slot no longer
    // names this declaration, and what its sisters hold is as old as what it held. They are dropped
    // too, or the reload would make their old items look current (a declaration deleted and made
    // again under the same key would get them back).
    ListaXML<D> &Preparada(const IdDeclaracao &id, const Chave &chave)
    {
        ListaXML<D> &lista = Lista(chave);
        if (!lista.Carregada(*m_store, id))
            for (auto &[outra, irma] : m_listas)
                if (!(outra == chave) && irma.TipoCache() == lista.TipoCache())
                    irma.Esquecer(*m_store);
        return lista;
    }

    void CarregarAsOutras(const IdDeclaracao &id, const Chave &carregada)
    {
        if constexpr (D::CarregarTodas)
            for (const Chave &chave : D::Chaves())
                if (!(chave == carregada))
                    Lista(chave).Preparar(*m_store, id);
    }

    std::shared_ptr<IRepositorioZirkXML> m_store;
    std::map<Chave, ListaXML<D>> m_listas;
};

// Out of the class, so that a file that only makes or drops a repository does not compile its body.
template<class D>
requires DescricaoItensXML<D> && DescricaoListasXML<D>
RepositorioListasXML<D>::RepositorioListasXML(std::shared_ptr<IRepositorioZirkXML> store)
    : m_store(std::move(store))
{
}

} // namespace zirk
