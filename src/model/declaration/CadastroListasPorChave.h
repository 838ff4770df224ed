#pragma once

#include "model/common/Pendencia.h"
#include "model/declaration/IRepositorioLista.h"
#include "model/declaration/Ordenacao.h"

namespace zirk {

// The registry of a family kept as several lists chosen by a key: forwards to its repository and
// adds the totals and the check of the items of one list. A family's registry derives from it and
// names its totals and its check; AoRecuperar runs on every list handed out, the registry's own walks
// included.
template<FamiliaDeLista F, class Chave>
class CadastroListasPorChave
{
public:
    using T = typename F::Item;
    using Iterador = typename F::Iterador;
    using Repositorio = IRepositorioListasPorChave<F, Chave>;

    explicit CadastroListasPorChave(std::shared_ptr<Repositorio> repositorio)
        : m_repositorio(std::move(repositorio))
    {
    }
    virtual ~CadastroListasPorChave() = default;

    std::shared_ptr<Iterador> Recuperar(const IdDeclaracao &id, const Chave &lista, int ordenacao)
    {
        auto itens = m_repositorio->Recuperar(id, lista, ordenacao);
        AoRecuperar(*itens, lista);
        return itens;
    }
    void Incluir(const IdDeclaracao &id, std::unique_ptr<T> item, const Chave &lista)
    {
        m_repositorio->Incluir(id, std::move(item), lista);
    }
    void Excluir(const IdDeclaracao &id, T *item, const Chave &lista)
    {
        m_repositorio->Excluir(id, item, lista);
    }
    void Atualizar(const IdDeclaracao &id, T *item, const Chave &lista)
    {
        m_repositorio->Atualizar(id, item, lista);
    }
    void Salvar(const IdDeclaracao &id, const Chave &lista) { m_repositorio->Salvar(id, lista); }
    void MudarOrdenacao(const IdDeclaracao &id, const Chave &lista, int ordenacao)
    {
        m_repositorio->MudarOrdenacao(id, lista, ordenacao);
    }

protected:
    // What the family makes sure of in the items of a list before anyone sees them.
    virtual void AoRecuperar(Iterador &, const Chave &) {}

    // Sum of a field over the items of one list in their current order.
    double Somar(const IdDeclaracao &id, const Chave &lista, double (T::*campo)() const)
    {
        return SomarItens(*Recuperar(id, lista, OrdemAtual), campo);
    }

    // Runs Validar of the items of one list in the order of entry, numbering them from 1.
    void ValidarItens(const IdDeclaracao &id, const Chave &lista, ListaPendencias &pendencias)
    {
        auto itens = Recuperar(id, lista, OrdemEntrada);
        for (int i = 0; i < itens->Quantidade(); ++i)
            itens->GetItem(i)->Validar(pendencias, i + 1);
    }

private:
    std::shared_ptr<Repositorio> m_repositorio;
};

} // namespace zirk
