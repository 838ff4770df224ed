/*
 * Loads the tables in the source tree's data/tables folder through the registry and checks that
 * they hold what other code relies on. Each one must load and have rows, and the listed codes must
 * be found. Two further tests check how rows depend on each other: occupation groups with their
 * children, and a municipality with the header above it. Editing the shipped files can break a
 * test here without any change in code.
 */
#include "PastaTabelas.h"
#include "model/tables/ElementoTabelaComposite.h"

#include <gtest/gtest.h>

#include <functional>

namespace zirk {
namespace {

// Every table the program ships, read through the registry (which refuses a bad trailer).
class TabelasDistribuidasTest : public teste::PastaTabelasTest
{
protected:
    TabelasDistribuidasTest() { ApontarTabelas(ZIRK_SOURCE_DIR "/data/tables/"); }
};

TEST_F(TabelasDistribuidasTest, TodasCarregamComOsCodigosQueOProgramaUsa)
{
    CadastroTabelas &cadastro = Cadastro();
    struct Caso
    {
        const char *tabela;
        std::function<IteratorTabela()> obter;
        std::vector<std::string> codigos; // the codes the program gives a meaning of its own
    };
    // An empty list of codes means that the table just has to load and have rows.
    const std::vector<Caso> casos {
        {"UFs", [&] { return cadastro.ObterUFs(); }, {"SP", "DF"}},
        {"NaturezaOcupacao",
         [&] { return cadastro.ObterNaturezaOcupacao(); },
         {"12", "13", "61", "62", "71", "72", "81"}},
        {"Dependencias",
         [&] { return cadastro.ObterDependencias(); },
         {"11", "21", "22", "24", "25", "31", "41"}},
        {"TipoPagamentos",
         [&] { return cadastro.ObterTipoPagamentos(); },
         {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15", "16",
          "17", "18"}},
        {"TipoBens", [&] { return cadastro.ObterTipoBens(); }, {"61", "62"}},
        {"TipoAtividadesRurais",
         [&] { return cadastro.ObterTipoAtividadesRurais(); },
         {"10", "11", "12", "13", "14", "15", "99"}},
        {"CondicoesExploracao", [&] { return cadastro.ObterCondicoesExploracao(); }, {"1", "2", "3"}},
        {"Paises", [&] { return cadastro.ObterPaises(); }, {"105"}},
        {"Municipios", [&] { return cadastro.ObterMunicipios(); }, {"7107", "9701"}},
        {"TipoBensAR", [&] { return cadastro.ObterTipoBensAR(); }, {}},
        {"TipoDivida", [&] { return cadastro.ObterTipoDivida(); }, {}},
        {"Bancos", [&] { return cadastro.ObterBancos(); }, {"001", "104", "237", "341"}},
        {"BancosDebito", [&] { return cadastro.ObterBancosDebito(); }, {"001", "104"}},
        {"TipoLogradouros", [&] { return cadastro.ObterTipoLogradouros(); }, {"RUA", "AVENIDA"}},
        {"OcupPrincipal1", [&] { return cadastro.ObterOcupacaoPrincipal(); }, {}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.tabela);
        // ASSERT ends the whole test at the first table that fails to load, since the calls after
        // it would throw outside any check.
        ASSERT_NO_THROW(caso.obter());
        EXPECT_GT(caso.obter()->Quantidade(), 0);
        // A new iterator for each code, so that the search starts at the first row.
        for (const std::string &codigo : caso.codigos)
            EXPECT_NO_THROW(cadastro.VerificarCodigo(codigo, *caso.obter())) << codigo;
    }
    EXPECT_GT(cadastro.ObterRepresentacoes()->Quantidade(), 0);
    EXPECT_GT(cadastro.ObterCeps()->Quantidade(), 0);
}

TEST_F(TabelasDistribuidasTest, OcupacoesTemFilhos)
{
    CadastroTabelas &cadastro = Cadastro();
    IteratorTabela grupos = cadastro.ObterOcupacaoPrincipal();
    int filhos = 0;
    while (grupos->TemProximo())
        filhos += static_cast<ElementoTabelaComposite *>(grupos->Proximo())->GetFilhos()->Quantidade();
    // The sum counts only rows whose group exists, so an orphan lowers it. The number has to
    // follow the shipped file when rows are added or removed.
    EXPECT_EQ(filhos, 122); // every second-level row has its group
}

// The municipalities of a UF are the run of rows after the header whose description is the UF.
TEST_F(TabelasDistribuidasTest, SaoPauloNaSequenciaDeSP)
{
    IteratorTabela municipios = Cadastro().ObterMunicipios();
    std::string uf;
    std::string ufDeSaoPaulo;
    while (municipios->TemProximo()) {
        ElementoTabela *linha = municipios->Proximo();
        // An empty code marks a header, which changes the current UF for the rows below it. With
        // the rows sorted by code this link would be lost.
        if (linha->GetCodigo().empty())
            uf = linha->GetDescricao();
        else if (linha->GetCodigo() == "7107") {
            EXPECT_EQ(linha->GetDescricao(), "São Paulo");
            ufDeSaoPaulo = uf;
        }
    }
    // Also fails when 7107 never turns up, as the text is then still empty.
    EXPECT_EQ(ufDeSaoPaulo, "SP");
}

} // namespace
} // namespace zirk
