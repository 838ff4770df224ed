#pragma once

#include "common/model/DemonstrativosDeTeste.h"
#include "common/model/RendimentosPFMemoria.h"
#include "common/model/RepositorioDeclaracaoFalso.h"
#include "common/model/RepositorioRegistroMemoria.h"
#include "common/model/TabelasDeTeste.h"
#include "model/declaration/CadastroAlimentandos.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroDividas.h"
#include "model/declaration/CadastroEleicoes.h"
#include "model/declaration/CadastroInventariantes.h"
#include "model/declaration/CadastroRendEspecificacoes.h"
#include "model/declaration/CadastroRendImpostoPago.h"
#include "model/declaration/CadastroRendIsentosNaoTributaveis.h"
#include "model/declaration/CadastroRendTribExclusiva.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/CadastrosDeclaracao.h"
#include "model/declaration/ControladorResumos.h"
#include "model/declaration/DeclaracaoSaida.h"
#include "model/declaration/DeclaracaoSimplificada.h"
#include "model/declaration/DemonstrativosLei11033.h"
#include "model/declaration/FamiliaAlimentandos.h"
#include "model/declaration/FamiliaBens.h"
#include "model/declaration/FamiliaConjuge.h"
#include "model/declaration/FamiliaDependentes.h"
#include "model/declaration/FamiliaDividas.h"
#include "model/declaration/FamiliaEleicoes.h"
#include "model/declaration/FamiliaInventariante.h"
#include "model/declaration/FamiliaPagamentos.h"
#include "model/declaration/FamiliaRendEspecificacoes.h"
#include "model/declaration/FamiliaRendImpostoPago.h"
#include "model/declaration/FamiliaRendPJ.h"
#include "model/declaration/FamiliaRendimentosPF.h"
#include "model/declaration/IRepositorioContribuinte.h"
#include "model/declaration/IRepositorioRendIsentosNaoTributaveis.h"
#include "model/declaration/IRepositorioRendTribExclusiva.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendTribExclusiva.h"
#include "model/rural/CadastroBensAR.h"
#include "model/rural/CadastroDividasAR.h"
#include "model/rural/CadastroIdentificacaoAR.h"
#include "model/rural/CadastroRebanhoAR.h"
#include "model/rural/FamiliaBensAR.h"
#include "model/rural/FamiliaDividasAR.h"
#include "model/rural/FamiliaIdentificacaoAR.h"
#include "model/rural/FamiliaRebanhoAR.h"
#include "model/rural/IdentificacaoAR.h"

#include <memory>
#include <optional>
#include <tuple>

namespace zirk::teste {

// The single record of the exempt incomes, or of the exclusive ones, kept in memory. The record is
// built on its first load with the key it is asked for, as the store builds it with the declaration's
// own key: a record of another model would read the wrong totals (the thirteenth salaries count only
// in the complete model).
template<class Interface, class T> class RegistroNaChaveMemoria : public Interface
{
public:
    T *Recuperar(const IdDeclaracao &id) override
    {
        if (!registro)
            registro.emplace(id);
        return &*registro;
    }
    void Salvar(const IdDeclaracao &) override { ++salvamentos; }
    bool PodeAbrirDeclaracao(const IdDeclaracao &) override { return true; }

    std::optional<T> registro;
    int salvamentos = 0;
};

using IsentosMemoria
    = RegistroNaChaveMemoria<IRepositorioRendIsentosNaoTributaveis, RendIsentosNaoTributaveis>;

using ExclusivosMemoria = RegistroNaChaveMemoria<IRepositorioRendTribExclusiva, RendTribExclusiva>;

// The registries of the exempt and of the exclusive incomes over the repositories given, reading the
// registries of `d` (not owned), as the composition root wires them.
inline CadastroRendIsentosNaoTributaveis
IsentosSobre(std::shared_ptr<IRepositorioRendIsentosNaoTributaveis> repositorio, DemonstrativosDeTeste &d)
{
    using D = DemonstrativosDeTeste;
    return CadastroRendIsentosNaoTributaveis(std::move(repositorio), D::Emprestado(d.resultadoAR),
                                             D::Emprestado(d.ganhosCapital), D::Emprestado(d.variacaoCambial),
                                             D::Emprestado(d.lucrosDividendos));
}

inline CadastroRendTribExclusiva ExclusivosSobre(std::shared_ptr<IRepositorioRendTribExclusiva> repositorio,
                                                 DemonstrativosDeTeste &d)
{
    using D = DemonstrativosDeTeste;
    return CadastroRendTribExclusiva(std::move(repositorio), D::Emprestado(d.rendPJ),
                                     D::Emprestado(d.rendaVariavel), D::Emprestado(d.planilha),
                                     D::Emprestado(d.ganhosCapital), D::Emprestado(d.variacaoCambial));
}

// Every registry a declaration borrows, over repositories in memory, as the composition root wires
// them over the store: a declaration handed to Montar works on an empty declaration (the twelve
// revenue months of Brasil present and empty) that the test then fills through the repositories.
// The capital-gains assets are the lists below, which the repository mock hands out.
struct CadastrosEmMemoria : DemonstrativosDeTeste
{
    CadastrosEmMemoria();

