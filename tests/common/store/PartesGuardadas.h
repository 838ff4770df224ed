#pragma once

#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/declaration/CadastroAlimentandos.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/CadastroEleicoes.h"
#include "model/declaration/CadastroInventariantes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendEspecificacoes.h"
#include "model/declaration/CadastroRendImpostoPago.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/CadastroRendTribExclusiva.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/CadastrosDeclaracao.h"
#include "model/declaration/ControladorResumos.h"
#include "model/declaration/FamiliaConjuge.h"
#include "model/declaration/FamiliaProcurador.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/rural/CadastroBensAR.h"
#include "model/rural/CadastroDividasAR.h"
#include "model/rural/CadastroIdentificacaoAR.h"
#include "model/rural/CadastroRebanhoAR.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/tables/CadastroTabelas.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"
#include "store/capitalgains/GanhosCapitalXML.h"
#include "store/declaration/AlimentandosXML.h"
#include "store/declaration/BensXML.h"
#include "store/declaration/DependentesXML.h"
#include "store/declaration/DividasXML.h"
#include "store/declaration/EleicoesXML.h"
#include "store/declaration/PagamentosXML.h"
#include "store/declaration/RendEspecificacoesXML.h"
#include "store/declaration/RendLucrosDividendosXML.h"
#include "store/declaration/RendPJXML.h"
#include "store/declaration/RendimentosPFXML.h"
#include "store/declaration/RepositorioContribuinteXML.h"
#include "store/declaration/RepositorioInventarianteXML.h"
#include "store/declaration/RepositorioRendImpostoPagoXML.h"
#include "store/declaration/RepositorioRendIsentosNaoTributaveisXML.h"
#include "store/declaration/RepositorioRendTribExclusivaXML.h"
#include "store/rural/BensARXML.h"
#include "store/rural/DividasARXML.h"
#include "store/rural/IdentificacaoARXML.h"
#include "store/rural/RebanhoARXML.h"
#include "store/rural/ReceitasDespesasARXML.h"
#include "store/rural/ReceitasDespesasExteriorARXML.h"
#include "store/rural/ResultadoARXML.h"
#include "store/variableincome/RendaVariavelPlanilhaXML.h"
#include "store/variableincome/RendaVariavelXML.h"

#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

// What the tests know of each registry of the program's set (CadastrosDeclaracao::Todos): the store's
// descriptions of its family, where the declaration's documents keep it and with which models, whether
// the delivery file carries it, and which parts of the printed declaration show it. Every registry of the
// set has its line here, or no suite that walks the set builds: a family added to the set is kept with
// a cache kind of its own and a sample that goes to the store and back (tests/store), written to the
// delivery file and read back (tests/operations, CopiaCampoACampoTest) and printed (tests/printing), or
// its line says why not.

