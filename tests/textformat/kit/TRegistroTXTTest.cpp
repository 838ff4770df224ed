/*
 * Checks a fixed-width text record: its total width, finding fields by name, reading a line into
 * the fields, writing them back as a line, and refusing bad input. Two builders return a new
 * record by value for the tests that use them, so no contents carry over. A layout is an ordered
 * list of field name, type with width, and an optional flag, and the expected lines depend on that
 * order.
 */
#include "textformat/kit/TRegistroTXT.h"

#include "../RegistroDeTeste.h"
#include "common/FalhaEsperada.h"
#include "model/common/Excecoes.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::MensagemDaFalha;
using teste::RegistroDeTeste;

RegistroDeTeste Moldura()
{
    return RegistroDeTeste("16",
                           {{"NR_REG", "C2", true}, {"NR_CPF", "C11", true}, {"NR_CONTROLE", "N10", true}});
}

// The widths add up to 2 + 10 + 7 + 1 + 10 = 30 columns, the length LerLinha demands. The 2
// decimals of N7,2 lie inside its 7 columns. The space that ends "NM_NOME " is part of the name,
// so a lookup without it fails.
RegistroDeTeste Pessoa()
{
    return RegistroDeTeste("DR",
                           {{"NR_REG", "C2", true},
                            {"NM_NOME ", "C10"},
                            {"VR_TOTAL", "N7,2"},
                            {"IN_SIM", "I1"},
                            {"NR_CONTROLE", "N10", true}});
}

TEST(TRegistroTXTTest, CamposLadoALado)
{
    RegistroDeTeste registro = Moldura();
    EXPECT_EQ(registro.TamanhoRegistro(), 23);
    EXPECT_EQ(registro.GetCodigo(), "16");
    EXPECT_FALSE(registro.GetOpcional());
    // Columns of each field, checked through the line a value lands in.
    registro.ObterCampo("nr_cpf").SetConteudo("12345678909");
    registro.ObterCampo("NR_CONTROLE").SetConteudoInteiro(7);
    // NR_REG is not set by the test, yet the line opens with the record code 16. The 7 is padded
    // with zeros to 10 columns.
    EXPECT_EQ(registro.GerarLinha(), "16123456789090000000007");
}

TEST(TRegistroTXTTest, CampoProcuradoPeloNome)
{
    RegistroDeTeste registro = Pessoa();
    EXPECT_EQ(&registro.ObterCampo("vr_total"), &registro.ObterCampo("VR_TOTAL"));
    EXPECT_EQ(registro.ObterCampo("NM_NOME ").GetTamanho(), 10);
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { registro.ObterCampo("NM_NOME"); }),
              "Campo não encontrado: NM_NOME no Registro tipo DR.");

    // Names that differ only in case clash, and the field declared first wins: width 2, not 3.
    RegistroDeTeste repetido("XX", {{"A", "C2"}, {"a", "C3"}});
    EXPECT_EQ(repetido.ObterCampo("A").GetTamanho(), 2);
}

TEST(TRegistroTXTTest, LinhaLidaEGerada)
{
    RegistroDeTeste registro = Pessoa();
    // Text is put in capitals, loses its accent and its trailing blanks; ã fills one column.
    // 0012345 is read as 123.45.
    registro.LerLinha("DRjoão      0012345s0000000042");
    EXPECT_EQ(registro.ObterCampo("NM_NOME ").GetConteudo(), "JOAO");
    EXPECT_DOUBLE_EQ(registro.ObterCampo("VR_TOTAL").GetConteudoDecimal(), 123.45);
    EXPECT_EQ(registro.ObterCampo("IN_SIM").GetConteudo(), "S");
    EXPECT_EQ(registro.GerarLinha(), "DRJOAO      0012345S0000000042");
}

TEST(TRegistroTXTTest, LinhaRecusada)
{
    RegistroDeTeste registro = Pessoa();
    registro.LerLinha("DRANA       0000100N0000000001");
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { registro.LerLinha("DRANA       0000100N000000000"); }),
              "Tamanho da linha (29) diferente do tamanho do registro DR (30).");
    EXPECT_EQ(registro.ObterCampo("NM_NOME ").GetConteudo(), "ANA");

    // The fields before the one that refuses keep what they took.
    EXPECT_EQ(
        MensagemDaFalha<ENumericoNaoPreenchido>([&] { registro.LerLinha("DRBIA               0000000001"); }),
        "Campo VR_TOTAL (numérico) em branco.");
    EXPECT_EQ(registro.ObterCampo("NM_NOME ").GetConteudo(), "BIA");
    EXPECT_EQ(MensagemDaFalha<EInvalido>([&] { registro.LerLinha("DRBIA       0000100X0000000001"); }),
              "Erro na atribuição de \"X\" ao campo IN_SIM");
}

TEST(TRegistroTXTTest, TemConteudoSoForaDosCamposDeControle)
{
    RegistroDeTeste registro = Pessoa();
    registro.LerLinha("DR          0000000 0000000042");
    EXPECT_TRUE(registro.TemConteudo()); // the blank indicator counts
    // With no indicator field, only VR_TOTAL can count: 0 is no content, 0.5 is, and the 99 in the
    // flagged NR_CONTROLE is ignored.
    RegistroDeTeste vazio("DR", {{"NR_REG", "C2", true}, {"VR_TOTAL", "N7,2"}, {"NR_CONTROLE", "N10", true}});
    vazio.ObterCampo("VR_TOTAL").SetConteudoDecimal(0);
    vazio.ObterCampo("NR_CONTROLE").SetConteudoInteiro(99);
    EXPECT_FALSE(vazio.TemConteudo());
    vazio.ObterCampo("VR_TOTAL").SetConteudoDecimal(0.5);
    EXPECT_TRUE(vazio.TemConteudo());
}

} // namespace
} // namespace zirk
