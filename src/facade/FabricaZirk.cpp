#include "facade/FabricaZirk.h"

#include "base/settings/TIni.h"
#include "facade/Controladores.h"
#include "facade/FachadaZirk.h"
#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"
#include "model/declaration/CadastroRendImpostoPago.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/DemonstrativosLei11033.h"
#include "model/declaration/RepositorioProcuradorAusente.h"
#include "model/tables/CadastroTabelas.h"
#include "model/tables/RepositorioTabelasArquivo.h"
#include "store/capitalgains/RepositorioGanhosCapitalXML.h"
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
#include "store/declaration/RepositorioConjugeXML.h"
#include "store/declaration/RepositorioContribuinteXML.h"
#include "store/declaration/RepositorioInventarianteXML.h"
#include "store/declaration/RepositorioRendImpostoPagoXML.h"
#include "store/declaration/RepositorioRendIsentosNaoTributaveisXML.h"
#include "store/declaration/RepositorioRendTribExclusivaXML.h"
#include "store/declaration/RepositorioZirkXML.h"
#include "store/foreigncurrency/RepositorioVariacaoCambialXML.h"
#include "store/rural/BensARXML.h"
#include "store/rural/DividasARXML.h"
#include "store/rural/IdentificacaoARXML.h"
#include "store/rural/RebanhoARXML.h"
#include "store/rural/ReceitasDespesasARXML.h"
#include "store/rural/ReceitasDespesasExteriorARXML.h"
#include "store/rural/RepositorioResultadoARXML.h"
#include "store/variableincome/RendaVariavelPlanilhaXML.h"
#include "store/variableincome/RendaVariavelXML.h"

#include <utility>

namespace zirk {

namespace {

// The repositories of the store, each over the store's interface, and their registries; the
// composition root holds them only while it runs, and from then on the registries hold their
// repositories and the repositories the store.
struct Grafo
{
    Grafo(const std::string &dirDados, FabricaZirk::RegistroFalha registrarFalha, const GravacaoSegura &disco)
        : zirk(std::make_shared<RepositorioZirkXML>(dirDados, std::move(registrarFalha), disco))
        , store(zirk)
        , declaracoes(zirk)
    {
    }

    // A repository over the store.
    template<class R> std::shared_ptr<R> Repositorio() const { return std::make_shared<R>(store); }

