#pragma once

#include "model/common/ColetorPendencias.h"
#include "model/common/IdDeclaracao.h"
#include "model/common/Pendencia.h"
#include "model/declaration/DeclaracaoFwd.h"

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

// How the registry C is checked with a declaration: with which models (`Verificada`), where among the
// declaration's own steps (`Etapa`), and how (`Verificar`). Each registry of `CadastrosDeclaracao::Todos`
// declares its own in its header, after the class:
//
//     template<> struct NaDeclaracao<CadastroBens>
//     {
//         static constexpr Modelos Verificada = Modelos::Qualquer;
//         static constexpr EtapaVerificacao Etapa = EtapaVerificacao::Fichas;
//         static void Verificar(CadastroBens &c, const VerificacaoDaParte &v)
//         {
//             v.NaFicha(Bem::Ficha, [&] { c.Validar(v.id, v.pendencias, v.tabelas); });
//         }
//     };
//
// A registry whose part has no check of its own derives its contract from SemVerificacao, saying why.
// The set refuses to be built while a registry of `Todos` has none. The contract says nothing of
// saving or loading: each part is written by its repository when its sheet, dialog or operation
// saves it through the facade's doors, and loaded by its repository when it is first asked for.
template<class Cadastro> struct NaDeclaracao;

struct SemVerificacao
{
    static constexpr Modelos Verificada = Modelos::Nenhum;
    static constexpr EtapaVerificacao Etapa = EtapaVerificacao::Nenhuma;
};

template<class C>
concept ComContratoNaDeclaracao = requires
{
    {
        NaDeclaracao<C>::Verificada
        } -> std::convertible_to<Modelos>;
    {
        NaDeclaracao<C>::Etapa
        } -> std::convertible_to<EtapaVerificacao>;
};

} // namespace zirk