    // Hands the declaration the set of every registry below.
    void Montar(Declaracao &declaracao) { declaracao.SetCadastros(*conjunto); }

    // The set of the registries below, but for the ones given, each in the place of the one of its
    // type: a test that needs a registry of its own hands a declaration this set. None is owned.
    template<class... Substituto> std::unique_ptr<CadastrosDeclaracao> Conjunto(Substituto &...substitutos)
    {
        CadastrosDeclaracao::Todos todos = Emprestados();
        ((std::get<std::shared_ptr<Substituto>>(todos) = Emprestado(substitutos)), ...);
        return std::apply(
            [](auto... cadastros) { return std::make_unique<CadastrosDeclaracao>(cadastros...); },
            std::move(todos));
    }

    IdDeclaracao id {"1"};
    TabelasDeTeste tabelas;

    std::shared_ptr<ListaPossuidora<BemImovelGanhoCapital>> bensImoveis
        = std::make_shared<ListaPossuidora<BemImovelGanhoCapital>>();
    std::shared_ptr<ListaPossuidora<BemMovelGanhoCapital>> bensMoveis
        = std::make_shared<ListaPossuidora<BemMovelGanhoCapital>>();
    std::shared_ptr<ListaPossuidora<BemParticipacaoSocietariaGanhoCapital>> participacoes
        = std::make_shared<ListaPossuidora<BemParticipacaoSocietariaGanhoCapital>>();

    std::shared_ptr<ContribuinteMemoria> repositorioContribuinte = std::make_shared<ContribuinteMemoria>();
    CadastroContribuintes contribuintes {repositorioContribuinte};
    std::shared_ptr<RegistroMemoria<IRepositorioInventariante, Inventariante>> repositorioInventariante
        = std::make_shared<RegistroMemoria<IRepositorioInventariante, Inventariante>>();
    CadastroInventariantes inventariantes {repositorioInventariante};
    std::shared_ptr<RegistroMemoria<IRepositorioConjuge, Conjuge>> repositorioConjuge
        = std::make_shared<RegistroMemoria<IRepositorioConjuge, Conjuge>>();
    CadastroConjuges conjuges {repositorioConjuge};

    std::shared_ptr<RepositorioListaMemoria<FamiliaPagamentos>> repositorioPagamentos
        = std::make_shared<RepositorioListaMemoria<FamiliaPagamentos>>();
    std::shared_ptr<CadastroPagamentos> pagamentos
        = std::make_shared<CadastroPagamentos>(repositorioPagamentos);
    std::shared_ptr<RepositorioListaMemoria<FamiliaDependentes>> repositorioDependentes
        = std::make_shared<RepositorioListaMemoria<FamiliaDependentes>>();
    // The capital-gains registry is a member: the dependants' registry only points at it.
    CadastroDependentes dependentes {
        repositorioDependentes, pagamentos,
        std::shared_ptr<IGanhosCapitalDoContribuinte>(std::shared_ptr<void>(), &ganhosCapital)};

    std::shared_ptr<RepositorioListaMemoria<FamiliaBens>> repositorioBens
        = std::make_shared<RepositorioListaMemoria<FamiliaBens>>();
    CadastroBens bens {repositorioBens};
    std::shared_ptr<RepositorioListaMemoria<FamiliaEleicoes>> repositorioEleicoes
        = std::make_shared<RepositorioListaMemoria<FamiliaEleicoes>>();
    CadastroEleicoes eleicoes {repositorioEleicoes};
    std::shared_ptr<RepositorioListaMemoria<FamiliaDividas>> repositorioDividas
        = std::make_shared<RepositorioListaMemoria<FamiliaDividas>>();
    CadastroDividas dividas {repositorioDividas};

