/*
 * Checks the exchange variation items, the collections that hold them and the registry that stands
 * between callers and the repository. The item tests build objects directly and look at initial
 * values, ownership of parts and sums. The collection tests go through Vendas and Itens, which
 * build short numbered lists. The registry tests put RepositorioGravador behind
 * CadastroVariacaoCambial, so that each call leaves a trace that can be compared with what was
 * asked. The destruction counter is shared by the whole file, so a test that reads it has to clear
 * it first.
 */
#include "model/common/Excecoes.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/foreigncurrency/ColecaoVariacaoCambial.h"

#include <gtest/gtest.h>

#include <map>

namespace zirk {
namespace {

// A new item must be usable before anything is set: the date is the DataVazia constant, the
// amounts are exactly 0 and the parts are null pointers. Callers therefore have to test a part
// before following it.
TEST(VariacaoCambial, ItemNovoTemDataVaziaValoresZeradosESemPartes)
{
    VariacaoCambialReais item;
    EXPECT_EQ(item.GetDataUltimaParcela(), DataVazia);
    EXPECT_EQ(item.GetNumeroItem(), 0);
    EXPECT_EQ(item.GetCPFContribuinte(), "");
    for (double valor :
         {item.GetAquisicao(), item.GetAlienacao(), item.GetGanhoCapital1(), item.GetGanhoCapital3(),
          item.GetCompensacaoMP252(), item.GetReducaoAjuste(), item.GetGanhoCapital6()})
        EXPECT_EQ(valor, 0);
    EXPECT_FALSE(item.GetIndUltimaParcela());
    EXPECT_FALSE(item.GetIndFichaAjuste());
    EXPECT_EQ(item.GetColecaoPrazoVCReal(), nullptr);
    EXPECT_EQ(item.GetIdentificacaoVC(), nullptr);

    // The same holds for the parts and the other kinds of item. Each line builds a temporary that
    // lives until the end of its own statement, so no state passes from one line to the next.
    EXPECT_EQ(IdentificacaoVC().GetDataAquisicao(), DataVazia);
    EXPECT_EQ(IdentificacaoVC().GetDataAlienacao(), DataVazia);
    EXPECT_EQ(PrazoVCEstrangeira().GetDataRecebimentoParcela(), DataVazia);
    EXPECT_EQ(CustoAlienacaoEspecie().GetDataAlienacao(), DataVazia);
    EXPECT_EQ(ImpostoConsolidadoMistoVC().GetData(), DataVazia);
    EXPECT_EQ(VariacaoCambialMista().GetApuracaoReal(), nullptr);
    EXPECT_EQ(Especie().GetColecaoCAE(), nullptr);
}

// Counts the destructions of each part, to show that an item frees every part once.
std::map<std::string, int> destruidos;

// Derives from the real part type so that an item owns it through its usual unique_ptr. The
// override on the destructor compiles only if the destructor of Base is virtual, which is also
// what makes deletion through a Base pointer reach this count.
template<class Base> struct Contado : Base
{
    explicit Contado(std::string nome)
        : m_nome(std::move(nome))
    {
    }
    // The first destruction creates the entry at 0 and raises it to 1, so a part that was never
    // destroyed is missing from the map instead of standing there with 0.
    ~Contado() override { ++destruidos[m_nome]; }
    std::string m_nome;
};

TEST(VariacaoCambial, MistaDestruidaLiberaCadaParteUmaVez)
{
    destruidos.clear();
    {
        // The inner block sets the moment of destruction: mista dies at its closing brace, before
        // the counts are compared. The local pointers are empty by then, since their parts were
        // moved into it.
        auto real = std::make_unique<Contado<ApuracaoVCReal>>("real");
        std::vector<std::unique_ptr<PrazoVC>> prazosReais;
        // Two parts share one name on purpose, so the expected count for it is 2. A collection
        // that freed just its first element would show 1.
        prazosReais.push_back(std::make_unique<Contado<PrazoVC>>("prazo real"));
        prazosReais.push_back(std::make_unique<Contado<PrazoVC>>("prazo real"));
        real->SetColecaoPrazoVCReal(std::make_unique<ColecaoPrazoVCReal>(std::move(prazosReais)));

        auto estrangeira = std::make_unique<Contado<ApuracaoVCEstrangeira>>("estrangeira");
        std::vector<std::unique_ptr<PrazoVCEstrangeira>> prazosEstrangeiros;
        prazosEstrangeiros.push_back(std::make_unique<Contado<PrazoVCEstrangeira>>("prazo estrangeiro"));
        estrangeira->SetColecaoPrazoVCE(
            std::make_unique<ColecaoPrazoVCEstrangeira>(std::move(prazosEstrangeiros)));

        // The taxes and the identification are plain parts without a counter. They take part in
        // the destruction but do not appear in the expected map.
        std::vector<std::unique_ptr<ImpostoConsolidadoMistoVC>> impostos;
        impostos.push_back(std::make_unique<ImpostoConsolidadoMistoVC>());

        VariacaoCambialMista mista;
        mista.SetApuracaoReal(std::move(real));
        mista.SetApuracaoEstrangeira(std::move(estrangeira));
        mista.SetIdentificacaoVC(std::make_unique<IdentificacaoVC>());
        mista.SetColecaoICM(std::make_unique<ColecaoImpostoConsolidadoMistoVC>(std::move(impostos)));
        EXPECT_EQ(mista.GetColecaoICM()->Quantidade(), 1);
        // Handing parts over must move ownership and destroy nothing. Without this check, an early
        // destruction inside a setter could pass for the one expected at the end of the block.
        EXPECT_TRUE(destruidos.empty());
    }
    // Comparing the whole map catches a leaked part as a missing entry, a part freed twice as a
    // higher count and an unforeseen part as an extra entry.
    EXPECT_EQ(destruidos,
              (std::map<std::string, int> {
                  {"real", 1}, {"prazo real", 2}, {"estrangeira", 1}, {"prazo estrangeiro", 1}}));
}

TEST(VariacaoCambial, SetterDeParteLiberaAAnterior)
{
    destruidos.clear();
    std::vector<std::unique_ptr<PrazoVC>> prazos;
    prazos.push_back(std::make_unique<Contado<PrazoVC>>("prazo"));
    VariacaoCambialReais reais;
    reais.SetColecaoPrazoVCReal(std::make_unique<ColecaoPrazoVCReal>(std::move(prazos)));
    // Replacing the collection must free the old one at once, while reais is still alive. The new
    // one is empty, so the count of 1 can only come from the replaced collection.
    reais.SetColecaoPrazoVCReal(std::make_unique<ColecaoPrazoVCReal>());
    EXPECT_EQ(destruidos["prazo"], 1);
    EXPECT_EQ(reais.GetColecaoPrazoVCReal()->Quantidade(), 0);
}

// Builds a collection of sales numbered as given and in that order. The collection takes over the
// vector and owns the sales, so pointers taken from it are good only while it lives.
std::unique_ptr<ColecaoCustoAlienacaoEspecie> Vendas(std::initializer_list<int> numeros)
{
    std::vector<std::unique_ptr<CustoAlienacaoEspecie>> vendas;
    for (int numero : numeros) {
        vendas.push_back(std::make_unique<CustoAlienacaoEspecie>());
        vendas.back()->SetNumeroItem(numero);
    }
    return std::make_unique<ColecaoCustoAlienacaoEspecie>(std::move(vendas));
}

TEST(ColecaoPartesVC, PercorreNaOrdemEComparaPorIdentidade)
{
    auto vendas = Vendas({7, 8, 9});
    CustoAlienacaoEspecie *primeira = vendas->Primeiro(), *ultima = vendas->Ultimo();
    // An ASSERT, because the lines below index position 1 of the list and must not run on a
    // shorter one.
    ASSERT_EQ(vendas->Quantidade(), 3);
    EXPECT_EQ(primeira->GetNumeroItem(), 7);
    EXPECT_EQ(ultima->GetNumeroItem(), 9);
    // Neighbours are compared as pointers, which shows that the collection hands out its own
    // objects and not equal copies. Past either end the answer is null, not an exception.
    EXPECT_EQ(vendas->Proximo(primeira), vendas->GetLista()[1]);
    EXPECT_EQ(vendas->Anterior(ultima), vendas->GetLista()[1]);
    EXPECT_EQ(vendas->Proximo(ultima), nullptr);
    EXPECT_EQ(vendas->Anterior(primeira), nullptr);
    EXPECT_TRUE(vendas->TemProximo(primeira));
    EXPECT_FALSE(vendas->TemProximo(ultima));
    EXPECT_TRUE(vendas->TemAnterior(ultima));
    EXPECT_FALSE(vendas->TemAnterior(primeira));

    // Carries the number of the first sale but is another object. A search by number would take it
    // for the first and return sale 8 from Proximo; a search by address finds nothing. Anterior
    // would give null either way, so Proximo and TemProximo are the calls that tell the two apart.
    CustoAlienacaoEspecie igualDeFora;
    igualDeFora.SetNumeroItem(7);
    EXPECT_EQ(vendas->Proximo(&igualDeFora), nullptr);
    EXPECT_EQ(vendas->Anterior(&igualDeFora), nullptr);
    EXPECT_FALSE(vendas->TemProximo(&igualDeFora));
    EXPECT_FALSE(vendas->TemAnterior(&igualDeFora));

    auto vazia = Vendas({});
    EXPECT_EQ(vazia->Quantidade(), 0);
    // Asking an empty collection for an end throws, unlike a step past the end of a filled one.
    // Check Quantidade before calling Primeiro or Ultimo on a list that may be empty.
    EXPECT_THROW(vazia->Primeiro(), EListError);
    EXPECT_THROW(vazia->Ultimo(), EListError);
}

// The collection the repository hands out, over items of the given numbers.
std::shared_ptr<ColecaoVariacaoCambial> Itens(std::initializer_list<int> numeros)
{
    auto lista = std::make_shared<ListaPossuidora<VariacaoCambial>>();
    for (int numero : numeros) {
        // Especie serves as the concrete item for every list here, since these tests use nothing
        // but the number and the address.
        auto item = std::make_unique<Especie>();
        item->SetNumeroItem(numero);
        lista->Adicionar(std::move(item));
    }
    return std::make_shared<ColecaoVariacaoCambial>(Visao(lista));
}

// The number 3 occurs at positions 0 and 2, and the search must stop at the first. Comparing with
// GetItem by address proves which of the two was found; the number alone could not.
TEST(ColecaoVariacaoCambial, BuscarPorNumeroItem)
{
    auto itens = Itens({3, 5, 3});
    struct Caso
    {
        int numero;
        int posicao; // -1: none
    } casos[] = {{3, 0}, {5, 1}, {4, -1}, {0, -1}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.numero);
        VariacaoCambial *achado = itens->BuscarPorNumeroItem(caso.numero);
        EXPECT_EQ(achado, caso.posicao < 0 ? nullptr : itens->GetItem(caso.posicao));
    }
    // An absent number gives null only when the list has items. On an empty list the same search
    // throws, so callers have two outcomes to handle.
    EXPECT_THROW(Itens({})->BuscarPorNumeroItem(3), EListError);
}

TEST(ColecaoVariacaoCambial, VizinhosEItensDeOutroIterador)
{
    auto itens = Itens({1, 2});
    auto outros = Itens({1});
    EXPECT_EQ(itens->Proximo(itens->Ultimo()), nullptr);
    EXPECT_EQ(itens->Anterior(itens->Primeiro()), nullptr);
    EXPECT_EQ(itens->Proximo(itens->Primeiro()), itens->Ultimo());
    EXPECT_EQ(itens->GetIndice(itens->Ultimo()), 1);
    // The first item of outros also has number 1, like the first of itens, yet its index is -1:
    // the position is looked up by identity.
    EXPECT_EQ(itens->GetIndice(outros->Primeiro()), -1);
    EXPECT_THROW(Itens({})->Primeiro(), EListError);

    // The items live as long as the iterator: the repository keeps none.
    std::weak_ptr<ColecaoVariacaoCambial> vigia = outros;
    // Drops the one shared_ptr the test holds. The weak_ptr expires only if nobody else kept the
    // collection, so an item pointer must not be used after its iterator is released.
    outros.reset();
    EXPECT_TRUE(vigia.expired());
}

TEST(VariacaoCambial, ContribuintePelosOitoPrimeirosCaracteresDoCPF)
{
    // The second argument must be exactly eight characters long and equal the start of the CPF.
    // "1114447" and "111444777" are both true prefixes of 11144477735 but have seven and nine
    // characters, so they are refused. Two equal texts of seven characters fail as well, and so do
    // two empty ones. The CPF itself may have any length from eight up, as the nine characters of
    // the second row show.
    struct Caso
    {
        const char *cpf;
        const char *oitoPrimeiros;
        bool deles;
    } casos[] = {
        {"11144477735", "11144477", true},
        {"111444778", "11144477", true},
        {"52998224725", "11144477", false},
        {"11144477735", "1114447", false},
        {"11144477735", "111444777", false},
        {"11144477735", "", false},
        {"", "", false},
        {"1114447", "1114447", false},
        {"11144477735", "11144477 ", false},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(VariacaoCambial::EhDoContribuinte(caso.cpf, caso.oitoPrimeiros), caso.deles)
            << caso.cpf << " / " << caso.oitoPrimeiros;
}

// The second addition changes just the exempt amount, so 100 + 50.5 gives 150.5 while the other
// four amounts double. The item carries another CPF, which must not replace the one in the total.
TEST(TransportesVariacaoCambial, SomarAcumulaOsCincoValoresEMantemOCPF)
{
    TransportesVariacaoCambial total;
    total.SetCPFContribuinte("11144477735");
    TransportesVariacaoCambial item;
    item.SetIsentoBens(100);
    item.SetImpostoBens(15.25);
    item.SetExclusivoBens(0.1);
    item.SetImpostoEspecie(0.2);
    item.SetExclusivoEspecie(3);
    item.SetCPFContribuinte("52998224725");
    total.Somar(item);
    item.SetIsentoBens(50.5);
    total.Somar(item);
    // EXPECT_DOUBLE_EQ allows for rounding in the last binary digits, which sums of values such as
    // 0.1 and 0.2 need.
    EXPECT_DOUBLE_EQ(total.GetIsentoBens(), 150.5);
    EXPECT_DOUBLE_EQ(total.GetImpostoBens(), 30.5);
    EXPECT_DOUBLE_EQ(total.GetExclusivoBens(), 0.2);
    EXPECT_DOUBLE_EQ(total.GetImpostoEspecie(), 0.4);
    EXPECT_DOUBLE_EQ(total.GetExclusivoEspecie(), 6);
    EXPECT_EQ(total.GetCPFContribuinte(), "11144477735");
}

// Records what the registry asks of its repository.
class RepositorioGravador : public IRepositorioVariacaoCambial
{
public:
    std::vector<std::string> chamadas;
    // Kept apart from the call texts, because the section is what distinguishes the four kinds of
    // item in the registry.
    std::vector<TipoVariacaoCambial> tipos;
    // Only the address is kept, with no ownership. It shows that the registry passed on the
    // caller's own object, and it is good for comparison while that object lives.
    const VariacaoCambial *incluido = nullptr;
    const TransportesVariacaoCambial *transporteIncluido = nullptr;

    std::shared_ptr<IIteratorVariacaoCambial> Recuperar(const IdDeclaracao &id,
                                                        TipoVariacaoCambial tipo) override
    {
        Registrar("Recuperar", id);
        tipos.push_back(tipo);
        // The item is numbered with the value of the requested section, so a test can tell from
        // the result alone which section was read.
        return Itens({static_cast<int>(tipo)});
    }
    bool PossuiVariacoes(const IdDeclaracao &id) override
    {
        Registrar("PossuiVariacoes", id);
        // The two questions get opposite answers, true here and false for a single taxpayer, so a
        // registry that mixed them up would fail.
        return true;
    }
    bool PossuiVariacoesDoContribuinte(const IdDeclaracao &id, const std::string &cpf) override
    {
        Registrar("PossuiVariacoesDoContribuinte " + cpf, id);
        return false;
    }
    void Incluir(const IdDeclaracao &id, TipoVariacaoCambial tipo, const VariacaoCambial &item) override
    {
        Registrar("Incluir", id);
        tipos.push_back(tipo);
        incluido = &item;
    }
    std::vector<TransportesVariacaoCambial> RecuperarItensTransporte(const IdDeclaracao &id) override
    {
        Registrar("RecuperarItensTransporte", id);
        // Two items here and an exempt amount of 7 in the total below are arbitrary, but differ
        // from what an empty result would give, so they prove that the answer came from this
        // repository.
        return std::vector<TransportesVariacaoCambial>(2);
    }
    TransportesVariacaoCambial RecuperarTransportes(const IdDeclaracao &id) override
    {
        Registrar("RecuperarTransportes", id);
        TransportesVariacaoCambial total;
        total.SetIsentoBens(7);
        return total;
    }
    void IncluirTransporte(const IdDeclaracao &id, const TransportesVariacaoCambial &transporte) override
    {
        Registrar("IncluirTransporte", id);
        transporteIncluido = &transporte;
    }
    void Salvar(const IdDeclaracao &id) override { Registrar("Salvar", id); }
    void LimparRepositorio(const IdDeclaracao &id) override { Registrar("LimparRepositorio", id); }
    void ExcluirVariacoesDoContribuinte(const IdDeclaracao &id, const std::string &cpf) override
    {
        Registrar("ExcluirVariacoesDoContribuinte " + cpf, id);
    }

private:
    // Joins the call, its CPF if there is one and the declaration, as in "Salvar A". A wrong
    // declaration thus shows up in the same comparison as a wrong call.
    void Registrar(const std::string &chamada, const IdDeclaracao &id)
    {
        chamadas.push_back(chamada + " " + id.GetIDDeclaracao());
    }
};

class CadastroVariacaoCambialTest : public ::testing::Test
{
protected:
    // Declared before cadastro, because members are initialized in order of declaration and the
    // registry is built from this pointer. The test keeps its own share to read the records.
    std::shared_ptr<RepositorioGravador> repositorio = std::make_shared<RepositorioGravador>();
    CadastroVariacaoCambial cadastro {repositorio};
    IdDeclaracao id {"A"};
};

TEST_F(CadastroVariacaoCambialTest, CadaTipoRecuperaEIncluiNaSuaSecao)
{
    using T = TipoVariacaoCambial;
    // Expects 0 because the number of the item is the value of TipoVariacaoCambial::Reais.
    EXPECT_EQ(cadastro.RecuperarVariacoesCambiaisReais(id)->Primeiro()->GetNumeroItem(), 0);
    cadastro.RecuperarVariacoesCambiaisMoedaEstrangeira(id);
    cadastro.RecuperarVariacoesCambiaisMistas(id);
    cadastro.RecuperarVariacoesCambiaisEspecie(id);
    EXPECT_EQ(repositorio->tipos, (std::vector<T> {T::Reais, T::MoedaEstrangeira, T::Mista, T::Especie}));

    // Empties the record of the reads, so that the same list of four sections can be expected
    // again from the inclusions alone.
    repositorio->tipos.clear();
    VariacaoCambialReais reais;
    VariacaoCambialMEstrangeira estrangeira;
    VariacaoCambialMista mista;
    Especie especie;
    cadastro.IncluirVariacaoCambialReais(id, reais);
    EXPECT_EQ(repositorio->incluido, &reais);
    cadastro.IncluirVariacaoCambialMoedaEstrangeira(id, estrangeira);
    EXPECT_EQ(repositorio->incluido, &estrangeira);
    cadastro.IncluirVariacaoCambialMista(id, mista);
    EXPECT_EQ(repositorio->incluido, &mista);
    cadastro.IncluirVariacaoCambialEspecie(id, especie);
    EXPECT_EQ(repositorio->incluido, &especie);
    EXPECT_EQ(repositorio->tipos, (std::vector<T> {T::Reais, T::MoedaEstrangeira, T::Mista, T::Especie}));
}

TEST_F(CadastroVariacaoCambialTest, DemaisOperacoesRepassamSemAcrescentarNada)
{
    EXPECT_TRUE(cadastro.PossuiVariacoesCambiais(id));
    EXPECT_FALSE(cadastro.PossuiVariacoesCambiaisDoContribuinte(id, "11144477"));
    cadastro.ExcluirVariacoesCambiaisDoContribuinte(id, "52998224");
    cadastro.LimparVariacaoCambial(id);
    cadastro.SalvarVariacaoCambial(id);
    EXPECT_EQ(cadastro.RecuperarTransportesVariacaoCambial(id).GetIsentoBens(), 7);
    EXPECT_EQ(cadastro.RecuperarItensTransporteVariacaoCambial(id).size(), 2u);
    TransportesVariacaoCambial transporte;
    cadastro.IncluirTransporteVariacaoCambial(id, transporte);
    EXPECT_EQ(repositorio->transporteIncluido, &transporte);
    // The whole sequence is compared, so each registry operation must make exactly one repository
    // call. In particular, clearing, excluding and including do not save by themselves: "Salvar A"
    // appears once, for the explicit call.
    EXPECT_EQ(repositorio->chamadas,
              (std::vector<std::string> {"PossuiVariacoes A", "PossuiVariacoesDoContribuinte 11144477 A",
                                         "ExcluirVariacoesDoContribuinte 52998224 A", "LimparRepositorio A",
                                         "Salvar A", "RecuperarTransportes A", "RecuperarItensTransporte A",
                                         "IncluirTransporte A"}));
}

} // namespace
} // namespace zirk
