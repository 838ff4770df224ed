#include "printing/kit/Colunas.h"

#include <gtest/gtest.h>

namespace zirk::relatorio {
namespace {

std::string TextoDe(const Celula &celula)
{
    return celula.Texto(0, nullptr);
}

// Heads of two lines: the second line sets each continuation under its own head, and leaves an empty
// cell in the usual type under every other head, so that it is as tall as a usual line; the rule
// goes under the second line only. Heads in a type of their own keep to their line; the others wrap.
TEST(ColunasTest, CabecasDeDuasLinhasFicamSobAsSuasColunas)
{
    const Colunas colunas({{"NOME", "Nome", 40, false, true, false, 7},
                           {"REND. RECEBIDOS", "Rend", 15, true, false, false, 7, "DE PES. JURÍDICA"},
                           {"TOTAL", "Total", 0, true}});
    const Banda linhas = colunas.CabecasEmLinhas();
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_FALSE(linhas[0].GetReguaAbaixo());
    EXPECT_TRUE(linhas[1].GetReguaAbaixo());

    const std::vector<Celula> &cabecas = linhas[0].Celulas();
    const std::vector<Celula> &continuacoes = linhas[1].Celulas();
    ASSERT_EQ(cabecas.size(), 3u);
    ASSERT_EQ(continuacoes.size(), 3u);
    EXPECT_EQ(TextoDe(cabecas[1]), "REND. RECEBIDOS");
    EXPECT_EQ(TextoDe(continuacoes[1]), "DE PES. JURÍDICA");
    for (std::size_t i = 0; i < cabecas.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(continuacoes[i].GetPosicao(), cabecas[i].GetPosicao());
        EXPECT_EQ(continuacoes[i].GetLargura(), cabecas[i].GetLargura());
    }
    EXPECT_EQ(cabecas[1].GetPosicao(), 40);
    EXPECT_EQ(cabecas[0].GetTamanho(), 7);
    EXPECT_EQ(continuacoes[1].GetTamanho(), 7);
    EXPECT_FALSE(cabecas[0].GetQuebra());
    EXPECT_EQ(TextoDe(continuacoes[0]), "");
    EXPECT_EQ(continuacoes[0].GetTamanho(), Celula::TamanhoPadrao);
    EXPECT_EQ(cabecas[2].GetTamanho(), Celula::TamanhoPadrao);
    EXPECT_TRUE(cabecas[2].GetQuebra());
}

TEST(ColunasTest, CabecasDeUmaLinhaSaoAsDeSempre)
{
    const Colunas colunas({{"CÓDIGO", "Codigo", 10}, {"VALOR", "Valor", 0, true}});
    const Banda linhas = colunas.CabecasEmLinhas();
    ASSERT_EQ(linhas.size(), 1u);
    EXPECT_TRUE(linhas[0].GetReguaAbaixo());
    ASSERT_EQ(linhas[0].Celulas().size(), 2u);
    EXPECT_EQ(TextoDe(linhas[0].Celulas()[0]), "CÓDIGO");
    EXPECT_EQ(TextoDe(linhas[0].Celulas()[1]), "VALOR");
}

} // namespace
} // namespace zirk::relatorio
