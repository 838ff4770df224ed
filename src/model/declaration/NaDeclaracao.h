#pragma once

#include "model/common/ColetorPendencias.h"
#include "model/common/IdDeclaracao.h"
#include "model/common/Pendencia.h"
#include "model/declaration/DeclaracaoFwd.h"
#include "model/declaration/Ordenacao.h"

#include <concepts>
#include <string>

namespace zirk {

class CadastroTabelas;

// The model of one declaration; the departure is a complete declaration with parts of its own.
enum class Modelo { Simplificada, Completa, Saida };

// The models a part goes with.
enum class Modelos {
    Nenhum,
    Qualquer,
    Completa, // and the departure, which is a complete declaration
    Simplificada,
    Saida,
};

constexpr bool Inclui(Modelos modelos, Modelo modelo)
{
    switch (modelos) {
    case Modelos::Nenhum:
        return false;
    case Modelos::Qualquer:
        return true;
    case Modelos::Completa:
        return modelo != Modelo::Simplificada;
    case Modelos::Simplificada:
        return modelo == Modelo::Simplificada;
    case Modelos::Saida:
        return modelo == Modelo::Saida;
    }
    return false;
}

// Where a part's check stands among the declaration's own steps, whose order the user reads in the
// pending list. The parts of one stage are checked in the order of `CadastrosDeclaracao::Todos`.
enum class EtapaVerificacao {
    Nenhuma, // the part has no check with the declaration
    AtividadeRural, // after the rule that the properties of Brasil be identified
    Identificacao, // after the taxpayer's CPF and name, before the questions and the receipts
    Espolio, // before the rule on the executor's CPF and the bank data
    Fichas, // the sheets of every model, after the bank data
    Rendimentos, // the incomes of the model
    Pagamentos, // after the tax paid of the complete model, before the totals
};

// What a part's check is handed: the declaration (for a part whose check reads another part of it)
// and its key, model, tables and the list the issues go to.
struct VerificacaoDaParte
{
    Declaracao &declaracao;
    const IdDeclaracao &id;
    Modelo modelo;
    const CadastroTabelas &tabelas;
    ListaPendencias &pendencias;

    // A part's own check appends its issues; a value of the part that does not convert becomes one
    // issue on its sheet, and a store or table error leaves the whole check.
    template<class Validar> void NaFicha(const std::string &ficha, Validar &&validar) const
    {
        ColetorPendencias(pendencias, ficha, 0).VerificarComConversoes("", validar);
    }
};

// How the registry C goes with a declaration: with which models it is saved and loaded
// (`Guardada`, through `Salvar` and `Recuperar`), with which it is checked, and where
// (`Verificada`, `Etapa`, through `Verificar`). Each registry of `CadastrosDeclaracao::Todos`
// declares its own in its header, after the class:
//
//     template<> struct NaDeclaracao<CadastroBens> : ListaGuardadaPelaChave<CadastroBens>
//     {
//         static constexpr Modelos Guardada = Modelos::Qualquer;
//         static constexpr Modelos Verificada = Modelos::Qualquer;
//         static constexpr EtapaVerificacao Etapa = EtapaVerificacao::Fichas;
//         static void Verificar(CadastroBens &c, const VerificacaoDaParte &v)
//         {
//             v.NaFicha(Bem::Ficha, [&] { c.Validar(v.id, v.pendencias, v.tabelas); });
//         }
//     };
//
// Its saving and loading come from GuardadaPelaChave (ListaGuardadaPelaChave for a list), or are written
// in the registry's own shape. A registry that is no part of a declaration's files nor of its check
// derives its contract from ForaDaDeclaracao, saying why; one kept as two sets of each declaration takes
// its saving and loading from GuardadaEmDoisConjuntos. The set refuses to be built while a registry of
// `Todos` has none.
template<class Cadastro> struct NaDeclaracao;

struct ForaDaDeclaracao
{
    static constexpr Modelos Guardada = Modelos::Nenhum;
    static constexpr Modelos Verificada = Modelos::Nenhum;
    static constexpr EtapaVerificacao Etapa = EtapaVerificacao::Nenhuma;
};

// The saving and loading of most registries: `Salvar(id)` and `Recuperar(id)`.
template<class C> struct GuardadaPelaChave
{
    static void Salvar(C &cadastro, const IdDeclaracao &id) { cadastro.Salvar(id); }
    static void Recuperar(C &cadastro, const IdDeclaracao &id) { cadastro.Recuperar(id); }
};

// The same of a list, loaded in the order of the declaration's file.
template<class C> struct ListaGuardadaPelaChave : GuardadaPelaChave<C>
{
    static void Recuperar(C &cadastro, const IdDeclaracao &id) { cadastro.Recuperar(id, OrdemEntrada); }
};

// The saving and loading of a registry kept as two sets of each declaration (the properties of Brasil
// and abroad, the holder's months and the dependants'): `Salvar(id, segundo)` and `Recuperar(id,
// segundo)` over both sets, the first one first.
template<class C> struct GuardadaEmDoisConjuntos
{
    static void Salvar(C &cadastro, const IdDeclaracao &id)
    {
        for (bool segundo : {false, true})
            cadastro.Salvar(id, segundo);
    }
    static void Recuperar(C &cadastro, const IdDeclaracao &id)
    {
        for (bool segundo : {false, true})
            cadastro.Recuperar(id, segundo);
    }
};

template<class C>
concept ComContratoNaDeclaracao = requires
{
    {
        NaDeclaracao<C>::Guardada
        } -> std::convertible_to<Modelos>;
    {
        NaDeclaracao<C>::Verificada
        } -> std::convertible_to<Modelos>;
    {
        NaDeclaracao<C>::Etapa
        } -> std::convertible_to<EtapaVerificacao>;
};

} // namespace zirk
