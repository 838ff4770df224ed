/*
 * Checks the text log written by TClasseStr::GravarLog against real files in a temporary folder.
 * Iniciar writes an ini that turns the log on or off and loads it; the tests then log through that
 * configuration and read ZIRK.TXT back as raw bytes, which exposes line ends, encoding and size.
 */
#include "base/settings/TIni.h"
#include "common/PastaTemporaria.h"
#include "model/common/TClasseStr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>

namespace zirk {
namespace {

class GravarLogTest : public ::testing::Test
{
protected:
    void Iniciar(bool efetuarLog)
    {
        pasta.Escrever(TIni::NomeArquivo,
                       std::string("[Preferencias]\r\nEfetuarLog=") + (efetuarLog ? "1" : "0"));
        configuracao = TIni(pasta.Caminho().string());
    }
    // Lines are split at the line feed alone, so each keeps its carriage return and an empty line
    // reads as "\r".
    std::vector<std::string> Linhas() const
    {
        std::vector<std::string> linhas;
        std::istringstream entrada(pasta.Ler("ZIRK.TXT"));
        for (std::string linha; std::getline(entrada, linha);)
            linhas.push_back(linha);
        return linhas;
    }

    teste::PastaTemporaria pasta;
    TIni configuracao;
    const std::regex dataHora {R"(^\d\d/\d\d/\d{4} \d\d:\d\d:\d\d, )"};
};

TEST_F(GravarLogTest, DesligadoNaoEscreve)
{
    Iniciar(false);
    TClasseStr::GravarLog(configuracao, "nada");
    EXPECT_FALSE(std::filesystem::exists(pasta / "ZIRK.TXT"));
}

TEST_F(GravarLogTest, PrimeiraEntradaCriaOArquivo)
{
    Iniciar(true);
    TClasseStr::GravarLog(configuracao, "EXCEÇÃO ---> falhou");
    TClasseStr::GravarLog(configuracao, "");
    auto linhas = Linhas();
    // The creation notice and the blank line after it make two lines, the message a third; the
    // empty message adds a bare line end without date.
    ASSERT_EQ(linhas.size(), 4u);
    EXPECT_TRUE(std::regex_search(linhas[0], dataHora));
    EXPECT_NE(linhas[0].find(", Arquivo de log CRIADO\r"), std::string::npos);
    EXPECT_EQ(linhas[1], "\r");
    EXPECT_TRUE(std::regex_search(linhas[2], dataHora));
    EXPECT_NE(linhas[2].find(", EXCE\xC7\xC3O ---> falhou\r"), std::string::npos) << "code page 1252 on disk";
    EXPECT_EQ(linhas[3], "\r");
}

TEST_F(GravarLogTest, RecomecaPassandoDeUmMilhaoDeBytes)
{
    Iniciar(true);
    pasta.Escrever("ZIRK.TXT", std::string(1000000, 'x'));
    TClasseStr::GravarLog(configuracao, "ainda cabe");
    // A file of exactly 1000000 bytes is still appended to. The 33 bytes are 21 of date, time and
    // separator, 10 of text and 2 of line end; the next call finds 1000033 and starts over.
    EXPECT_EQ(std::filesystem::file_size(pasta / "ZIRK.TXT"), 1000000u + 33u);
    TClasseStr::GravarLog(configuracao, "recomeça");
    auto linhas = Linhas();
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_NE(linhas[0].find(", Arquivo de log ZERADO\r"), std::string::npos);
    EXPECT_EQ(linhas[1], "\r");
    // The literal is cut after \xE7 because the following "a" is a hexadecimal digit and would be
    // read as part of the escape.
    EXPECT_NE(linhas[2].find(", recome\xE7"
                             "a\r"),
              std::string::npos);
}

TEST_F(GravarLogTest, FalhaNaoLevantaExcecao)
{
    // The log is on but its folder does not exist: failing to write must not disturb the caller.
    pasta.Escrever(TIni::NomeArquivo,
                   "[Preferencias]\r\nEfetuarLog=1\r\n[DirAplicacao]\r\nDir=/nao/existe\r\n");
    EXPECT_NO_THROW(TClasseStr::GravarLog(TIni(pasta.Caminho().string()), "x"));
}

} // namespace
} // namespace zirk
