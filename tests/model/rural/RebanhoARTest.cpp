/*
 * Tests the stock balance of a herd, first on single records and then through the registry that
 * keeps a separate list for Brasil and for Exterior. Rebanho builds a record from five counts, and
 * the tests either put one candidate value to a check or gather the pending items of the whole
 * record. The registry tests fill an in-memory repository with the same helper and then read
 * totals, look-ups and checks through CadastroRebanhoAR. In those calls false selects Brasil and
 * true selects Exterior.
 */
#include "common/FalhaEsperada.h"
#include "common/model/PendenciasDeTeste.h"
#include "common/model/RepositorioListasMemoria.h"
#include "model/rural/CadastroRebanhoAR.h"

#include <gtest/gtest.h>

#include <array>

namespace zirk {
namespace {

// Compared as a whole string, so a change of wording in the model fails these tests. A balance of
// exactly 0 is accepted; the message is for results below it.
constexpr const char *SaldoNegativo
    = "O total de consumo/perdas mais vendas não pode ser maior que o estoque inicial mais "
      "aquisições mais nascimentos";

// Initial stock, acquisitions, births, consumption and losses, sales.
using Movimento = std::array<double, 5>;

// The setters store what they are given without weighing the balance, which lets the tests build
// herds that are already overdrawn, such as 10 in stock and 11 sold.
RebanhoAR Rebanho(int especie, const Movimento &m, const std::string &pais = "Brasil")
{
    RebanhoAR rebanho;
    rebanho.SetPais(pais);
    rebanho.SetCodigo(especie);
    rebanho.SetEstoqueInicial(m[0]);
    rebanho.SetAquisicoes(m[1]);
    rebanho.SetNascidos(m[2]);
    rebanho.SetConsumosPerdas(m[3]);
    rebanho.SetVendas(m[4]);
    return rebanho;
}

TEST(RebanhoAR, SaldoDoEstoqueNaoFicaNegativo)
{
    struct Caso
    {
        Movimento movimento;
        double estoqueFinal;
    };
    // The final stock is the first three counts less the last two: 10 + 5 + 3 - 8 - 10 = 0 passes,
    // and one more head lost gives -1.
    const std::vector<Caso> casos = {
        {{0, 0, 0, 0, 0}, 0},    {{10, 0, 0, 0, 10}, 0}, {{10, 0, 0, 0, 11}, -1},      {{10, 5, 3, 8, 10}, 0},
        {{10, 5, 3, 9, 10}, -1}, {{0, 0, 2, 0, 0}, 2},   {{100, 20, 30, 15, 35}, 100},
    };
    for (const Caso &caso : casos) {
        RebanhoAR rebanho = Rebanho(1, caso.movimento, "Exterior");
        EXPECT_EQ(rebanho.GetEstoqueFinal(), caso.estoqueFinal);
        std::vector<teste::ResumoPendencia> esperado;
        if (caso.estoqueFinal < 0)
            esperado.push_back({true, "Estoque Inicial", SaldoNegativo});
        EXPECT_EQ(teste::PendenciasNaFicha(rebanho, "Movimentação do Rebanho - Exterior", 4), esperado)
            << caso.estoqueFinal;
    }
}

TEST(RebanhoAR, CadaChecagemPoeOCandidatoNoLugarDoSeu)
{
    // The record is const, so each check must work out the balance with its argument in place of
    // the stored count and leave the record as it was. With 10 in stock, selling 11 gives -1 and
    // selling 10 gives 0.
    const RebanhoAR rebanho = Rebanho(2, {10, 0, 0, 0, 0});
    auto falha = [](auto checagem) {
        return teste::MensagemDaFalha<EErroZirk>(checagem);
    };
    EXPECT_EQ(falha([&] { rebanho.ValidarVendas(11); }), SaldoNegativo) << "before the value is stored";
    EXPECT_EQ(falha([&] { rebanho.ValidarVendas(10); }), teste::Aceito);
    EXPECT_EQ(falha([&] { rebanho.ValidarConsumosPerdas(11); }), SaldoNegativo);

    // This herd is overdrawn as stored: 10 in, 4 + 10 = 14 out. A candidate passes only if it
    // brings the incoming side up to 14, so an initial stock of 14 is enough, as are 4 acquired or
    // 4 born, while 3.5 born reaches only 13.5.
    const RebanhoAR vendido = Rebanho(2, {10, 0, 0, 4, 10});
    EXPECT_EQ(falha([&] { vendido.ValidarEstoqueInicial(13); }), SaldoNegativo);
    EXPECT_EQ(falha([&] { vendido.ValidarEstoqueInicial(14); }), teste::Aceito);
    EXPECT_EQ(falha([&] { vendido.ValidarAquisicoes(4); }), teste::Aceito);
    EXPECT_EQ(falha([&] { vendido.ValidarNascidos(4); }), teste::Aceito);
    EXPECT_EQ(falha([&] { vendido.ValidarNascidos(3.5); }), SaldoNegativo);
    EXPECT_EQ(falha([&] { vendido.ValidarAquisicoes(0); }), SaldoNegativo);
}

// A herd whose counts have fractions of a head, sold or lost to the last one: its final stock is nothing,
// and no check refuses it, although the sum of the counts as binary fractions falls short of it by a
// trifle. The balance is weighed in hundredths of a head, as the counts are typed.
TEST(RebanhoAR, EstoqueVendidoAteOFimComFracoes)
{
    auto falha = [](auto checagem) {
        return teste::MensagemDaFalha<EErroZirk>(checagem);
    };
    // Both sides come to 16689990.01: 56 + 9551219.62 + 7138714.39 against 4872 + 16685118.01. One
    // hundredth more in sales must still be refused, so the check cannot simply tolerate small
    // differences.
    const RebanhoAR vendido = Rebanho(1, {56, 9551219.62, 7138714.39, 4872, 16685118.01});
    EXPECT_EQ(falha([&] { vendido.ValidarVendas(16685118.01); }), teste::Aceito);
    EXPECT_EQ(falha([&] { vendido.ValidarVendas(16685118.02); }), SaldoNegativo);
    // The same limit seen from the incoming side: 232042 + 82.58 + 73583 and 305699.58 + 8 are
    // both 305707.58, and an initial stock one hundredth lower falls short.
    const RebanhoAR perdido = Rebanho(4, {232042, 82.58, 73583, 305699.58, 8});
    EXPECT_EQ(falha([&] { perdido.ValidarEstoqueInicial(232042); }), teste::Aceito);
    EXPECT_EQ(falha([&] { perdido.ValidarEstoqueInicial(232041.99); }), SaldoNegativo);
    EXPECT_EQ(teste::PendenciasNaFicha(perdido, "Movimentação do Rebanho - Brasil", 4),
              std::vector<teste::ResumoPendencia> {});
}

// The registry over a repository that holds the herds of both sets.
class CadastroRebanhoARTest : public ::testing::Test
{
protected:
    using Repositorio = teste::RepositorioListasMemoria<FamiliaRebanhoAR, bool>;

