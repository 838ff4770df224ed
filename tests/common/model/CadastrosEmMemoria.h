#pragma once

#include "common/model/GanhosCapitalMemoria.h"
#include "common/model/RepositorioIndiceFixoMemoria.h"
#include "common/model/RepositorioListaMemoria.h"
#include "common/model/RepositorioListasMemoria.h"
#include "common/model/RepositorioRegistroMemoria.h"
#include "common/model/RepositorioResultadoMemoria.h"
#include "common/model/VariacaoCambialMemoria.h"
#include "model/declaration/Declaracao.h"

#include <memory>

namespace zirk::teste {

// Every registry a declaration borrows, each over a repository kept in memory, as the composition
// root wires them over the store: a declaration handed to Montar works on an empty declaration
// (the twelve revenue months of Brasil present and empty) that the test then fills through the
// repositories or the registries.
struct CadastrosEmMemoria
{
    CadastrosEmMemoria()
    {
        for (int mes = 1; mes <= 12; ++mes)
            receitasAR->Adicionar(id, FamiliaReceitasDespesasAR::NovoNoIndice(mes));
        resultadoAR->SetCadastroReceitasDespesasAR(&cadastroReceitasAR);
        resultadoAR->SetCadastroReceitasDespesasExteriorAR(&cadastroReceitasExteriorAR);
    }

    // Gives the declaration every registry.
    void Montar(Declaracao &declaracao)
    {
        declaracao.SetCadastroContribuintes(&cadastroContribuintes);
        declaracao.SetCadastroInventariantes(&cadastroInventariantes);
        declaracao.SetCadastroConjuges(&cadastroConjuges);
        declaracao.SetCadastroDependentes(&cadastroDependentes);
        declaracao.SetCadastroBens(&cadastroBens);
        declaracao.SetCadastroRendLucrosDividendos(&cadastroLucrosDividendos);
        declaracao.SetCadastroEleicoes(&cadastroEleicoes);
        declaracao.SetCadastroDividas(&cadastroDividas);
        declaracao.SetCadastroRendaVariavel(&cadastroRendaVariavel);
        declaracao.SetCadastroRendaVariavelPlanilha(&cadastroPlanilha);
        declaracao.SetCadastroGanhosCapital(cadastroGanhosCapital.get());
        declaracao.SetCadastroVariacaoCambial(&cadastroVariacaoCambial);
        declaracao.SetCadastroIdentificacaoAR(&cadastroIdentificacaoAR);
        declaracao.SetCadastroReceitasDespesasAR(&cadastroReceitasAR);
        declaracao.SetCadastroReceitasDespesasExteriorAR(&cadastroReceitasExteriorAR);
        declaracao.SetCadastroBensAR(&cadastroBensAR);
        declaracao.SetCadastroDividasAR(&cadastroDividasAR);
        declaracao.SetCadastroRebanhoAR(&cadastroRebanhoAR);
        declaracao.SetCadastroResultadoAR(&cadastroResultadoAR);
        declaracao.SetCadastroRendPJ(&cadastroRendPJ);
    }

    IdDeclaracao id {"1"};

    std::shared_ptr<ContribuinteMemoria> contribuinte = std::make_shared<ContribuinteMemoria>();
    CadastroContribuintes cadastroContribuintes {contribuinte};
    std::shared_ptr<RegistroMemoria<IRepositorioInventariante, Inventariante>> inventariante
        = std::make_shared<RegistroMemoria<IRepositorioInventariante, Inventariante>>();
    CadastroInventariantes cadastroInventariantes {inventariante};
    std::shared_ptr<RegistroMemoria<IRepositorioConjuge, Conjuge>> conjuge
        = std::make_shared<RegistroMemoria<IRepositorioConjuge, Conjuge>>();
    CadastroConjuges cadastroConjuges {conjuge};

    std::shared_ptr<RepositorioListaMemoria<FamiliaPagamentos>> pagamentos
        = std::make_shared<RepositorioListaMemoria<FamiliaPagamentos>>();
    std::shared_ptr<CadastroPagamentos> cadastroPagamentos = std::make_shared<CadastroPagamentos>(pagamentos);
    std::shared_ptr<GanhosCapitalMemoria> ganhosCapital = std::make_shared<GanhosCapitalMemoria>();
    std::shared_ptr<CadastroGanhosCapital> cadastroGanhosCapital
        = std::make_shared<CadastroGanhosCapital>(ganhosCapital);
    std::shared_ptr<RepositorioListaMemoria<FamiliaDependentes>> dependentes
        = std::make_shared<RepositorioListaMemoria<FamiliaDependentes>>();
    CadastroDependentes cadastroDependentes {dependentes, cadastroPagamentos, cadastroGanhosCapital};

