#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/declaration/IteradorItens.h"
#include "model/declaration/Ordenacao.h"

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

    // The items in the order the registry hands them out by itself.
    auto Recuperar() const
    {
        return Chamar([&](auto &...chave) {
            if constexpr (requires { m_cadastro.Recuperar(m_id, chave...); })
                return m_cadastro.Recuperar(m_id, chave...);
            else
                return m_cadastro.Recuperar(m_id, chave..., OrdemAtual);
        });
    }
    // The items in the order asked (Ordenacao); a family that keeps one order ignores it.
    auto Recuperar(int ordenacao) const
    {
        return Chamar([&](auto &...chave) {
            if constexpr (requires { m_cadastro.Recuperar(m_id, chave..., ordenacao); })
                return m_cadastro.Recuperar(m_id, chave..., ordenacao);
            else
                return m_cadastro.Recuperar(m_id, chave...);
        });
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
    // Whether the registry changes the order of the list (the rural debts keep the order of entry).
    static constexpr bool Ordenavel = requires(Cadastro & cadastro, const IdDeclaracao &id, Chave &...chave)
    {
        cadastro.MudarOrdenacao(id, chave..., 0);
    };
    void MudarOrdenacao(int ordenacao) const requires Ordenavel
    {
        Chamar([&](auto &...chave) { m_cadastro.MudarOrdenacao(m_id, chave..., ordenacao); });
    }
    // Whether the registry names its search BuscarPorChave (the others call it LocalizarPorChave).
    static constexpr bool BuscaPorNome
        = requires(Cadastro & cadastro, const IdDeclaracao &id, Chave &...chave, int nroOrdem)
    {
        cadastro.BuscarPorChave(id, chave..., nroOrdem);
    };
    // The first item, in the order of entry, with the running key `nroOrdem`; nullptr when none.
    auto BuscarPorChave(int nroOrdem) const
    {
        return Chamar([&](auto &...chave) {
            if constexpr (BuscaPorNome)
                return m_cadastro.BuscarPorChave(m_id, chave..., nroOrdem);
            else
                return m_cadastro.LocalizarPorChave(m_id, chave..., nroOrdem);
        });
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
