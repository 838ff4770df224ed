#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/kit/IteradorItens.h"
#include "model/kit/Ordenacao.h"

#include <memory>
#include <tuple>
#include <utility>

namespace zirk {

// The operations of one list family on one declaration, and, for a family kept as several lists (the
// rural sets, the holder's and the dependants' incomes, the itemised lists by name), on one list
// chosen by `Chave`: the one set of list operations that the sheets, the imports and the readers of
// the delivery file use. It passes each call to the family's registry with the declaration and the
// list in the registry's own order of arguments, and hands back what the registry gives. A door is
// made for the call at hand (IFachadaZirk::Lista) and kept no longer than the declaration's key.
template<class Cadastro, class... Chave> class PortaLista
{
public:
    PortaLista(Cadastro &cadastro, const IdDeclaracao &id, Chave... chave)
        : m_cadastro(cadastro)
        , m_id(id)
        , m_chave(std::move(chave)...)
    {
    }

    // Whether the registry hands the list out in an asked order: its Recuperar then takes an ordering
    // after the list's key. A family kept in one order (the months, the herds, the countries abroad,
    // the alimentandos) takes none.
    static constexpr bool EmOrdemPedida
        = requires(Cadastro & cadastro, const IdDeclaracao &id, Chave &...chave)
    {
        cadastro.Recuperar(id, chave..., 0);
    };
    // Whether the registry also sorts the list for good (the rural debts keep the order of entry).
    static constexpr bool Ordenavel = requires(Cadastro & cadastro, const IdDeclaracao &id, Chave &...chave)
    {
        cadastro.MudarOrdenacao(id, chave..., 0);
    };

    // The items in the order they stand in.
    auto Recuperar() const
    {
        return Chamar([&](auto &...chave) { return m_cadastro.Recuperar(m_id, chave...); });
    }
    // The items in the order asked (Ordenacao).
    auto Recuperar(int ordenacao) const requires EmOrdemPedida
    {
        return Chamar([&](auto &...chave) { return m_cadastro.Recuperar(m_id, chave..., ordenacao); });
    }
    template<class Item> void Incluir(std::unique_ptr<Item> item) const
    {
        Chamar([&](auto &...chave) { m_cadastro.Incluir(m_id, std::move(item), chave...); });
    }
    template<class Item> void Atualizar(Item *item) const
    {
        Chamar([&](auto &...chave) { m_cadastro.Atualizar(m_id, item, chave...); });
    }
    template<class Item> void Excluir(Item *item) const
    {
        Chamar([&](auto &...chave) { m_cadastro.Excluir(m_id, item, chave...); });
    }
    void Salvar() const
    {
        Chamar([&](auto &...chave) { m_cadastro.Salvar(m_id, chave...); });
    }
    void MudarOrdenacao(int ordenacao) const requires Ordenavel
    {
        Chamar([&](auto &...chave) { m_cadastro.MudarOrdenacao(m_id, chave..., ordenacao); });
    }
    // The item of the key the registry looks its items up by (a running key, a month, a species; which
    // first where keys repeat: see the registry); nullptr when none.
    auto BuscarPorChave(int chaveDoItem) const
    {
        return Chamar([&](auto &...chave) { return m_cadastro.BuscarPorChave(m_id, chave..., chaveDoItem); });
    }

private:
    template<class Operacao> decltype(auto) Chamar(Operacao operacao) const
    {
        return std::apply([&](auto &...chave) -> decltype(auto) { return operacao(chave...); }, m_chave);
    }

    Cadastro &m_cadastro;
    const IdDeclaracao &m_id;
    std::tuple<Chave...> m_chave;
};

} // namespace zirk
