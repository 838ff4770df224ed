/*
 * Pins the fixed-width layouts that the table files are read and written with: each table number
 * must give its name, its column widths and the offsets that follow from them. Column 1 of a
 * layout is the name, so data columns count from 2. Reading and writing a field both take the
 * offsets computed for the layout, so the tests fetch these first and pass the same table number
 * with them. A width that changes would cut existing files at other places.
 */
#include "model/tables/TDefRepositorios.h"

#include "PastaTabelas.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

struct LayoutEsperado
{
    int numero;
    std::string nome;
    std::vector<int> larguras; // columns 2 onwards
};

TEST(TDefRepositoriosTest, LayoutsDasTabelasLidas)
{
    const std::vector<LayoutEsperado> casos {
        {TDefRepositorios::UFs, "UFs", {2, 20}},
        {TDefRepositorios::NaturezaOcupacao, "NaturezaOcupacao", {2, 117}},
        {TDefRepositorios::Representacoes, "Representacoes", {3, 25, 25, 40}},
        {TDefRepositorios::OcupPrincipal1, "OcupPrincipal1", {2, 100}},
        {TDefRepositorios::OcupPrincipal2, "OcupPrincipal2", {2, 3, 140}},
        {TDefRepositorios::Dependencias, "Dependencias", {2, 250}},
        {TDefRepositorios::TipoBens, "TipoBens", {2, 120}},
        {TDefRepositorios::TipoDivida, "TipoDivida", {2, 60}},
        {TDefRepositorios::TipoPagamentos, "TipoPagamentos", {2, 90}},
        {TDefRepositorios::TipoAtividadesRurais, "TipoAtividadesRurais", {2, 140}},
        {TDefRepositorios::CondicoesExploracao, "CondicoesExploracao", {1, 60}},
        {TDefRepositorios::Bancos, "Bancos", {3, 60}},
        {TDefRepositorios::TipoBensAR, "TipoBensAR", {2, 120}},
        {TDefRepositorios::Paises, "Paises", {3, 42}},
        {TDefRepositorios::Municipios, "Municipios", {4, 56}},
        {TDefRepositorios::TipoLogradouros, "TipoLogradouros", {15, 1}},
        {TDefRepositorios::Ceps, "Ceps", {4, 8, 8}},
        {TDefRepositorios::BancosDebito, "BancosDebito", {3, 60}},
    };
    for (const LayoutEsperado &caso : casos) {
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(TDefRepositorios::ObterNomeTabela(caso.numero), caso.nome);
        int campos = static_cast<int>(caso.larguras.size()) + 1;
        ASSERT_EQ(TDefRepositorios::ContarCampos(caso.numero), campos);
        std::vector<int> deslocamentos = TDefRepositorios::CalcularDeslocamentos(caso.numero);
        // Indexed by column number, so it has one slot more than there are columns. UFs has 3
        // columns with the name, hence 4 slots, with 0 for column 2 and 2 for column 3. The
        // assertions stop the test before the loop could index past the end.
        ASSERT_EQ(deslocamentos.size(), static_cast<size_t>(campos) + 1);
        int inicio = 0;
        for (int coluna = 2; coluna <= campos; ++coluna) {
            EXPECT_EQ(TDefRepositorios::ObterTamanhoCampo(caso.numero, coluna), caso.larguras[coluna - 2]);
            EXPECT_EQ(deslocamentos[coluna], inicio) << "column " << coluna;
            inicio += caso.larguras[coluna - 2];
        }
        // One byte more than the columns: for UFs 2 + 20 + 1 = 23.
        EXPECT_EQ(TDefRepositorios::CalcularTamanhoRegistro(caso.numero), inicio + 1);
    }
}

TEST(TDefRepositoriosTest, CamposQueNaoSaoLarguras)
{
    // Asking for the name column, a column past the end or an unknown table raises nothing and
    // gives 0 or empty text.
    EXPECT_EQ(TDefRepositorios::ObterTamanhoCampo(TDefRepositorios::UFs, 1), 0); // the name
    EXPECT_EQ(TDefRepositorios::ObterTamanhoCampo(TDefRepositorios::UFs, 4), 0); // past the last
    // A layout that is not kept has no name and no fields.
    EXPECT_EQ(TDefRepositorios::ObterNomeTabela(0), "");
    EXPECT_EQ(TDefRepositorios::ContarCampos(0), 0);
    EXPECT_EQ(TDefRepositorios::CalcularTamanhoRegistro(0), 1);
}

TEST(TDefRepositoriosTest, LerCampoCortaEmBytesEApara)
{
    const int numero = TDefRepositorios::Representacoes;
    auto deslocamentos = TDefRepositorios::CalcularDeslocamentos(numero);
    int registro = TDefRepositorios::CalcularTamanhoRegistro(numero);
    // "Brasília" in code page 1252: the 'í' is one byte, so the next column starts where the widths say.
    std::string cidade = std::string("Bras\xEDlia") + std::string(17, ' ');
    // The city fills bytes 3 to 27 (8 letters and 17 blanks), so the country starts at 28. The
    // line ends after 38 bytes, inside the country column, and the last column would start at 53.
    std::string linha = "001" + cidade + " Argentina";
    EXPECT_EQ(TDefRepositorios::LerCampo(linha, deslocamentos, 2, registro, numero), "001");
    EXPECT_EQ(TDefRepositorios::LerCampo(linha, deslocamentos, 3, registro, numero), "Bras\xEDlia");
    EXPECT_EQ(TDefRepositorios::LerCampo(linha, deslocamentos, 4, registro, numero), " Argentina");
    EXPECT_EQ(TDefRepositorios::LerCampo(linha, deslocamentos, 5, registro, numero), ""); // line too short
}

TEST(TDefRepositoriosTest, GravarCampoPreencheOuCorta)
{
    const int numero = TDefRepositorios::UFs;
    auto deslocamentos = TDefRepositorios::CalcularDeslocamentos(numero);
    std::string linha(23, ' ');
    // The field is not written in place; the changed line is the return value.
    linha = TDefRepositorios::GravarCampo(linha, deslocamentos, "S", 2, numero);
    linha = TDefRepositorios::GravarCampo(linha, deslocamentos, "Um nome longo demais para a coluna", 3,
                                          numero);
    // S is padded to 2 bytes, the name is cut to its first 20, and the closing blank is left
    // untouched.
    EXPECT_EQ(linha, "S Um nome longo demais ");
    // Column 3 starts at byte 2, so a line that is too short is first filled with two blanks.
    EXPECT_EQ(TDefRepositorios::GravarCampo("", deslocamentos, "Acre", 3, numero), "  Acre                ");
}

class TDefRepositoriosArquivoTest : public teste::PastaTabelasTest
{
};

TEST_F(TDefRepositoriosArquivoTest, NomeDoArquivoNaPastaDeTabelas)
{
    EXPECT_EQ(TDefRepositorios::ObterNomeArquivo(pasta.Texto(), TDefRepositorios::UFs),
              pasta.Texto() + "UFs.txt");
    EXPECT_EQ(TDefRepositorios::ObterNomeArquivo(pasta.Texto(), TDefRepositorios::OcupPrincipal2),
              pasta.Texto() + "OcupPrincipal2.txt");
}

} // namespace
} // namespace zirk