    std::shared_ptr<RepositorioListaMemoria<FamiliaBens>> bens
        = std::make_shared<RepositorioListaMemoria<FamiliaBens>>();
    CadastroBens cadastroBens {bens};
    std::shared_ptr<RepositorioListaMemoria<FamiliaEleicoes>> eleicoes
        = std::make_shared<RepositorioListaMemoria<FamiliaEleicoes>>();
    CadastroEleicoes cadastroEleicoes {eleicoes};
    std::shared_ptr<RepositorioListaMemoria<FamiliaDividas>> dividas
        = std::make_shared<RepositorioListaMemoria<FamiliaDividas>>();
    CadastroDividas cadastroDividas {dividas};
    std::shared_ptr<RepositorioListasMemoria<FamiliaRendLucrosDividendos, std::string>> lucrosDividendos
        = std::make_shared<RepositorioListasMemoria<FamiliaRendLucrosDividendos, std::string>>();
    CadastroRendLucrosDividendos cadastroLucrosDividendos {lucrosDividendos};
    std::shared_ptr<RepositorioListasMemoria<FamiliaRendPJ, bool>> rendPJ
        = std::make_shared<RepositorioListasMemoria<FamiliaRendPJ, bool>>();
    CadastroRendPJ cadastroRendPJ {rendPJ};

    std::shared_ptr<RepositorioIndiceFixoMemoria<FamiliaRendaVariavel>> rendaVariavel
        = std::make_shared<RepositorioIndiceFixoMemoria<FamiliaRendaVariavel>>();
    CadastroRendaVariavel cadastroRendaVariavel {rendaVariavel};
    std::shared_ptr<RepositorioIndiceFixoMemoria<FamiliaRendaVariavelPlanilha>> planilha
        = std::make_shared<RepositorioIndiceFixoMemoria<FamiliaRendaVariavelPlanilha>>();
    CadastroRendaVariavelPlanilha cadastroPlanilha {planilha};
    std::shared_ptr<VariacaoCambialMemoria> variacaoCambial = std::make_shared<VariacaoCambialMemoria>();
    CadastroVariacaoCambial cadastroVariacaoCambial {variacaoCambial};

    std::shared_ptr<RepositorioListasMemoria<FamiliaIdentificacaoAR, bool>> identificacaoAR
        = std::make_shared<RepositorioListasMemoria<FamiliaIdentificacaoAR, bool>>();
    CadastroIdentificacaoAR cadastroIdentificacaoAR {identificacaoAR};
    std::shared_ptr<RepositorioListaMemoria<FamiliaReceitasDespesasAR>> receitasAR
        = std::make_shared<RepositorioListaMemoria<FamiliaReceitasDespesasAR>>();
    CadastroReceitasDespesasAR cadastroReceitasAR {receitasAR};
    std::shared_ptr<RepositorioListaMemoria<FamiliaReceitasDespesasExteriorAR>> receitasExteriorAR
        = std::make_shared<RepositorioListaMemoria<FamiliaReceitasDespesasExteriorAR>>();
    CadastroReceitasDespesasExteriorAR cadastroReceitasExteriorAR {receitasExteriorAR};
    std::shared_ptr<RepositorioListasMemoria<FamiliaBensAR, bool>> bensAR
        = std::make_shared<RepositorioListasMemoria<FamiliaBensAR, bool>>();
    CadastroBensAR cadastroBensAR {bensAR};
    std::shared_ptr<RepositorioListasMemoria<FamiliaDividasAR, bool>> dividasAR
        = std::make_shared<RepositorioListasMemoria<FamiliaDividasAR, bool>>();
    CadastroDividasAR cadastroDividasAR {dividasAR};
    std::shared_ptr<RepositorioListasMemoria<FamiliaRebanhoAR, bool>> rebanhoAR
        = std::make_shared<RepositorioListasMemoria<FamiliaRebanhoAR, bool>>();
    CadastroRebanhoAR cadastroRebanhoAR {rebanhoAR};
    std::shared_ptr<RepositorioResultadoMemoria> resultadoAR
        = std::make_shared<RepositorioResultadoMemoria>();
    CadastroResultadoAR cadastroResultadoAR {resultadoAR};
};

} // namespace zirk::teste
