#pragma once

#include "model/kit/FamiliaLista.h"

#include <algorithm>
#include <type_traits>

namespace zirk {

// The collection of a list family: the walk of ColecaoItens over the family's iterator interface,
// with a layer for each thing the family has (a lookup by code, a running key, a fixed set of rows).
// ColecaoDe<F> stacks the layers the family description asks for.

template<class F, class Base> class CamadaBusca : public Base
{
public:
    using Base::Base;

    // nullptr on an empty list; the first item whose code equals the text exactly; else raises the
    // family's exception with its "not found" message.
    typename F::Item *BuscarPorCodigo(const std::string &codigo) const override
    {
        if (this->Lista().empty())
            return nullptr;
        for (auto *item : this->Lista())
            if (F::Chave(*item) == codigo)
                return item;
        throw typename F::ExcecaoNaoEncontrado(F::NaoEncontrado(codigo));
    }
};

template<class F, class Base> class CamadaNroOrdem : public Base
{
public:
    using Base::Base;

    // Kept in step with the keys in use whenever it is read.
    int GetUltimoNroOrdem() const override
    {
        for (auto *item : this->Lista())
            m_ultimo = std::max(m_ultimo, static_cast<int>(F::NroOrdem(*item)));
        return m_ultimo;
    }
    void SetUltimoNroOrdem(int valor) override
    {
        m_ultimo = valor;
        GetUltimoNroOrdem();
    }
    int IncrementarUltimoNroOrdem() override
    {
        m_ultimo = GetUltimoNroOrdem() + 1;
        return m_ultimo;
    }

private:
    mutable int m_ultimo = 0;
};

template<class F, class Base> class CamadaIndiceFixo : public Base
{
public:
    using Base::Base;

    // The rows are kept in index order (see FixarIndices), so the index is the position plus one.
    typename F::Item *ObterPorIndice(int indice) const override
    {
        if (indice < 1 || indice > static_cast<int>(this->Lista().size()))
            return nullptr;
        return this->Lista()[indice - 1];
    }
};

template<bool Aplicar, template<class, class> class Camada, class F, class Base>
using CamadaSe = std::conditional_t<Aplicar, Camada<F, Base>, Base>;

template<FamiliaDeLista F>
using ColecaoDe = CamadaSe<FamiliaDeIndiceFixo<F>, CamadaIndiceFixo, F,
                           CamadaSe<FamiliaComNroOrdem<F>, CamadaNroOrdem, F,
                                    CamadaSe<FamiliaComBusca<F>, CamadaBusca, F,
                                             ColecaoItens<typename F::Item, typename F::Iterador>>>>;

// The collection a repository hands out: the family's own when it names one (`using Colecao`, a class
// derived from ColecaoDe<F> with a lookup of its own), else ColecaoDe<F>.
template<class F> struct ColecaoEscolhida
{
    using Tipo = ColecaoDe<F>;
};
template<class F>
requires requires
{
    typename F::Colecao;
}
struct ColecaoEscolhida<F>
{
    using Tipo = typename F::Colecao;
};
template<class F> using ColecaoDaFamilia = typename ColecaoEscolhida<F>::Tipo;

// The rows of a fixed set as read from a document, put in index order: exactly QuantidadeFixa rows,
// a missing index filled with the family's new row, a row with an index outside the set or repeated
// ignored (the first one stays). Never a null entry.
template<FamiliaDeIndiceFixo F>
std::vector<std::unique_ptr<typename F::Item>>
FixarIndices(std::vector<std::unique_ptr<typename F::Item>> lidos)
{
    std::vector<std::unique_ptr<typename F::Item>> fixos(F::QuantidadeFixa);
    for (auto &item : lidos) {
        int indice = item ? F::Indice(*item) : 0;
        if (indice >= 1 && indice <= F::QuantidadeFixa && !fixos[indice - 1])
            fixos[indice - 1] = std::move(item);
    }
    for (int i = 0; i < F::QuantidadeFixa; ++i)
        if (!fixos[i])
            fixos[i] = F::NovoNoIndice(i + 1);
    return fixos;
}

// The rows read placed over a fixed set that already holds a row at every index (the monthly rows
// of a sale in instalments): only a list of 1 to QuantidadeFixa rows is placed, each row at its
// index, a later row for an index replacing the one before; a row outside the set is dropped. A
// longer list places nothing, so the set keeps the rows it had. Unlike FixarIndices, the last one wins.
template<FamiliaDeIndiceFixo F>
void SobreporIndices(std::vector<std::unique_ptr<typename F::Item>> &fixos,
                     std::vector<std::unique_ptr<typename F::Item>> lidos)
{
    if (lidos.empty() || lidos.size() > static_cast<size_t>(F::QuantidadeFixa))
        return;
    for (auto &item : lidos) {
        int indice = item ? F::Indice(*item) : 0;
        if (indice >= 1 && indice <= F::QuantidadeFixa)
            fixos.at(indice - 1) = std::move(item);
    }
}

} // namespace zirk
