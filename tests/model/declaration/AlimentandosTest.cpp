/*
 * Tests removal, lookup by key and the running counter of the alimentandos registry, with
 * in-memory repositories in place of stored data. The fixture puts rows straight into the
 * repositories under one declaration id and keeps the pointers they return. A test then acts
 * through the registry and reads the outcome from those same objects or from the iterator.
 */
#include "common/model/RepositorioListaMemoria.h"
#include "model/declaration/CadastroAlimentandos.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

class CadastroAlimentandosTest : public ::testing::Test
{
protected:
    using RepositorioAlimentandos = teste::RepositorioListaMemoria<FamiliaAlimentandos>;
    using RepositorioPagamentos = teste::RepositorioListaMemoria<FamiliaPagamentos>;

    // Ownership moves to the repository; the pointer returned lets a test hand the same object to
    // the registry later.
    Alimentando *Incluir(int chave, const std::string &nome)
    {
        auto a = std::make_unique<Alimentando>();
        a->SetChave(chave);
        a->SetNome(nome);
        return repositorio->Adicionar(id, std::move(a));
    }
    Pagamento *IncluirPagamento(const std::string &codigo, int chave)
    {
        auto p = std::make_unique<Pagamento>("12345678909");
        p->SetCodigo(codigo);
        p->SetChaveDependente(chave);
        return repositorioPagamentos->Adicionar(id, std::move(p));
    }

    IdDeclaracao id {"12345678909"};
    std::shared_ptr<RepositorioAlimentandos> repositorio = std::make_shared<RepositorioAlimentandos>();
    std::shared_ptr<RepositorioPagamentos> repositorioPagamentos = std::make_shared<RepositorioPagamentos>();
    // Has to stay below both repositories: members are built in the order of declaration, and this
    // initializer reads them.
    CadastroAlimentandos alimentandos {repositorio,
                                       std::make_shared<CadastroPagamentos>(repositorioPagamentos)};
};

TEST_F(CadastroAlimentandosTest, ExcluirDesvinculaSoAInstrucaoDoAlimentando)
{
    Alimentando *tres = Incluir(3, "Bia");
    Pagamento *brasil = IncluirPagamento("05", 3);
    Pagamento *exterior = IncluirPagamento("06", 3);
    // Shares key 3 with the two payments above and differs in its code, so a removal that went by
    // the key alone would unlink it too.
    Pagamento *dependente = IncluirPagamento("03", 3);
    alimentandos.Excluir(id, tres);
    EXPECT_EQ(brasil->GetChaveDependente(), 0);
    EXPECT_EQ(exterior->GetChaveDependente(), 0);
    EXPECT_EQ(dependente->GetChaveDependente(), 3) << "a dependant's payment with the same key";
    // Two payments changed, two saves; the untouched one adds none.
    EXPECT_EQ(repositorioPagamentos->salvamentos, 2);
    EXPECT_EQ(alimentandos.Recuperar(id)->Quantidade(), 0);
}

TEST_F(CadastroAlimentandosTest, BuscaPorChaveEContador)
{
    Incluir(6, "Caio");
    Alimentando *dois = Incluir(2, "Bia");
    auto it = alimentandos.Recuperar(id);
    EXPECT_EQ(it->Primeiro()->GetNome(), "Caio") << "in the order of entry";
    EXPECT_EQ(alimentandos.BuscarPorChave(id, 2), dois);
    EXPECT_EQ(alimentandos.BuscarPorChave(id, 3), nullptr);
    // The counter follows the highest key, 6, and not the key entered last, 2.
    EXPECT_EQ(it->GetUltimoNroOrdem(), 6);
    EXPECT_EQ(it->IncrementarUltimoNroOrdem(), 7);
}

} // namespace
} // namespace zirk
