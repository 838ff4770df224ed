/*
 * Checks the rows of profits and dividends: how the payer's CNPJ is stored, what each check
 * raises, and how a row's issues reach the right sheet. A row's checks throw either an error or a
 * warning, and its validation reports the same findings as issues in a list. The registry
 * validates the rows of its list in order and gives each its position. An in-memory repository
 * supplies the rows.
 */
#include "common/model/RepositorioListasMemoria.h"
#include "model/declaration/CadastroRendLucrosDividendos.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

constexpr const char *Isentos = "Rendimentos Isentos e Não-tributáveis";
constexpr const char *DoTitular = "Demais Rendimentos e Imposto Pago do Titular";
constexpr const char *DosDependentes = "Demais Rendimentos e Imposto Pago dos Dependentes";
const std::string CnpjInvalido = "Lucros e Dividendos: CNPJ da fonte pagadora em branco ou inválido";
const std::string NomeAusente = "Lucros e Dividendos: Nome da fonte pagadora ausente";
const std::string FaltaValor = "Lucros e Dividendos: Falta valor no campo Lucros e dividendos recebidos";

// An issue as (error?, sheet, message); the field and the row are checked on the way.
struct Item
{
    bool erro;
    std::string ficha, mensagem;
    bool operator==(const Item &) const = default;
};

std::ostream &operator<<(std::ostream &os, const Item &i)
{
    return os << (i.erro ? "erro" : "aviso") << " [" << i.ficha << "] " << i.mensagem;
}

// Checks the field and the row number that all issues of a call must share, and returns the rest
// for comparison with the expected list.
std::vector<Item> Itens(const ListaPendencias &lista, int item)
{
    std::vector<Item> r;
    for (const auto &p : lista) {
        EXPECT_EQ(p.Campo, "Botão Lucros e Dividendos");
        EXPECT_EQ(p.Item, item);
        r.push_back({p.Erro, p.Ficha, p.Mensagem});
    }
    return r;
}

std::unique_ptr<RendLucrosDividendos> Linha(const std::string &tipo, const std::string &cnpj,
                                            const std::string &nome, double valor)
{
    auto linha = std::make_unique<RendLucrosDividendos>();
    linha->SetTipo(tipo);
    linha->SetCNPJ(cnpj);
    linha->SetNome(nome);
    linha->SetValor(valor);
    return linha;
}

TEST(RendLucrosDividendos, CnpjGuardadoSemMascara)
{
    RendLucrosDividendos linha;
    EXPECT_EQ(linha.GetChave(), 0);
    EXPECT_EQ(linha.GetTipo(), "");
    linha.SetCNPJ("11.222.333/0001-81");
    EXPECT_EQ(linha.GetCNPJ(), "11222333000181");
    // Unfilled places of the mask are dropped along with the punctuation, so a half-typed number
    // keeps only its five digits.
    linha.SetCNPJ("11.222.___/____-__");
    EXPECT_EQ(linha.GetCNPJ(), "11222");
    linha.SetNome(" Empresa ");
    EXPECT_EQ(linha.GetNome(), " Empresa ") << "the other setters keep the value as typed";
}

TEST(RendLucrosDividendos, ChecagensLevantamErroOuAviso)
{
    RendLucrosDividendos linha;
    EXPECT_NO_THROW(linha.ValidarCNPJ("11222333000181"));
    // In turn: empty, a wrong last check digit (0 where the valid number has 1), 13 digits instead
    // of 14, and all zeros. Each must give the same message.
    for (const char *cnpj : {"", "11222333000180", "1122233300018", "00000000000000"}) {
        try {
            linha.ValidarCNPJ(cnpj);
            // Reached only if the check did not throw; without this line an accepted number would
            // pass the test unnoticed.
            ADD_FAILURE() << cnpj << " accepted";
        } catch (const EErroZirk &e) {
            EXPECT_EQ(e.what(), CnpjInvalido) << cnpj;
        }
    }
    // A name made only of blanks counts as missing. It raises a warning, while a bad CNPJ raises
    // an error, and the issues below keep that difference in their flag.
    EXPECT_THROW(linha.ValidarNome(" \t "), EAvisoZirk);
    EXPECT_NO_THROW(linha.ValidarNome("Empresa"));
}

