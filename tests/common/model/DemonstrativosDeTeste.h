#pragma once

#include "common/model/RepositorioGanhosCapitalMock.h"
#include "common/model/RepositorioIndiceFixoMemoria.h"
#include "common/model/RepositorioListaMemoria.h"
#include "common/model/RepositorioListasMemoria.h"
#include "common/model/VariacaoCambialMemoria.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>

namespace zirk::teste {

// The rural results of both sets in memory.
class RepositorioResultadoARMemoria : public IRepositorioResultadoAR
{
public:
    ResultadoAR *Recuperar(const IdDeclaracao &, bool exterior) override
    {
        auto &resultado = m_resultados[exterior];
        if (!resultado)
            resultado = std::make_unique<ResultadoAR>();
        return resultado.get();
    }
    void Salvar(const IdDeclaracao &, bool exterior) override { ++salvamentos[exterior]; }

    std::map<bool, int> salvamentos;

private:
    std::map<bool, std::unique_ptr<ResultadoAR>> m_resultados;
};

// Every registry whose results the exempt and exclusively taxed sheets show, over repositories in
// memory: the capital-gains transport totals and the foreign-currency ones are what the fields
// below hold; the lists, months and results start empty.
struct DemonstrativosDeTeste
{
    // Made and destroyed in DemonstrativosDeTeste.cpp, where the repositories' templates and the mock
    // are compiled once for every test that holds these registries.
    DemonstrativosDeTeste();
    ~DemonstrativosDeTeste();

    TransportesGanhoCapital transportesGanhosCapital;
    std::shared_ptr<::testing::NiceMock<RepositorioGanhosCapitalMock>> repositorioGanhosCapital
        = std::make_shared<::testing::NiceMock<RepositorioGanhosCapitalMock>>();
    CadastroGanhosCapital ganhosCapital {repositorioGanhosCapital};

    std::shared_ptr<VariacaoCambialMemoria> repositorioVariacaoCambial
        = std::make_shared<VariacaoCambialMemoria>();
    CadastroVariacaoCambial variacaoCambial {repositorioVariacaoCambial};

    std::shared_ptr<RepositorioListaMemoria<FamiliaReceitasDespesasAR>> repositorioReceitasAR
        = std::make_shared<RepositorioListaMemoria<FamiliaReceitasDespesasAR>>();
    CadastroReceitasDespesasAR receitasAR {repositorioReceitasAR};
    std::shared_ptr<RepositorioListaMemoria<FamiliaReceitasDespesasExteriorAR>> repositorioReceitasExteriorAR
        = std::make_shared<RepositorioListaMemoria<FamiliaReceitasDespesasExteriorAR>>();
    CadastroReceitasDespesasExteriorAR receitasExteriorAR {repositorioReceitasExteriorAR};
    std::shared_ptr<RepositorioResultadoARMemoria> repositorioResultadoAR
        = std::make_shared<RepositorioResultadoARMemoria>();
    CadastroResultadoAR resultadoAR {repositorioResultadoAR, Emprestado(receitasAR),
                                     Emprestado(receitasExteriorAR)};

    std::shared_ptr<RepositorioListasMemoria<FamiliaRendLucrosDividendos, std::string>>
        repositorioLucrosDividendos
        = std::make_shared<RepositorioListasMemoria<FamiliaRendLucrosDividendos, std::string>>();
    CadastroRendLucrosDividendos lucrosDividendos {repositorioLucrosDividendos};

    std::shared_ptr<RepositorioListasMemoria<FamiliaRendPJ, bool>> repositorioRendPJ
        = std::make_shared<RepositorioListasMemoria<FamiliaRendPJ, bool>>();
    CadastroRendPJ rendPJ {repositorioRendPJ};

    std::shared_ptr<RepositorioIndiceFixoMemoria<FamiliaRendaVariavel>> repositorioRendaVariavel
        = std::make_shared<RepositorioIndiceFixoMemoria<FamiliaRendaVariavel>>();
    CadastroRendaVariavel rendaVariavel {repositorioRendaVariavel};

    std::shared_ptr<RepositorioIndiceFixoMemoria<FamiliaRendaVariavelPlanilha>> repositorioPlanilha
        = std::make_shared<RepositorioIndiceFixoMemoria<FamiliaRendaVariavelPlanilha>>();
    CadastroRendaVariavelPlanilha planilha {repositorioPlanilha};

    // A registry member of the test's, lent to another as the composition root shares one: not owned.
    template<class C> static std::shared_ptr<C> Emprestado(C &cadastro)
    {
        return std::shared_ptr<C>(std::shared_ptr<void>(), &cadastro);
    }
};

} // namespace zirk::teste