    std::shared_ptr<RepositorioZirkXML> zirk;
    // The store's interface of the repositories and its interface of whole declarations.
    std::shared_ptr<IRepositorioZirkXML> store;
    std::shared_ptr<IRepositorioDeclaracao> declaracoes;
};

} // namespace

FonteFachada FabricaZirk::FonteDoPrograma(const TIni &configuracao)
{
    auto feita = std::make_shared<std::shared_ptr<IFachadaZirk>>();
    return [feita, configuracao]() {
        // Kept only once whole.
        if (!*feita)
            *feita = MontarFachada(configuracao);
        return *feita;
    };
}

std::shared_ptr<FachadaZirk> FabricaZirk::MontarFachada(const TIni &configuracao)
{
    return MontarFachada(
        configuracao.GetDirDados(), configuracao.GetDirTabBases(),
        [configuracao](const std::string &texto) { TClasseStr::GravarLog(configuracao, texto); },
        configuracao.Disco());
}

std::shared_ptr<FachadaZirk> FabricaZirk::MontarFachada(const std::string &dirDados,
                                                        const std::string &dirTabelas,
                                                        RegistroFalha registrarFalha,
                                                        const GravacaoSegura &disco)
{
    return MontarFachada(
        dirDados,
        std::make_shared<CadastroTabelas>(std::make_shared<RepositorioTabelasArquivo>(dirTabelas, disco)),
        std::move(registrarFalha), disco);
}

std::shared_ptr<FachadaZirk> FabricaZirk::MontarFachada(const std::string &dirDados,
                                                        std::shared_ptr<CadastroTabelas> tabelas,
                                                        RegistroFalha registrarFalha,
                                                        const GravacaoSegura &disco)
{
    const Grafo grafo(dirDados, std::move(registrarFalha), disco);

    auto repContribuinte = grafo.Repositorio<RepositorioContribuinteXML>();
    auto repConjuge = std::make_shared<RepositorioConjugeXML>(repContribuinte);
    auto repDependente = grafo.Repositorio<RepositorioDependenteXML>();
    auto repAlimentando = grafo.Repositorio<RepositorioAlimentandoXML>();
    auto repRendEspecificacao = grafo.Repositorio<RepositorioRendEspecificacaoXML>();
    auto repRendLucrosDividendos = grafo.Repositorio<RepositorioRendLucrosDividendosXML>();

    auto inventariantes
        = std::make_shared<CadastroInventariantes>(grafo.Repositorio<RepositorioInventarianteXML>());

    auto contribuintes = std::make_shared<CadastroContribuintes>(repContribuinte);
    auto conjuges = std::make_shared<CadastroConjuges>(repConjuge);
    auto pagamentos = std::make_shared<CadastroPagamentos>(grafo.Repositorio<RepositorioPagamentoXML>());
    auto alimentandos = std::make_shared<CadastroAlimentandos>(repAlimentando, pagamentos);
    auto rendPJ = std::make_shared<CadastroRendPJ>(grafo.Repositorio<RepositorioRendPJXML>());
    // Shared by the facade, the summaries and the store; it lives as
    // long as the facade, which is the whole run.
    auto declaracoes = std::make_shared<CadastroDeclaracoes>(grafo.declaracoes);
    auto bens = std::make_shared<CadastroBens>(grafo.Repositorio<RepositorioBemXML>());
    auto eleicoes = std::make_shared<CadastroEleicoes>(grafo.Repositorio<RepositorioEleicaoXML>());
    auto dividas = std::make_shared<CadastroDividas>(grafo.Repositorio<RepositorioDividaXML>());
    auto rendaVariavel
        = std::make_shared<CadastroRendaVariavel>(grafo.Repositorio<RepositorioRendaVariavelXML>());
    auto rendaVariavelPlanilha = std::make_shared<CadastroRendaVariavelPlanilha>(
        grafo.Repositorio<RepositorioRendaVariavelPlanilhaXML>());
    auto ganhosCapital
        = std::make_shared<CadastroGanhosCapital>(grafo.Repositorio<RepositorioGanhosCapitalXML>());
    auto rendimentosPFExterior = std::make_shared<CadastroRendimentosPFExterior>(
        grafo.Repositorio<RepositorioRendPFXML>(), grafo.Repositorio<RepositorioRendPFDependenteXML>());
    auto dependentes = std::make_shared<CadastroDependentes>(repDependente, pagamentos, ganhosCapital);
    auto identificacaoAR
        = std::make_shared<CadastroIdentificacaoAR>(grafo.Repositorio<RepositorioIdentificacaoARXML>());
    auto bensAR = std::make_shared<CadastroBensAR>(grafo.Repositorio<RepositorioBensARXML>());
    auto dividasAR = std::make_shared<CadastroDividasAR>(grafo.Repositorio<RepositorioDividaARXML>());
    auto rebanhoAR = std::make_shared<CadastroRebanhoAR>(grafo.Repositorio<RepositorioRebanhoARXML>());
    auto receitasDespesasAR
        = std::make_shared<CadastroReceitasDespesasAR>(grafo.Repositorio<RepositorioReceitasDespesasARXML>());
    auto receitasDespesasExteriorAR = std::make_shared<CadastroReceitasDespesasExteriorAR>(
        grafo.Repositorio<RepositorioReceitasDespesasExteriorARXML>());
    auto variacaoCambial
        = std::make_shared<CadastroVariacaoCambial>(grafo.Repositorio<RepositorioVariacaoCambialXML>());
    auto rendEspecificacoes = std::make_shared<CadastroRendEspecificacoes>(repRendEspecificacao);
    auto rendLucrosDividendos = std::make_shared<CadastroRendLucrosDividendos>(repRendLucrosDividendos);

    // The registries that read others come after them, each handed its sources as it is made. The
    // rural result totals the monthly and per-country revenue and expenses of its declaration; the
    // exempt incomes carry over the amounts that come from the rural result, capital gains,
    // foreign-currency gains and profits and dividends; the exclusive taxation those of company
    // income, variable income, investment funds, capital gains and foreign-currency gains.
    auto resultadoAR = std::make_shared<CadastroResultadoAR>(grafo.Repositorio<RepositorioResultadoARXML>(),
                                                             receitasDespesasAR, receitasDespesasExteriorAR);
    auto rendIsentos = std::make_shared<CadastroRendIsentosNaoTributaveis>(
        grafo.Repositorio<RepositorioRendIsentosNaoTributaveisXML>(), resultadoAR, ganhosCapital,
        variacaoCambial, rendLucrosDividendos);
    auto rendTribExclusiva = std::make_shared<CadastroRendTribExclusiva>(
        grafo.Repositorio<RepositorioRendTribExclusivaXML>(), rendPJ, rendaVariavel, rendaVariavelPlanilha,
        ganhosCapital, variacaoCambial);
    // The check of the tax under Lei nº 11.033/2004 looks for its origin in these two demonstratives.
    auto rendImpostoPago = std::make_shared<CadastroRendImpostoPago>(
        grafo.Repositorio<RepositorioRendImpostoPagoXML>(),
        std::make_shared<DemonstrativosLei11033>(*ganhosCapital, *rendaVariavel));

    // The store hands every declaration object it returns the registries of its parts, and the
    // facade opens its doors on the same set; one registry serves the seven itemised income lists.
    auto cadastros = std::make_shared<const CadastrosDeclaracao>(
        declaracoes, std::make_shared<ControladorResumos>(*declaracoes), std::move(tabelas), conjuges,
        std::make_shared<CadastroProcuradores>(std::make_shared<RepositorioProcuradorAusente>()),
        alimentandos, ganhosCapital, rendEspecificacoes, variacaoCambial, identificacaoAR, receitasDespesasAR,
        receitasDespesasExteriorAR, resultadoAR, rebanhoAR, bensAR, dividasAR, contribuintes, inventariantes,
        bens, eleicoes, dividas, rendPJ, rendaVariavel, rendaVariavelPlanilha, rendImpostoPago,
        rendimentosPFExterior, rendIsentos, rendLucrosDividendos, rendTribExclusiva, dependentes, pagamentos);
    // The one link made after: the store's declarations reach the set that holds, through the registry
    // of declarations, the store itself, so neither can be given the other when it is made.
    grafo.declaracoes->SetCadastros(*cadastros);
    return std::make_shared<FachadaZirk>(std::move(cadastros));
}

} // namespace zirk
