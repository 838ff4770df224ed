/*
 * Tests the capital-gains model from its smallest part up: the twelve monthly rows, the totals,
 * the assets with their collections, and the registry that hands calls to a repository. Linha
 * builds one row and RecebidoPorMes reads a whole collection back, so the tests on months compare
 * plain arrays. The registry runs on a mock repository, whose expectations must be set before the
 * call they watch. The last test puts the dependants' registry on top of the real capital-gains
 * registry and checks what reaches that same mock.
 */
#include "common/model/RepositorioGanhosCapitalMock.h"
#include "common/model/RepositorioListaMemoria.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/declaration/CadastroDependentes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

namespace zirk {
namespace {

using ::testing::InSequence;
using ::testing::NiceMock;
using ::testing::Return;
using ::testing::Throw;

using Linhas = ColecaoCalculoPrazoGanhoCapital::Linhas;

// Compares through MesmaDeclaracao, so an expectation takes whichever id object stands for the
// same declaration. The empty description lets gMock word its failure message from the matcher's
// name and parameter.
MATCHER_P(Declaracao, id, "")
{
    return arg.MesmaDeclaracao(id);
}

// Sets the month and the amount received only; the other fields keep a new row's values. The
// caller owns the row until it is moved into a collection.
std::unique_ptr<CalculoPrazoGanhoCapital> Linha(int mes, double recebido)
{
    auto linha = std::make_unique<CalculoPrazoGanhoCapital>();
    linha->SetMesRecebimento(mes);
    linha->SetRecebido(recebido);
    return linha;
}

// The amount received at each month 1 to 12, checking that each row stands at its own month.
std::array<double, 12> RecebidoPorMes(const ColecaoCalculoPrazoGanhoCapital &colecao)
{
    std::array<double, 12> recebido {};
    for (int mes = 1; mes <= 12; ++mes) {
        // Months count from 1 and the array from 0, so March is read into recebido[2]. The check
        // does not stop the walk, so one failure can show several misplaced rows. GetItem's result
        // is used unchecked: each month must hold a row, even an empty one.
        EXPECT_EQ(colecao.GetItem(mes)->GetMesRecebimento(), mes);
        recebido[mes - 1] = colecao.GetItem(mes)->GetRecebido();
    }
    return recebido;
}

TEST(ColecaoCalculoPrazoGanhoCapitalTest, LinhasColocadasPorMes)
{
    struct Caso
    {
        const char *nome;
        std::vector<std::pair<int, double>> linhas; // month, amount received
        // Months left out at the end are zero: {0, 0, 100} expects 100 in March and nothing from
        // April to December.
        std::array<double, 12> esperado;
    };
    std::vector<std::pair<int, double>> treze;
    for (int mes = 1; mes <= 12; ++mes)
        treze.push_back({mes, mes * 10.0});
    // The thirteenth row repeats January, so each row has a valid month and only their number can
    // be the reason for refusal. Were they placed with the last one winning, January would be 5
    // and December 120; the case expects twelve zeros.
    treze.push_back({1, 5});
    std::vector<std::pair<int, double>> dozeAoContrario;
    for (int mes = 12; mes >= 1; --mes)
        dozeAoContrario.push_back({mes, mes * 10.0});
    const Caso casos[] = {
        {"lista vazia", {}, {}},
        {"um mês", {{3, 100}}, {0, 0, 100}},
        {"meses fora de 1 a 12", {{0, 7}, {13, 8}, {-1, 9}}, {}},
        {"mês repetido: o último vence", {{5, 1}, {6, 3}, {5, 2}}, {0, 0, 0, 0, 2, 3}},
        {"treze linhas não colocam nenhuma", treze, {}},
        {"doze linhas em qualquer ordem",
         dozeAoContrario,
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120}},
        {"meses 12 e 1", {{12, 1.5}, {1, 2.25}}, {2.25, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1.5}},
    };
    for (const Caso &caso : casos) {
        // The rows are built anew for each case because the collection takes them over. The cases
        // keep plain pairs since an initializer list cannot hold unique_ptr, which is not
        // copyable.
        Linhas linhas;
        for (auto [mes, recebido] : caso.linhas)
            linhas.push_back(Linha(mes, recebido));
        ColecaoCalculoPrazoGanhoCapital colecao(std::move(linhas));
        EXPECT_EQ(RecebidoPorMes(colecao), caso.esperado) << caso.nome;
    }
}

TEST(ColecaoCalculoPrazoGanhoCapitalTest, SetItemSoDentroDoAno)
{
    ColecaoCalculoPrazoGanhoCapital colecao;
    // The pointer is kept to check that January is still the same object, not just an equal one.
    // Both rows offered below carry month 1, so a SetItem that placed by the row's own month
    // instead of by its index would replace it and be caught.
    CalculoPrazoGanhoCapital *antes = colecao.GetItem(1);
    colecao.SetItem(0, Linha(1, 5));
    colecao.SetItem(13, Linha(1, 5));
    EXPECT_EQ(colecao.GetItem(1), antes);
    EXPECT_EQ(RecebidoPorMes(colecao), (std::array<double, 12> {}));

    colecao.SetItem(4, Linha(4, 40));
    EXPECT_EQ(colecao.GetItem(4)->GetRecebido(), 40);
    // Outside 1 to 12 reading throws, while SetItem above ignores the same indices in silence.
    EXPECT_THROW(colecao.GetItem(0), EListError);
    EXPECT_THROW(colecao.GetItem(13), EListError);

    // A later load places over the rows there, and a longer one leaves them.
    Linhas seis;
    seis.push_back(Linha(6, 60));
    colecao.CarregarLista(std::move(seis));
    // April's 40 came from SetItem and is still there after a load that brings June only: loading
    // a short list replaces the months it names and does not empty the others.
    EXPECT_EQ(RecebidoPorMes(colecao), (std::array<double, 12> {0, 0, 0, 40, 0, 60}));
}

TEST(ColecaoCalculoPrazoGanhoCapitalTest, SomaDosMesesAoCentavo)
{
    Linhas linhas;
    linhas.push_back(Linha(1, 0.1));
    linhas.push_back(Linha(2, 0.2));
    linhas.push_back(Linha(3, 1234.57));
    ColecaoCalculoPrazoGanhoCapital colecao(std::move(linhas));
    // EXPECT_EQ compares doubles exactly, with no tolerance, so the sum must be the very double
    // written 1234.87. In plain double arithmetic 0.1 + 0.2 already gives 0.30000000000000004.
    EXPECT_EQ(colecao.Somar(&CalculoPrazoGanhoCapital::GetRecebido), 1234.87);
    EXPECT_EQ(colecao.Somar(&CalculoPrazoGanhoCapital::GetImpostoPago), 0);
}

// Only the small-value, single-property and reduction totals count: 10 + 20 + 0.5 = 30.5, with
// 1000 and 300 left out. In the second case those three are zero and the total stays 0 beside two
// amounts of 99.
TEST(TransportesGanhoCapitalTest, TotalIsentoNaoTributavel)
{
    struct Caso
    {
        double pequenoValor, unicoImovel, reducao, exclusivo, impostoPago;
        double esperado;
    };
    const Caso casos[] = {
        {10, 20, 0.5, 1000, 300, 30.5},
        {0, 0, 0, 99, 99, 0},
        // Added in extended precision: a double sum would give 0.6000000000000001.
        {0.1, 0.2, 0.3, 0, 0, 0.6},
        {1500.33, 0, 250.01, 0, 0, 1750.34},
    };
    for (const Caso &caso : casos) {
        TransportesGanhoCapital t;
        t.SetTotalPequenoValor(caso.pequenoValor);
        t.SetTotalUnicoImovel(caso.unicoImovel);
        t.SetTotalReducao(caso.reducao);
        t.SetTotalExclusivo(caso.exclusivo);
        t.SetTotalImpostoPago(caso.impostoPago);
        // The same 77 in each case: if the tax due slipped into the total, all the cases would
        // fail.
        t.SetTotalImpostoDevido(77);
        EXPECT_EQ(t.GetTotalIsentoNaoTributavel(), caso.esperado) << caso.pequenoValor << " " << caso.reducao;
    }
}

TEST(BemGanhoCapitalTest, NovosBensComDatasVaziasEListasVazias)
{
    BemMovelGanhoCapital movel;
    EXPECT_EQ(movel.GetDataAquisicao(), DataVazia);
    EXPECT_EQ(movel.GetDataAlienacao(), DataVazia);
    EXPECT_EQ(RecebidoPorMes(movel.GetColecaoCPGC()), (std::array<double, 12> {}));
    EXPECT_FALSE(movel.GetIndAlienacaoPrazo());

    BemImovelGanhoCapital imovel;
    EXPECT_EQ(imovel.GetDataAquisicao(), DataVazia);
    EXPECT_EQ(imovel.GetDataAlienacao(), DataVazia);
    EXPECT_EQ(imovel.GetColecaoReforma().Quantidade(), 0);
    EXPECT_EQ(imovel.GetColecaoReducao().Quantidade(), 0);
    EXPECT_EQ(imovel.GetIndReforma(), "");

    BemParticipacaoSocietariaGanhoCapital participacao;
    EXPECT_EQ(participacao.GetDataAlienacao(), DataVazia);
    EXPECT_EQ(participacao.GetColecaoPACGC().Quantidade(), 0);
    EXPECT_EQ(participacao.GetColecaoCAGC().Quantidade(), 0);
    EXPECT_EQ(PlanilhaApuracaoCusto().GetDataAquisicao(), DataVazia);
    EXPECT_EQ(CustoAquisicaoParticipacaoSocietaria().GetValorPonderado(), 0);
}

TEST(BemGanhoCapitalTest, ColecoesInstaladasSubstituemAsAnteriores)
{
    BemImovelGanhoCapital imovel;
    // The vector starts with two null pointers, which the loop fills. Two rows first and one
    // afterwards tell replacing from appending: the count must be 1, where appending would give 3.
    std::vector<std::unique_ptr<ReducaoImovelGanhoCapital>> primeiras(2);
    for (auto &r : primeiras)
        r = std::make_unique<ReducaoImovelGanhoCapital>();
    imovel.SetColecaoReducao(std::make_unique<ColecaoReducaoImovelGanhoCapital>(std::move(primeiras)));
    std::vector<std::unique_ptr<ReducaoImovelGanhoCapital>> novas;
    novas.push_back(std::make_unique<ReducaoImovelGanhoCapital>());
    novas.back()->SetAno("1990");
    imovel.SetColecaoReducao(std::make_unique<ColecaoReducaoImovelGanhoCapital>(std::move(novas)));
    ASSERT_EQ(imovel.GetColecaoReducao().Quantidade(), 1);
    EXPECT_EQ(imovel.GetColecaoReducao().Primeiro()->GetAno(), "1990");

    Linhas meses;
    meses.push_back(Linha(2, 20));
    imovel.SetColecaoCPGC(std::make_unique<ColecaoCalculoPrazoGanhoCapital>(std::move(meses)));
    EXPECT_EQ(imovel.GetColecaoCPGC().GetItem(2)->GetRecebido(), 20);
    // The getter's result is used without a null check, so installing null has to leave a
    // collection with empty rows: February goes from 20 back to 0.
    imovel.SetColecaoCPGC(nullptr);
    EXPECT_EQ(imovel.GetColecaoCPGC().GetItem(2)->GetRecebido(), 0) << "never without its twelve rows";
}

TEST(BemGanhoCapitalTest, PessoaPelosOitoPrimeirosCaracteresDoCPF)
{
    BemMovelGanhoCapital bem;
    bem.SetCPFContribuinte("11144477735");
    EXPECT_TRUE(bem.PertenceA("11144477"));
    EXPECT_FALSE(bem.PertenceA("11144477735")) << "the whole CPF is not the key";
    // The key has to match whole: seven digits that begin the CPF are not enough.
    EXPECT_FALSE(bem.PertenceA("1114447"));
    EXPECT_FALSE(bem.PertenceA(""));
    EXPECT_TRUE(CPFDaPessoa("", ""));
}

TEST(ColecaoRegistrosGanhoCapitalTest, PercursoDoPrimeiroAoUltimo)
{
    std::vector<std::unique_ptr<ReformaImovelGanhoCapital>> reformas;
    for (const char *ano : {"1997", "1998", "2001"}) {
        reformas.push_back(std::make_unique<ReformaImovelGanhoCapital>());
        reformas.back()->SetAno(ano);
    }
    ColecaoReformaImovelGanhoCapital colecao(std::move(reformas));
    // Built in a lambda called on the spot, since a vector of unique_ptr cannot be filled from an
    // initializer list.
    ColecaoReformaImovelGanhoCapital outra([] {
        std::vector<std::unique_ptr<ReformaImovelGanhoCapital>> uma;
        uma.push_back(std::make_unique<ReformaImovelGanhoCapital>());
        return uma;
    }());

    std::vector<std::string> anos;
    // Proximo returns null after the last item, which ends the walk. Primeiro throws on an empty
    // collection, as checked below, so a walk written this way needs at least one item.
    for (auto *r = colecao.Primeiro(); r; r = colecao.Proximo(r))
        anos.push_back(r->GetAno());
    EXPECT_EQ(anos, (std::vector<std::string> {"1997", "1998", "2001"}));
    EXPECT_EQ(colecao.Quantidade(), 3);
    EXPECT_EQ(colecao.GetLista().size(), 3u);
    EXPECT_FALSE(colecao.TemProximo(colecao.GetLista()[2]));
    EXPECT_TRUE(colecao.TemProximo(colecao.GetLista()[1]));
    EXPECT_FALSE(colecao.TemProximo(outra.Primeiro())) << "an item of another collection";
    EXPECT_EQ(colecao.Proximo(outra.Primeiro()), nullptr);
    EXPECT_THROW(ColecaoCustoAquisicaoGanhoCapital().Primeiro(), EListError);
}

// Assets numbered as given, kept alive by the test, walked through a collection that does not own them.
struct BensNumerados
{
    explicit BensNumerados(std::vector<int> numeros)
    {
        for (int numero : numeros) {
            bens.push_back(std::make_unique<BemMovelGanhoCapital>());
            // The pointer stored next is to the asset on the heap, so it stays valid when bens
            // grows and moves its unique_ptrs.
            bens.back()->SetNumeroItem(numero);
            ponteiros->push_back(bens.back().get());
        }
    }
    std::vector<std::unique_ptr<BemMovelGanhoCapital>> bens;
    std::shared_ptr<std::vector<BemMovelGanhoCapital *>> ponteiros
        = std::make_shared<std::vector<BemMovelGanhoCapital *>>();
    // Must stay declared after ponteiros, from which it is initialised. The constructor's body
    // fills the vector only once this member exists; the collection sees the assets because it
    // shares the vector through the shared_ptr.
    ColecaoBemGanhoCapital<BemMovelGanhoCapital> colecao {ponteiros};
};

TEST(ColecaoBemGanhoCapitalTest, BuscaPorNumeroDoItem)
{
    BensNumerados lista({1, 2, 2});
    EXPECT_EQ(lista.colecao.BuscarPorNumeroItem(2), lista.bens[1].get()) << "the first one numbered 2";
    EXPECT_EQ(lista.colecao.BuscarPorNumeroItem(1), lista.bens[0].get());
    EXPECT_EQ(lista.colecao.BuscarPorNumeroItem(7), nullptr);
    // An empty collection throws, while a number not found in a filled one gives null: callers
    // have two outcomes to handle.
    EXPECT_THROW(BensNumerados({}).colecao.BuscarPorNumeroItem(1), EListError);
}

TEST(ColecaoBemGanhoCapitalTest, PercursoEIndices)
{
    BensNumerados lista({1, 2, 3});
    BensNumerados outra({1});
    const auto &c = lista.colecao;
    // The foreign asset is numbered 1, as is the first of lista, and is still not found: position
    // goes by the object's address, not by its number. Indices start at 0, so the third asset is
    // at 2.
    EXPECT_EQ(c.GetIndice(outra.bens[0].get()), -1);
    EXPECT_EQ(c.GetIndice(lista.bens[2].get()), 2);
    EXPECT_EQ(c.Proximo(c.Ultimo()), nullptr);
    EXPECT_EQ(c.Anterior(c.Primeiro()), nullptr);
    EXPECT_TRUE(c.TemAnterior(lista.bens[1].get()));
    EXPECT_FALSE(c.TemProximo(outra.bens[0].get()));
    EXPECT_EQ(c.Quantidade(), 3);
}

using teste::RepositorioGanhosCapitalMock;

class CadastroGanhosCapitalTest : public ::testing::Test
{
protected:
    IdDeclaracao id {"12345678909"};
    // The test and the registry share this one mock. NiceMock keeps quiet about calls with no
    // expectation, so a call that must not happen needs an explicit Times(0).
    std::shared_ptr<RepositorioGanhosCapitalMock> repositorio
        = std::make_shared<NiceMock<RepositorioGanhosCapitalMock>>();
    std::shared_ptr<CadastroGanhosCapital> cadastro = std::make_shared<CadastroGanhosCapital>(repositorio);
};

TEST_F(CadastroGanhosCapitalTest, SalvarBensNaOrdemEParaNaPrimeiraFalha)
{
    {
        InSequence ordem;
        EXPECT_CALL(*repositorio, SalvarBensImoveis);
        EXPECT_CALL(*repositorio, SalvarBensMoveis);
        EXPECT_CALL(*repositorio, SalvarParticipacoes);
    }
    cadastro->SalvarBens(id);

    ::testing::Mock::VerifyAndClearExpectations(repositorio.get());
    // The first round's expectations are verified and cleared by now, so this round counts its
    // calls from zero. The failure in the first save must reach the caller and keep the other two
    // from running.
    EXPECT_CALL(*repositorio, SalvarBensImoveis).WillOnce(Throw(Exception("falha dos imóveis")));
    EXPECT_CALL(*repositorio, SalvarBensMoveis).Times(0);
    EXPECT_CALL(*repositorio, SalvarParticipacoes).Times(0);
    EXPECT_THROW(cadastro->SalvarBens(id), Exception);
}

TEST_F(CadastroGanhosCapitalTest, RepassaAoRepositorio)
{
    EXPECT_CALL(*repositorio, PossuiBensDoContribuinte(Declaracao(id), "11144477")).WillOnce(Return(true));
    EXPECT_TRUE(cadastro->PossuiBensDoContribuinte(id, "11144477"));
    EXPECT_CALL(*repositorio, PossuiBens).WillOnce(Throw(Exception("sem repositório")));
    EXPECT_THROW(cadastro->PossuiBens(id), Exception) << "errors pass through unchanged";
    BemMovelGanhoCapital *bem = nullptr;
    EXPECT_CALL(*repositorio, IncluirBemMovel).WillOnce([&](auto &, auto novo) { bem = novo.get(); });
    auto novo = std::make_unique<BemMovelGanhoCapital>();
    // The address is taken before the move empties novo. Finding it again in the repository's call
    // shows that the asset itself was handed over, not a copy.
    BemMovelGanhoCapital *dado = novo.get();
    cadastro->IncluirBemMovel(id, std::move(novo));
    EXPECT_EQ(bem, dado);
}

// The dependants' registry drops the dependant's capital-gains part through this registry.
TEST_F(CadastroGanhosCapitalTest, ExclusaoDeDependenteApagaOsBensDaPessoa)
{
    auto dependentes = std::make_shared<teste::RepositorioListaMemoria<FamiliaDependentes>>();
    auto pagamentos = std::make_shared<CadastroPagamentos>(
        std::make_shared<teste::RepositorioListaMemoria<FamiliaPagamentos>>());
    CadastroDependentes cadastroDependentes(dependentes, pagamentos, cadastro);
    auto dependente = std::make_unique<Dependente>("12345678909");
    dependente->SetCPF("11144477735");
    // The repository takes the dependant over and returns a plain pointer to it, which Excluir
    // needs to name the one to remove.
    Dependente *incluido = dependentes->Adicionar(id, std::move(dependente));
    {
        // The removal has to come before the three saves, since a save made earlier could not
        // reflect it. The key expected is the first eight characters of the dependant's CPF,
        // 11144477 from 11144477735, while the id stays that of the declaration.
        InSequence ordem;
        EXPECT_CALL(*repositorio, ExcluirBensDoContribuinte(Declaracao(id), "11144477"));
        EXPECT_CALL(*repositorio, SalvarBensImoveis(Declaracao(id)));
        EXPECT_CALL(*repositorio, SalvarBensMoveis(Declaracao(id)));
        EXPECT_CALL(*repositorio, SalvarParticipacoes(Declaracao(id)));
    }
    cadastroDependentes.Excluir(id, incluido);
    EXPECT_EQ(dependentes->Recuperar(id, OrdemAtual)->Quantidade(), 0);
}

} // namespace
} // namespace zirk
