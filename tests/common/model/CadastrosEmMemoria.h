#pragma once

#include "common/model/DemonstrativosDeTeste.h"
#include "common/model/RepositorioRegistroMemoria.h"
#include "model/declaration/Declaracao.h"

#include <memory>

namespace zirk::teste {

// Every registry a declaration borrows, over repositories in memory, as the composition root wires
// them over the store: a declaration handed to Montar works on an empty declaration (the twelve
// revenue months of Brasil present and empty) that the test then fills through the repositories.
// The capital-gains assets are the lists below, which the repository mock hands out.
struct CadastrosEmMemoria : DemonstrativosDeTeste
{
    CadastrosEmMemoria();

    // Gives the declaration every registry.
    void Montar(Declaracao &declaracao);

    IdDeclaracao id {"1"};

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

    std::shared_ptr<CadastroPagamentos> pagamentos = std::make_shared<CadastroPagamentos>(
        std::make_shared<RepositorioListaMemoria<FamiliaPagamentos>>());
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
};

} // namespace zirk::teste
