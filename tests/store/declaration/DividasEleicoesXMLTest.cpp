/*
 * Checks how debts and donations behave on a shared declaration document: where the donation list
 * is inserted, and what Atualizar does to the order of each collection. Debts are sorted again
 * after an update, whereas donations stay where they are.
 */
#include "common/FalhaEsperada.h"
#include "common/store/TesteComStore.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/declaration/BensXML.h"
#include "store/declaration/DividasXML.h"
#include "store/declaration/EleicoesXML.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;

class DividasEleicoesXMLTest : public teste::TesteComStore
{
protected:
    DividasEleicoesXMLTest()
        : TesteComStore("<Pagamentos/><Dividas/>")
    {
    }
};

TEST_F(DividasEleicoesXMLTest, DoacoesEntramEntreBensEDividas)
{
    RepositorioBemXML bens(store);
    RepositorioEleicaoXML doacoes(store);
    // Bens is created first, so that the donations have to find their place between it and the
    // existing Dividas.
    bens.Recuperar(a, OrdemEntrada);
    doacoes.Recuperar(a, OrdemEntrada);
    EXPECT_EQ(AmbienteDeclaracoes::NomesFilhos(Raiz()),
              (std::vector<std::string> {"IdDeclaracao", "Pagamentos", "Bens", "Eleicoes", "Dividas"}));
}

TEST_F(DividasEleicoesXMLTest, DividasReordenamAoAtualizarDoacoesNao)
{
    RepositorioDividaXML dividas(store);
    auto it = dividas.Recuperar(a, OrdemCodigo);
    for (const char *codigo : {"20", "50"}) {
        auto d = std::make_unique<Divida>();
        d->SetCodigo(codigo);
        dividas.Incluir(a, std::move(d));
    }
    // The order by code is 20, 50. Changing 50 to 11 and updating moves that debt to the front,
    // giving 11, 20.
    it->Ultimo()->SetCodigo("11");
    dividas.Atualizar(a, it->Ultimo());
    EXPECT_EQ(Campos(*it, &Divida::GetCodigo), (std::vector<std::string> {"11", "20"}));

    RepositorioEleicaoXML doacoes(store);
    auto itDoacoes = doacoes.Recuperar(a, OrdemCodigo);
    for (const char *ni : {"00000000000191", "11222333000181", "00000000000100"}) {
        auto e = std::make_unique<Eleicao>();
        e->SetNI(ni);
        doacoes.Incluir(a, std::move(e));
    }
    // A CNPJ that does not fit in 32 bits counts as 0.
    EXPECT_EQ(Campos(*itDoacoes, &Eleicao::GetNI),
              (std::vector<std::string> {"11222333000181", "00000000000100", "00000000000191"}));
    // As a number 999 fits and would sort after 100 and 191, so finding it still in first place
    // shows that Atualizar did not sort again.
    itDoacoes->Primeiro()->SetNI("00000000000999");
    doacoes.Atualizar(a, itDoacoes->Primeiro());
    EXPECT_EQ(itDoacoes->Primeiro()->GetNI(), "00000000000999") << "donations keep their order";
}

} // namespace
} // namespace zirk