    // The five species of a set as the store gives them, made without their set.
    void Preencher(bool exterior, const std::array<Movimento, 5> &movimentos)
    {
        // Species codes run from 1 while the array counts from 0, hence the shift by one.
        for (int especie = 1; especie <= 5; ++especie)
            repositorio->Lista(exterior).Adicionar(
                id, std::make_unique<RebanhoAR>(Rebanho(especie, movimentos[especie - 1], "")));
    }

    IdDeclaracao id {"12345678909"};
    // Shared with the registry so that a test can fill the lists and read the save counters
    // directly. It is declared before rebanhos because members are built in order of declaration
    // and the registry needs it.
    std::shared_ptr<Repositorio> repositorio = std::make_shared<Repositorio>();
    CadastroRebanhoAR rebanhos {repositorio};
};

TEST_F(CadastroRebanhoARTest, TotaisDeCadaConjunto)
{
    // Brasil adds up to 100 + 40 + 3 = 143 in initial stock, 20 + 12 = 32 births and 50 + 30 = 80
    // sales. Exterior holds different figures, so a total that mixed the sets would show.
    Preencher(false, {{{100, 10, 20, 5, 50}, {40, 0, 12, 2, 30}, {}, {3, 0, 0, 0, 0}, {}}});
    Preencher(true, {{{}, {}, {}, {}, {7, 1, 0, 0, 2}}});
    EXPECT_EQ(rebanhos.CalcularTotalEstoqueInicial(id, false), 143);
    EXPECT_EQ(rebanhos.CalcularTotalAquisicoes(id, false), 10);
    EXPECT_EQ(rebanhos.CalcularTotalNascidos(id, false), 32);
    EXPECT_EQ(rebanhos.CalcularTotalConsumosPerdas(id, false), 7);
    EXPECT_EQ(rebanhos.CalcularTotalVendas(id, false), 80);
    EXPECT_EQ(rebanhos.CalcularTotalEstoqueInicial(id, true), 7);
    EXPECT_EQ(rebanhos.CalcularTotalAquisicoes(id, true), 1);
    EXPECT_EQ(rebanhos.CalcularTotalVendas(id, true), 2);

    EXPECT_EQ(rebanhos.BuscarPorChave(id, false, 2)->GetEstoqueInicial(), 40);
    EXPECT_EQ(rebanhos.BuscarPorChave(id, true, 5)->GetEstoqueInicial(), 7);
    EXPECT_EQ(rebanhos.BuscarPorChave(id, true, 6), nullptr);
    EXPECT_EQ(rebanhos.BuscarPorChave(id, false, 0), nullptr);
}

TEST_F(CadastroRebanhoARTest, UmaEspecieQueFaltaSomaZero)
{
    // The only herd in the list is species 4, yet a search for 1 finds nothing: the key is the
    // species code and not the position in the list.
    repositorio->Lista(false).Adicionar(id, std::make_unique<RebanhoAR>(Rebanho(4, {9, 0, 0, 0, 0})));
    EXPECT_EQ(rebanhos.CalcularTotalEstoqueInicial(id, false), 9);
    EXPECT_EQ(rebanhos.CalcularTotalEstoqueInicial(id, true), 0);
    EXPECT_EQ(rebanhos.BuscarPorChave(id, false, 1), nullptr);
}

TEST_F(CadastroRebanhoARTest, TemValores)
{
    EXPECT_FALSE(rebanhos.Recuperar(id, false)->TemValores()) << "no herds";
    Preencher(false, {});
    EXPECT_FALSE(rebanhos.Recuperar(id, false)->TemValores()) << "five herds at 0";
    rebanhos.BuscarPorChave(id, false, 3)->SetVendas(-2);
    EXPECT_FALSE(rebanhos.Recuperar(id, false)->TemValores()) << "a negative value does not count";
    rebanhos.BuscarPorChave(id, false, 5)->SetVendas(3);
    EXPECT_TRUE(rebanhos.Recuperar(id, false)->TemValores());
}

TEST_F(CadastroRebanhoARTest, ChecagemDosDoisConjuntosNaoTrocaOQueAFichaSegura)
{
    // Each set gets one overdrawn herd: species 2 in Brasil with 1 in and 2 out, species 4 in
    // Exterior with 5 in and 6 out.
    Preencher(false, {{{}, {1, 0, 0, 2, 0}, {}, {}, {}}});
    Preencher(true, {{{}, {}, {}, {5, 0, 0, 0, 6}, {}}});
    auto exterior = rebanhos.Recuperar(id, true);
    RebanhoAR *naFicha = exterior->ObterPorIndice(4);
    // One birth brings the Exterior herd to 5 + 1 - 6 = 0, so only Brasil is left to report. Had
    // the check reloaded the list from the store, the edit would be lost and two items would
    // appear.
    naFicha->SetNascidos(1); // typed on the sheet, not yet saved

    ListaPendencias lista;
    rebanhos.Validar(id, lista);
    ASSERT_EQ(lista.size(), 1u) << "the Exterior herd was checked as typed";
    EXPECT_EQ(teste::Resumir(lista, "Movimentação do Rebanho - Brasil", 2).size(), 1u);

    // The same address must come back, because a sheet that is open keeps pointing at this record.
    EXPECT_EQ(rebanhos.Recuperar(id, true)->ObterPorIndice(4), naFicha);
    EXPECT_EQ(naFicha->GetNascidos(), 1) << "the edit is still there";
    EXPECT_EQ(naFicha->GetPais(), "Exterior");
    naFicha->SetNascidos(0);

    // Emptied so that the count of 2 belongs to the second check alone.
    lista.clear();
    rebanhos.Validar(id, lista);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[1].Ficha, "Movimentação do Rebanho - Exterior") << "its set, though made without one";
    EXPECT_EQ(lista[1].Item, 4);
    // Saving one set must leave the counter of the other at 0.
    rebanhos.Salvar(id, true);
    EXPECT_EQ(repositorio->Lista(true).salvamentos, 1);
    EXPECT_EQ(repositorio->Lista(false).salvamentos, 0);
}

} // namespace
} // namespace zirk
