#pragma once

#include "model/common/ColetorPendencias.h"
#include "model/common/IdDeclaracao.h"
#include "model/common/Pendencia.h"
#include "model/kit/DeclaracaoFwd.h"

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
// declares its own in its header, after the class. Almost every one is a part whose registry checks
// its items on its sheet, and says so in one line (VerificadaNaFicha):
//
//     template<>
//     struct NaDeclaracao<CadastroBens>
//         : VerificadaNaFicha<Modelos::Qualquer, EtapaVerificacao::Fichas, Bem::Ficha, ComTabelas>
//     {
//     };
//
// A check of another shape writes its own `static void Verificar(CadastroX &, const VerificacaoDaParte &)`
// beside the two constants (CadastroRendLucrosDividendos.h). A registry whose part has no check of its
// own derives its contract from SemVerificacao, saying why. The set refuses to be built while a
// registry of `Todos` has none. The contract says nothing of saving or loading: each part is written
// by its repository when its sheet, dialog or operation saves it through the facade's doors, and
// loaded by its repository when it is first asked for.
template<class Cadastro> struct NaDeclaracao;

struct SemVerificacao
{
    static constexpr Modelos Verificada = Modelos::Nenhum;
    static constexpr EtapaVerificacao Etapa = EtapaVerificacao::Nenhuma;
};

// Whether a registry's `Validar` takes the reference tables, after the key and the list.
inline constexpr bool ComTabelas = true;

// The contract of a part whose registry checks it with its own `Validar(id, pendencias)`, or
// `Validar(id, pendencias, tabelas)` where its rules read the tables: with the models M, at the stage
// E, its issues (and a value that does not convert) told on the sheet `Ficha`.
template<Modelos M, EtapaVerificacao E, const char *const &Ficha, bool LeTabelas = false>
struct VerificadaNaFicha
{
    static constexpr Modelos Verificada = M;
    static constexpr EtapaVerificacao Etapa = E;
    template<class C> static void Verificar(C &cadastro, const VerificacaoDaParte &v)
    {
        v.NaFicha(Ficha, [&] {
            if constexpr (LeTabelas)
                cadastro.Validar(v.id, v.pendencias, v.tabelas);
            else
                cadastro.Validar(v.id, v.pendencias);
        });
    }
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