namespace zirk::teste {

struct Guarda
{
    // The models whose declarations keep the part in their files, which the full declaration of the
    // tests (DeclaracaoCheia) fills.
    Modelos modelos = Modelos::Nenhum;
    // Where: each an element of the store's documents from its root ("Declaracao/Bens").
    std::vector<std::string> elementos;
    // Why the delivery file does not carry it; null when it does.
    const char *foraDaEntrega = nullptr;
    // The flags of the print selection (SrVisible) of the printed parts that show it.
    std::vector<std::string> impressa;
    // Why no printed part shows it; null when some does.
    const char *foraDaImpressao = nullptr;
};

// The line of the registry C: `Descricoes` (a tuple of the store's descriptions of its family) and
// `static Guarda Onde()`. There is no general line: a registry of the set without its own stops the
// build of every suite that walks the set.
template<class C> struct ParteGuardada;

template<class... D> struct DescritaPor
{
    using Descricoes = std::tuple<D...>;
};

// Calls f.template operator()<C>() for each registry C of the set, in the set's order.
template<class F> void ParaCadaParte(F &&f)
{
    [&]<class... C>(std::type_identity<std::tuple<std::shared_ptr<C>...>>) {
        (f.template operator()<C>(), ...);
    }(std::type_identity<CadastrosDeclaracao::Todos>());
}

template<class Todos> struct DescricoesDe;
template<class... C> struct DescricoesDe<std::tuple<std::shared_ptr<C>...>>
{
    using Tipo = decltype(std::tuple_cat(std::declval<typename ParteGuardada<C>::Descricoes>()...));
};

namespace motivos {
inline constexpr const char *Calculado = "computed afresh from the other parts at every call";
inline constexpr const char *SoOsTotais
    = "its items are not printed: the summaries print the totals it carries over";
} // namespace motivos

template<> struct ParteGuardada<CadastroDeclaracoes> : DescritaPor<>
{
    static Guarda Onde()
    {
        return {.modelos = Modelos::Qualquer,
                .elementos
                = {"Declaracao/IdDeclaracao", "Declaracao/DadosDeclaracao", "Declaracoes/IdDeclaracao"},
                .impressa = {"Identificacao", "ImpostoPago", "Resumo", "ResumoSimpl"}};
    }
};

template<> struct ParteGuardada<ControladorResumos> : DescritaPor<>
{
    static Guarda Onde()
    {
        return {.foraDaEntrega = motivos::Calculado,
                .impressa = {"Resumo", "ResumoSimpl", "TransportesSimpl"}};
    }
};

template<> struct ParteGuardada<CadastroTabelas> : DescritaPor<>
{
    static Guarda Onde()
    {
        const char *motivo = "the reference tables ship with the program, the same for every declaration";
        return {.foraDaEntrega = motivo, .foraDaImpressao = motivo};
    }
};

template<> struct ParteGuardada<CadastroConjuges> : DescritaPor<>
{
    // The spouse is kept in the taxpayer's element, by the taxpayer's repository.
    static Guarda Onde()
    {
        return {.modelos = Modelos::Qualquer,
                .elementos = {"Declaracao/Contribuinte/Conjuge"},
                .impressa = {"ConjugeComp", "ConjugeSimp"}};
    }
};

template<> struct ParteGuardada<CadastroProcuradores> : DescritaPor<>
{
    static Guarda Onde()
    {
        const char *motivo = "the attorney is not stored by this version of the program";
        return {.foraDaEntrega = motivo, .foraDaImpressao = motivo};
    }
};

template<> struct ParteGuardada<CadastroAlimentandos> : DescritaPor<ListaAlimentandosXML>
{
    // A payee prints in the payments made for them.
    static Guarda Onde()
    {
        return {.modelos = Modelos::Completa,
                .elementos = {"Declaracao/Alimentandos"},
                .impressa = {"Pagamentos"}};
    }
};

template<>
struct ParteGuardada<CadastroGanhosCapital>
    : DescritaPor<ListaBensImoveisGanhoCapitalXML, ListaBensMoveisGanhoCapitalXML,
                  ListaParticipacoesGanhoCapitalXML>
{
    static Guarda Onde()
    {
        return {.modelos = Modelos::Qualquer,
                .elementos = {"GanhosCapital/BensImoveis", "GanhosCapital/BensMoveis",
                              "GanhosCapital/BensParticipacao", "GanhosCapital/TransportesZenk"},
                .foraDaImpressao = motivos::SoOsTotais};
    }
};

template<> struct ParteGuardada<CadastroRendEspecificacoes> : DescritaPor<ListaRendEspecificacoesXML>
{
    static Guarda Onde()
    {
        std::vector<std::string> elementos;
        for (const std::string &lista : FamiliaRendEspecificacoes::Listas())
            elementos.push_back("Declaracao/" + lista);
        return {.modelos = Modelos::Qualquer,
                .elementos = std::move(elementos),
                .foraDaEntrega = "no record of the file carries the auxiliary lists of values",
                .foraDaImpressao = "the printout shows the line each list adds up to, with its record"};
    }
};

template<> struct ParteGuardada<CadastroVariacaoCambial> : DescritaPor<>
{
    // Kept by a repository of its own over its document, without a cache kind.
    static Guarda Onde()
    {
        return {.modelos = Modelos::Qualquer,
                .elementos
                = {"VariacaoCambial/REAIS", "VariacaoCambial/ESTRANGEIRAS", "VariacaoCambial/MISTAS",
                   "VariacaoCambial/ESPECIES", "VariacaoCambial/TransportesVC"},
                .foraDaImpressao = motivos::SoOsTotais};
    }
};

// The rural families by set: Brasil and Exterior.
inline Guarda RuralNosDoisConjuntos(const std::string &lista)
{
    return {.modelos = Modelos::Qualquer,
            .elementos
            = {"Declaracao/ATIVIDADERURAL_BRASIL/" + lista, "Declaracao/ATIVIDADERURAL_EXTERIOR/" + lista},
            .impressa = {"AtividadeRuralBrasil", "AtividadeRuralExterior"}};
}

template<> struct ParteGuardada<CadastroIdentificacaoAR> : DescritaPor<ListaIdentificacaoARXML>
{
    static Guarda Onde() { return RuralNosDoisConjuntos("IdsAR"); }
};

template<> struct ParteGuardada<CadastroReceitasDespesasAR> : DescritaPor<ListaReceitasDespesasARXML>
{
    static Guarda Onde()
    {
        return {.modelos = Modelos::Qualquer,
                .elementos = {"Declaracao/ATIVIDADERURAL_BRASIL/RDsAR"},
                .impressa = {"AtividadeRuralBrasil"}};
    }
};

template<>
struct ParteGuardada<CadastroReceitasDespesasExteriorAR> : DescritaPor<ListaReceitasDespesasExteriorARXML>
{
    static Guarda Onde()
    {
        return {.modelos = Modelos::Qualquer,
                .elementos = {"Declaracao/ATIVIDADERURAL_EXTERIOR/RDsAR"},
                .impressa = {"AtividadeRuralExterior"}};
    }
};

template<>
struct ParteGuardada<CadastroResultadoAR>
    : DescritaPor<RegistroResultadoARXML<false>, RegistroResultadoARXML<true>>
{
    static Guarda Onde() { return RuralNosDoisConjuntos("ResultadoAR"); }
};

template<> struct ParteGuardada<CadastroRebanhoAR> : DescritaPor<ListaRebanhoARXML>
{
    static Guarda Onde() { return RuralNosDoisConjuntos("RebanhosAR"); }
};

template<> struct ParteGuardada<CadastroBensAR> : DescritaPor<ListaBensARXML>
{
    static Guarda Onde() { return RuralNosDoisConjuntos("BensAR"); }
};

template<> struct ParteGuardada<CadastroDividasAR> : DescritaPor<ListaDividasARXML>
{
    static Guarda Onde() { return RuralNosDoisConjuntos("DividasAR"); }
};

template<> struct ParteGuardada<CadastroContribuintes> : DescritaPor<RegistroContribuinteXML>
{
    static Guarda Onde()
    {
        return {.modelos = Modelos::Qualquer,
                .elementos = {"Declaracao/Contribuinte"},
                .impressa = {"Identificacao"}};
    }
};

template<> struct ParteGuardada<CadastroInventariantes> : DescritaPor<RegistroInventarianteXML>
{
    static Guarda Onde()
    {
        return {
            .modelos = Modelos::Qualquer, .elementos = {"Declaracao/Inventariante"}, .impressa = {"Espolio"}};
    }
};

template<> struct ParteGuardada<CadastroBens> : DescritaPor<ListaBensXML>
{
    static Guarda Onde()
    {
        return {.modelos = Modelos::Qualquer, .elementos = {"Declaracao/Bens"}, .impressa = {"Bens"}};
    }
};

template<> struct ParteGuardada<CadastroEleicoes> : DescritaPor<ListaEleicoesXML>
{
    static Guarda Onde()
    {
        return {.modelos = Modelos::Qualquer,
                .elementos = {"Declaracao/Eleicoes"},
                .impressa = {"DoacoesCampanha"}};
    }
};

template<> struct ParteGuardada<CadastroDividas> : DescritaPor<ListaDividasXML>
{
    static Guarda Onde()
    {
        return {.modelos = Modelos::Qualquer, .elementos = {"Declaracao/Dividas"}, .impressa = {"Dividas"}};
    }
};

template<> struct ParteGuardada<CadastroRendPJ> : DescritaPor<ListaRendPJXML>
{
    static Guarda Onde()
    {
        return {.modelos = Modelos::Qualquer,
                .elementos = {"Declaracao/RendsPJ/Titular", "Declaracao/RendsPJ/Dependente"},
                .impressa = {"RendJuridica", "RendJuridicaDep", "RendJuridicaSimpl", "RendJuridicaDepSimpl"}};
    }
};

template<> struct ParteGuardada<CadastroRendaVariavel> : DescritaPor<ListaRendaVariavelXML>
{
    static Guarda Onde()
    {
        return {.modelos = Modelos::Qualquer,
                .elementos = {"Declaracao/RendaVariaveis"},
                .impressa = {"RendaVariavel"}};
    }
};

template<> struct ParteGuardada<CadastroRendaVariavelPlanilha> : DescritaPor<ListaRendaVariavelPlanilhaXML>
{
    static Guarda Onde()
    {
        return {.modelos = Modelos::Qualquer,
                .elementos = {"Declaracao/RendaVariaveisPlanilha"},
                .impressa = {"RendaVariavelPlanilha"}};
    }
};

template<> struct ParteGuardada<CadastroRendImpostoPago> : DescritaPor<RegistroRendImpostoPagoXML>
{
    static Guarda Onde()
    {
        return {.modelos = Modelos::Simplificada,
                .elementos = {"Declaracao/RendImpostoPago"},
                .impressa = {"DemaisRendTitSimpl", "DemaisRendDepSimpl"}};
    }
};

template<>
struct ParteGuardada<CadastroRendimentosPFExterior>
    : DescritaPor<ListaRendimentosPFXML, ListaRendimentosPFDependenteXML>
{
    static Guarda Onde()
    {
        return {.modelos = Modelos::Completa,
                .elementos = {"Declaracao/RendsPF", "Declaracao/RendsPFDependente"},
                .impressa = {"RendFisica", "RendFisicaDep"}};
    }
};

template<>
struct ParteGuardada<CadastroRendIsentosNaoTributaveis> : DescritaPor<RegistroRendIsentosNaoTributaveisXML>
{
    static Guarda Onde()
    {
        return {.modelos = Modelos::Completa,
                .elementos = {"Declaracao/RendimentosIsento"},
                .impressa = {"Isentos"}};
    }
};

template<> struct ParteGuardada<CadastroRendLucrosDividendos> : DescritaPor<ListaRendLucrosDividendosXML>
{
    // With the exempt incomes of the complete model, with the other incomes of the simplified one.
    static Guarda Onde()
    {
        return {.modelos = Modelos::Qualquer,
                .elementos = {"Declaracao/RendLucrosDividendos"},
                .impressa = {"Isentos", "DemaisRendTitSimpl", "DemaisRendDepSimpl"}};
    }
};

template<> struct ParteGuardada<CadastroRendTribExclusiva> : DescritaPor<RegistroRendTribExclusivaXML>
{
    static Guarda Onde()
    {
        return {.modelos = Modelos::Completa,
                .elementos = {"Declaracao/RendTribExclusiva"},
                .impressa = {"Exclusiva"}};
    }
};

template<> struct ParteGuardada<CadastroDependentes> : DescritaPor<ListaDependentesXML>
{
    // The simplified model keeps its dependants too; its backup copy carries them, its delivery file not.
    static Guarda Onde()
    {
        return {.modelos = Modelos::Qualquer,
                .elementos = {"Declaracao/Dependentes"},
                .impressa = {"Dependentes"}};
    }
};

template<> struct ParteGuardada<CadastroPagamentos> : DescritaPor<ListaPagamentosXML>
{
    static Guarda Onde()
    {
        return {
            .modelos = Modelos::Completa, .elementos = {"Declaracao/Pagamentos"}, .impressa = {"Pagamentos"}};
    }
};

// Every description of the set's families, in the set's order.
using TodasAsDescricoes = DescricoesDe<CadastrosDeclaracao::Todos>::Tipo;

} // namespace zirk::teste