    std::shared_ptr<RepositorioListasMemoria<FamiliaIdentificacaoAR, bool>> repositorioIdentificacaoAR
        = std::make_shared<RepositorioListasMemoria<FamiliaIdentificacaoAR, bool>>();
    CadastroIdentificacaoAR identificacaoAR {repositorioIdentificacaoAR};
    std::shared_ptr<RepositorioListasMemoria<FamiliaBensAR, bool>> repositorioBensAR
        = std::make_shared<RepositorioListasMemoria<FamiliaBensAR, bool>>();
    CadastroBensAR bensAR {repositorioBensAR};
    std::shared_ptr<RepositorioListasMemoria<FamiliaDividasAR, bool>> repositorioDividasAR
        = std::make_shared<RepositorioListasMemoria<FamiliaDividasAR, bool>>();
    CadastroDividasAR dividasAR {repositorioDividasAR};
    std::shared_ptr<RepositorioListasMemoria<FamiliaRebanhoAR, bool>> repositorioRebanhoAR
        = std::make_shared<RepositorioListasMemoria<FamiliaRebanhoAR, bool>>();
    CadastroRebanhoAR rebanhoAR {repositorioRebanhoAR};

    // ---- the complete model's own
    std::shared_ptr<RepositorioListaMemoria<FamiliaAlimentandos>> repositorioAlimentandos
        = std::make_shared<RepositorioListaMemoria<FamiliaAlimentandos>>();
    CadastroAlimentandos alimentandos {repositorioAlimentandos, pagamentos};
    std::shared_ptr<MesesMemoria> mesesTitular = std::make_shared<MesesMemoria>();
    std::shared_ptr<MesesMemoria> mesesDependentes = std::make_shared<MesesMemoria>();
    CadastroRendimentosPFExterior rendimentosPF {mesesTitular, mesesDependentes};
    std::shared_ptr<IsentosMemoria> repositorioIsentos = std::make_shared<IsentosMemoria>();
    CadastroRendIsentosNaoTributaveis isentos = IsentosSobre(repositorioIsentos, *this);
    std::shared_ptr<ExclusivosMemoria> repositorioExclusivos = std::make_shared<ExclusivosMemoria>();
    CadastroRendTribExclusiva exclusivos = ExclusivosSobre(repositorioExclusivos, *this);

    // ---- the simplified model's own
    std::shared_ptr<RegistroMemoria<IRepositorioRendImpostoPago, RendImpostoPago>> repositorioRendImpostoPago
        = std::make_shared<RegistroMemoria<IRepositorioRendImpostoPago, RendImpostoPago>>();
    CadastroRendImpostoPago rendImpostoPago {
        repositorioRendImpostoPago, std::make_shared<DemonstrativosLei11033>(ganhosCapital, rendaVariavel)};

    // ---- the departure's attorney
    std::shared_ptr<RegistroMemoria<IRepositorioProcurador, Procurador>> repositorioProcurador
        = std::make_shared<RegistroMemoria<IRepositorioProcurador, Procurador>>();
    CadastroProcuradores procuradores {repositorioProcurador};

    // ---- what no declaration reaches, which the set holds all the same
    std::shared_ptr<RepositorioDeclaracaoFalso> repositorioDeclaracoes
        = std::make_shared<RepositorioDeclaracaoFalso>();
    CadastroDeclaracoes declaracoes {repositorioDeclaracoes};
    ControladorResumos resumos {declaracoes};
    std::shared_ptr<RepositorioListasMemoria<FamiliaRendEspecificacoes, std::string>>
        repositorioEspecificacoes
        = std::make_shared<RepositorioListasMemoria<FamiliaRendEspecificacoes, std::string>>();
    CadastroRendEspecificacoes especificacoes {repositorioEspecificacoes};

    const std::unique_ptr<CadastrosDeclaracao> conjunto = Conjunto();

private:
    // Every registry above, in the order of the set.
    CadastrosDeclaracao::Todos Emprestados();
};

} // namespace zirk::teste
