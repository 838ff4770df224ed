/*
 * Checks a source of named fields that answers text by record index and field name, matching names
 * in either case. Each test builds a source, registers fields as functions of the record index and
 * reads them back through Valor. A name that was not registered and an index outside the list both
 * give an empty string, not an error.
 */
#include "printing/kit/CamposPorNome.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace zirk::relatorio {
namespace {

TEST(CamposPorNome, CampoPorNomeSemDistinguirMaiusculas)
{
    int quantidade = 2;
    CamposPorNome fonte([&quantidade] { return quantidade; });
    fonte.Campo("nomeFonte", [](int registro) { return "fonte " + std::to_string(registro); });

    EXPECT_EQ(fonte.Valor(0, "nomeFonte"), "fonte 0");
    EXPECT_EQ(fonte.Valor(1, "NOMEFONTE"), "fonte 1");
    EXPECT_EQ(fonte.Valor(1, "NomeFonte"), "fonte 1");
    EXPECT_EQ(fonte.Valor(0, "Constante"), "") << "um campo que não existe responde vazio";
}

TEST(CamposPorNome, ForaDaListaOuListaVaziaRespondeVazioSemPerguntarAoCampo)
{
    int quantidade = 1;
    int chamadas = 0;
    CamposPorNome fonte([&quantidade] { return quantidade; });
    // The count of calls shows that a refused index never reaches the field's function, not just
    // that its result is dropped.
    fonte.Campo("Valor", [&chamadas](int) {
        ++chamadas;
        return std::string("1,00");
    });

    EXPECT_EQ(fonte.Valor(1, "Valor"), "");
    EXPECT_EQ(fonte.Valor(-1, "Valor"), "");
    quantidade = 0;
    EXPECT_EQ(fonte.Quantidade(), 0);
    EXPECT_EQ(fonte.Valor(0, "Valor"), "");
    EXPECT_EQ(chamadas, 0);
    // The count is asked for again at each query, so index 2 becomes the last valid one.
    quantidade = 3;
    EXPECT_EQ(fonte.Valor(2, "Valor"), "1,00");
}

TEST(CamposPorNome, FonteDeUmRegistroParaLinhasFixas)
{
    // Without a count function the source has one record, so index 0 is the one to ask for.
    CamposPorNome valores;
    valores.Campo("Total", [](int) { return std::string("1.234,56"); });
    EXPECT_EQ(valores.Quantidade(), 1);
    EXPECT_EQ(valores.Valor(0, "TOTAL"), "1.234,56");
}

// Names that sort apart only once folded to upper case ('_' falls between the upper and the lower
// letters, digits before both) are each found under any spelling of their case.
TEST(CamposPorNome, NomesParecidosAchadosEmQualquerCaixa)
{
    const std::vector<std::string> nomes {"a_b", "AB", "Ab1", "ab_", "A", "a0", "Z", "z_", "_a", "NomeFonte"};
    CamposPorNome fonte;
    for (const std::string &nome : nomes)
        fonte.Campo(nome, [nome](int) { return nome; });
    for (const std::string &nome : nomes) {
        std::string maiusculas = nome;
        std::string minusculas = nome;
        for (char &c : maiusculas)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        for (char &c : minusculas)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(fonte.Valor(0, maiusculas), nome);
        EXPECT_EQ(fonte.Valor(0, minusculas), nome);
    }
    // A prefix of "a_b" must not match it.
    EXPECT_EQ(fonte.Valor(0, "a_"), "");
}

} // namespace
} // namespace zirk::relatorio