TEST(RendLucrosDividendos, PendenciasPorModeloEBeneficiario)
{
    struct Caso
    {
        const char *nome;
        std::unique_ptr<RendLucrosDividendos> linha;
        bool isento;
        std::vector<Item> esperado;
    };
    // A plain array, because each case owns its row through a unique pointer and a vector's
    // initializer list would have to copy it. With the flag true the issues go to the exempt sheet
    // whoever the beneficiary is. With it false they go to the holder's sheet for exactly
    // "Titular" and to the dependents' for any other type, even empty. Only a zero amount counts
    // as missing: -5 raises nothing.
    Caso casos[] = {
        {"linha nova, completa",
         Linha("", "", "", 0),
         true,
         {{true, Isentos, CnpjInvalido}, {false, Isentos, NomeAusente}, {true, Isentos, FaltaValor}}},
        {"linha nova, simplificada: dependentes",
         Linha("", "", "", 0),
         false,
         {{true, DosDependentes, CnpjInvalido},
          {false, DosDependentes, NomeAusente},
          {true, DosDependentes, FaltaValor}}},
        {"titular, simplificada",
         Linha("Titular", "11222333000181", "", 10),
         false,
         {{false, DoTitular, NomeAusente}}},
        {"dependente, simplificada",
         Linha("Dependente", "11222333000180", "Empresa", 10),
         false,
         {{true, DosDependentes, CnpjInvalido}}},
        {"titular, completa",
         Linha("Titular", "11222333000181", "   ", 10),
         true,
         {{false, Isentos, NomeAusente}}},
        {"tipo só igual a Titular",
         Linha("titular", "11222333000181", "Empresa", 0),
         false,
         {{true, DosDependentes, FaltaValor}}},
        {"valor negativo", Linha("Titular", "11222333000181", "Empresa", -5), true, {}},
        {"em ordem", Linha("Titular", "11.222.333/0001-81", "Empresa", 0.01), false, {}},
    };
    for (const Caso &caso : casos) {
        ListaPendencias lista;
        // The 3 is just a row number that must come back unchanged in every issue.
        caso.linha->Validar(lista, 3, caso.isento);
        EXPECT_EQ(Itens(lista, 3), caso.esperado) << caso.nome;
    }
}

using Repositorio = teste::RepositorioListasMemoria<FamiliaRendLucrosDividendos, std::string>;

class CadastroRendLucrosDividendosTest : public ::testing::Test
{
protected:
    std::shared_ptr<Repositorio> repositorio = std::make_shared<Repositorio>();
    CadastroRendLucrosDividendos cadastro {repositorio};
    IdDeclaracao id {"A"};
};

TEST_F(CadastroRendLucrosDividendosTest, ValidarNumeraAsLinhasDaLista)
{
    ListaPendencias lista;
    // A list without rows raises no issue.
    cadastro.Validar(id, lista, true);
    EXPECT_TRUE(lista.empty());

    // This first row is correct and raises nothing but still takes number 1, so the issues below
    // carry 2 and 3. The incomplete row in the other list must not appear.
    repositorio->Adicionar(id, "RendLucrosDividendos", Linha("Titular", "11222333000181", "Empresa", 1));
    repositorio->Adicionar(id, "RendLucrosDividendos", Linha("Dependente", "11222333000181", "Empresa", 0));
    repositorio->Adicionar(id, "RendLucrosDividendos", Linha("Titular", "11222333000181", "", 1));
    repositorio->Adicionar(id, "OutraLista", Linha("", "", "", 0));
    cadastro.Validar(id, lista, false);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].Item, 2);
    EXPECT_EQ(lista[0].Ficha, DosDependentes);
    EXPECT_EQ(lista[0].Mensagem, FaltaValor);
    EXPECT_EQ(lista[1].Item, 3);
    EXPECT_EQ(lista[1].Ficha, DoTitular);
    EXPECT_EQ(lista[1].Mensagem, NomeAusente);
}

TEST_F(CadastroRendLucrosDividendosTest, BuscarPorChave)
{
    auto primeira = Linha("Titular", "", "a", 1);
    primeira->SetChave(2);
    // The repository takes ownership of the row and returns a plain pointer to it, which
    // identifies the row in the lookup. The second row has the same key, so finding this one
    // proves that the first in the list wins.
    RendLucrosDividendos *achada = repositorio->Adicionar(id, "RendLucrosDividendos", std::move(primeira));
    auto repetida = Linha("Titular", "", "b", 1);
    repetida->SetChave(2);
    repositorio->Adicionar(id, "RendLucrosDividendos", std::move(repetida));
    EXPECT_EQ(cadastro.BuscarPorChave(id, "RendLucrosDividendos", 2), achada);
    EXPECT_EQ(cadastro.BuscarPorChave(id, "RendLucrosDividendos", 3), nullptr);
}

} // namespace
} // namespace zirk
