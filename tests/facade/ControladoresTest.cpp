/*
 * Checks how controllers reach the registries they are built on. One test sums 13th salaries over
 * an in-memory repository that counts its retrievals; the other builds the XML-backed spouse's
 * registry in a test data folder, shares it between two controllers of a façade and follows its
 * lifetime as they are dropped.
 */
#include "facade/Controladores.h"
#include "common/model/RepositorioListasMemoria.h"
#include "common/model/TabelasDeTeste.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "facade/FachadaZirk.h"
#include "model/declaration/FamiliaRendPJ.h"
#include "model/declaration/RendPJ.h"
#include "model/tables/CadastroTabelas.h"
#include "store/core/RepositorioZirkXML.h"
#include "store/declaration/RepositorioConjugeXML.h"
#include "store/declaration/RepositorioContribuinteXML.h"

#include <gtest/gtest.h>

namespace zirk::teste {

namespace {

std::unique_ptr<RendPJ> NovoRendimento(double decimoTerceiro)
{
    auto rendimento = RendPJ::CreateSemCPF();
    rendimento->SetDecimoTerceiro(decimoTerceiro);
    return rendimento;
}

} // namespace

// The holder's 13th salary is asked of the registry without ever reading the dependants' list.
TEST(ControladorRendPJTest, DecimoTerceiroDoTitularNaoLeAListaDosDependentes)
{
    IdDeclaracao a("A");
    a.SetCompleta(true);
    auto repositorio = std::make_shared<RepositorioListasMemoria<FamiliaRendPJ, bool>>();
    // The flag is part of the list's key: false is the holder's list, true the dependants'.
    repositorio->Adicionar(a, false, NovoRendimento(100));
    repositorio->Adicionar(a, false, NovoRendimento(20));
    repositorio->Adicionar(a, true, NovoRendimento(7));
    ControladorRendPJ controlador(std::make_shared<CadastroRendPJ>(repositorio));

    // 100 + 20 = 120; the dependants' 7 stays out.
    EXPECT_EQ(controlador.CalcularTotalDecimoTerceiroPJ(a, false), 120);
    // Must come before the dependants' total below, which reads that list.
    EXPECT_EQ(repositorio->Lista(true).recuperacoes, 0);
    EXPECT_EQ(controlador.CalcularTotalDecimoTerceiroPJ(a, true), 7);
}

// The spouse's registry is held by two controllers and goes with the last of them, once.
TEST(ControladorIdentificacaoTest, OCadastroDeConjugesVaiComOUltimoControlador)
{
    TabelasDeTeste tabelas;
    AmbienteDeclaracoes ambiente;
    auto store = std::make_shared<RepositorioZirkXML>(ambiente.DirDados());
    auto contribuintes = std::make_shared<RepositorioContribuinteXML>(store);
    auto conjuges
        = std::make_shared<CadastroConjuges>(std::make_shared<RepositorioConjugeXML>(contribuintes));
    // Watches the registry without owning it, so it does not prolong its life.
    std::weak_ptr<CadastroConjuges> vigia = conjuges;
    auto fachada = std::make_unique<FachadaZirk>();
    fachada->SetControladorIdentificacao(std::make_unique<ControladorIdentificacao>(
        std::make_shared<CadastroContribuintes>(contribuintes), tabelas.Cadastro(), conjuges));
    fachada->SetControladorConjuge(std::make_unique<ControladorConjuge>(conjuges));
    // With the test's own reference gone, only the controllers keep the registry alive; otherwise
    // the last check could not hold.
    conjuges.reset();

    // Drops one owner; the identification controller still holds the registry.
    fachada->SetControladorConjuge(nullptr);
    EXPECT_FALSE(vigia.expired());
    fachada.reset();
    EXPECT_TRUE(vigia.expired());
}

} // namespace zirk::teste
