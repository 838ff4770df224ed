#pragma once

#include "model/capitalgains/GanhosCapitalFwd.h"
#include "model/foreigncurrency/VariacaoCambialFwd.h"
#include "model/kit/DeclaracaoFwd.h"
#include "model/kit/NaDeclaracao.h"
#include "model/rural/AtividadeRuralFwd.h"
#include "model/variableincome/RendaVariavelFwd.h"

#include <array>
#include <concepts>
#include <cstddef>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>

namespace zirk {

class CadastroTabelas;
class ControladorResumos;

// The registries of the model, one of each type, built once by the composition root: the facade
// opens its doors on them and the store hands the set to every declaration object it returns, which
// reaches each registry it uses through it. The
// constructor takes every one of `Todos`, so that a registry left out, or a new one not added here, is
// a compile error rather than a failure at run time. The set holds them for as long as it lives and
// frees them in the reverse order of `Todos`: the summaries, which borrow the declarations' registry,
// before it. The set also keeps each registry's contract with the declaration (NaDeclaracao.h), read
// where the set is built, which sees every registry whole: the declaration checks its parts over
// them, and a registry of `Todos` without a contract stops the build there. Only the composition root,
// the store and the tests include this header; everyone else names the set ahead and reaches a
// registry through CadastroDoConjunto, whose bodies CadastrosDeclaracao.cpp compiles, a line for each
// registry of `Todos`.
class CadastrosDeclaracao
{
public:
    // The registries, in the order they are built and given. The parts checked at one stage of the
    // declaration's check are checked in this order (NaDeclaracao.h), which the user reads in the
    // pending list: the registries come grouped by the stage of their check.
    using Todos = std::tuple<
        // no part of the check, or checked by the declaration's own steps
        std::shared_ptr<CadastroDeclaracoes>, std::shared_ptr<ControladorResumos>,
        std::shared_ptr<CadastroTabelas>, std::shared_ptr<CadastroConjuges>,
        std::shared_ptr<CadastroProcuradores>, std::shared_ptr<CadastroAlimentandos>,
        std::shared_ptr<CadastroGanhosCapital>, std::shared_ptr<CadastroRendEspecificacoes>,
        std::shared_ptr<CadastroVariacaoCambial>,
        // the rural activity
        std::shared_ptr<CadastroIdentificacaoAR>, std::shared_ptr<CadastroReceitasDespesasAR>,
        std::shared_ptr<CadastroReceitasDespesasExteriorAR>, std::shared_ptr<CadastroResultadoAR>,
        std::shared_ptr<CadastroRebanhoAR>, std::shared_ptr<CadastroBensAR>,
        std::shared_ptr<CadastroDividasAR>,
        // the identification and the estate
        std::shared_ptr<CadastroContribuintes>, std::shared_ptr<CadastroInventariantes>,
        // the sheets of every model
        std::shared_ptr<CadastroBens>, std::shared_ptr<CadastroEleicoes>, std::shared_ptr<CadastroDividas>,
        std::shared_ptr<CadastroRendPJ>, std::shared_ptr<CadastroRendaVariavel>,
        std::shared_ptr<CadastroRendaVariavelPlanilha>,
        // the incomes of each model
        std::shared_ptr<CadastroRendImpostoPago>, std::shared_ptr<CadastroRendimentosPFExterior>,
        std::shared_ptr<CadastroRendIsentosNaoTributaveis>, std::shared_ptr<CadastroRendLucrosDividendos>,
        std::shared_ptr<CadastroRendTribExclusiva>, std::shared_ptr<CadastroDependentes>,
        // the payments
        std::shared_ptr<CadastroPagamentos>>;

    // A registry's contract with the declaration, as the set read it: `verificar` is null where the
    // registry has no check.
    struct Parte
    {
        Modelos verificada = Modelos::Nenhum;
        EtapaVerificacao etapa = EtapaVerificacao::Nenhuma;
        void (*verificar)(const CadastrosDeclaracao &, const VerificacaoDaParte &) = nullptr;
    };
    using Partes = std::array<Parte, std::tuple_size_v<Todos>>;

