#pragma once

#include "model/common/Excecoes.h"
#include "model/kit/FamiliaPadrao.h"
#include "model/kit/IteradorItens.h"

#include <concepts>
#include <memory>
#include <string>

namespace zirk {

// What a list family of the declaration says about itself, beside its entity. A family derives
// from FamiliaPadrao<T> (FamiliaPadrao.h), names its iterator interface and adds only what it has:
//
//   a lookup by code (BuscarPorCodigo):
//     static const std::string &Chave(const T &);            the code compared, exactly
//     static std::string NaoEncontrado(const std::string &);  the text when no item has it
//     using ExcecaoNaoEncontrado = ...;                      Ezirk unless the family says otherwise
//   ordering 2:
//     static long long ChaveOrdenacao(const T &);            ascending; the default keeps all equal
//   a running key (rows pointed at by other records; the counter `ultimoNroOrdem`):
//     static int NroOrdem(const T &);                        the row's key
//   a collection of its own, for a lookup the layers do not offer (derived from ColecaoDe<F>):
//     using Colecao = ...;
//   a fixed set of rows (the twelve months, the five herds), placed by index:
//     static constexpr int QuantidadeFixa = 12;
//     static int Indice(const T &);                          1 to QuantidadeFixa
//     static std::unique_ptr<T> NovoNoIndice(int indice);    the row made for a missing index

template<class F>
concept FamiliaDeLista = requires(const typename F::Item &item)
{
    typename F::Iterador;
    requires std::derived_from<typename F::Iterador, IIteradorItens<typename F::Item>>;
    {
        F::ChaveOrdenacao(item)
        } -> std::convertible_to<long long>;
};

template<class F>
concept FamiliaComBusca
    = FamiliaDeLista<F> && requires(const typename F::Item &item, const std::string &codigo)
{
    {
        F::Chave(item)
        } -> std::convertible_to<std::string>;
    {
        F::NaoEncontrado(codigo)
        } -> std::convertible_to<std::string>;
    requires std::derived_from<typename F::ExcecaoNaoEncontrado, Exception>;
    requires std::derived_from<typename F::Iterador, IIteradorBusca<typename F::Item>>;
};

template<class F>
concept FamiliaComNroOrdem = FamiliaDeLista<F> && requires(const typename F::Item &item)
{
    {
        F::NroOrdem(item)
        } -> std::convertible_to<int>;
    requires std::derived_from<typename F::Iterador, IContadorNroOrdem>;
};

template<class F>
concept FamiliaDeIndiceFixo = FamiliaDeLista<F> && requires(const typename F::Item &item)
{
    {
        F::QuantidadeFixa
        } -> std::convertible_to<int>;
    {
        F::Indice(item)
        } -> std::convertible_to<int>;
    {
        F::NovoNoIndice(1)
        } -> std::same_as<std::unique_ptr<typename F::Item>>;
    requires std::derived_from<typename F::Iterador, IIteradorIndiceFixo<typename F::Item>>;
};

} // namespace zirk