    // Every registry of the set, in the order of `Todos`. A registry of `Todos` not given, one given
    // that `Todos` does not name, or one without its contract with the declaration stops the build at
    // a static_assert whose function names it.
    template<class... C> explicit CadastrosDeclaracao(std::shared_ptr<C>... cadastros)
    {
        constexpr bool todosDados = TodosDados<C...>(std::make_index_sequence<std::tuple_size_v<Todos>>());
        constexpr bool todosNoConjunto = (NoConjunto<C>() && ...);
        static_assert(!todosDados || !todosNoConjunto
                          || std::same_as<std::tuple<std::shared_ptr<C>...>, Todos>,
                      "CadastrosDeclaracao: os cadastros vêm na ordem de Todos");
        constexpr bool todosComContrato = (ComContrato<C>() && ...);
        if constexpr (todosDados && todosNoConjunto && todosComContrato
                      && std::same_as<std::tuple<std::shared_ptr<C>...>, Todos>) {
            m_cadastros = Todos(std::move(cadastros)...);
            m_partes = {ParteDe<C>()...};
        }
    }
    ~CadastrosDeclaracao() { LiberarDoUltimo(std::make_index_sequence<std::tuple_size_v<Todos>>()); }
    CadastrosDeclaracao(const CadastrosDeclaracao &) = delete;
    CadastrosDeclaracao &operator=(const CadastrosDeclaracao &) = delete;

    // The registry of type C; a type the set does not hold does not compile.
    template<class C> C &Obter() const
    {
        static_assert(NoConjunto<C>());
        return *std::get<std::shared_ptr<C>>(m_cadastros);
    }

    // The contracts of the registries, in the order of `Todos`.
    const Partes &PartesDaDeclaracao() const { return m_partes; }

private:
    template<class C, class Tupla> struct Contem;
    template<class C, class... X>
    struct Contem<C, std::tuple<std::shared_ptr<X>...>> : std::bool_constant<(std::same_as<C, X> || ...)>
    {
    };

    // The error of a registry left out of `Todos` names it: NoConjunto<CadastroX>.
    template<class C> static constexpr bool NoConjunto()
    {
        static_assert(Contem<C, Todos>::value, "CadastrosDeclaracao: este cadastro (C) não está em Todos");
        return Contem<C, Todos>::value;
    }
    // The error of a registry of `Todos` the composition root did not give names it: Dado<CadastroX>.
    template<class C, class... Dados> static constexpr bool Dado()
    {
        static_assert((std::same_as<C, Dados> || ...),
                      "CadastrosDeclaracao: este cadastro de Todos (C) não foi dado ao conjunto");
        return (std::same_as<C, Dados> || ...);
    }
    template<class... Dados, std::size_t... I> static constexpr bool TodosDados(std::index_sequence<I...>)
    {
        return (Dado<typename std::tuple_element_t<I, Todos>::element_type, Dados...>() && ...);
    }

    // The error of a registry of `Todos` with no contract names it: ComContrato<CadastroX>.
    template<class C> static constexpr bool ComContrato()
    {
        static_assert(ComContratoNaDeclaracao<C>,
                      "CadastrosDeclaracao: este cadastro de Todos (C) não declara NaDeclaracao<C> no seu "
                      "cabeçalho (como é verificado com a declaração, ou SemVerificacao)");
        return ComContratoNaDeclaracao<C>;
    }

    template<class C> static Parte ParteDe()
    {
        using Contrato = NaDeclaracao<C>;
        static_assert((Contrato::Verificada == Modelos::Nenhum)
                          == (Contrato::Etapa == EtapaVerificacao::Nenhuma),
                      "NaDeclaracao: uma parte verificada diz em que etapa, e só ela");
        Parte parte {Contrato::Verificada, Contrato::Etapa};
        if constexpr (Contrato::Verificada != Modelos::Nenhum)
            parte.verificar = [](const CadastrosDeclaracao &conjunto, const VerificacaoDaParte &verificacao) {
                Contrato::Verificar(conjunto.Obter<C>(), verificacao);
            };
        return parte;
    }

    template<std::size_t... I> void LiberarDoUltimo(std::index_sequence<I...>)
    {
        (std::get<sizeof...(I) - 1 - I>(m_cadastros).reset(), ...);
    }

    Todos m_cadastros;
    Partes m_partes;
};

} // namespace zirk
