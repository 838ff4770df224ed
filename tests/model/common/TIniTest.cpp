/*
 * Checks how TIni loads folders and switches from an INI file and writes preferences back to it.
 * Each test puts a file, or none, in a temporary folder, loads it through the fixture and compares
 * the getters. Folder settings hold from the load on, while a preference changed by a setter is
 * seen at once and is also in the file.
 */
#include "model/common/TIni.h"
#include "common/PastaTemporaria.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

class TIniTest : public ::testing::Test
{
protected:
    // Empty content writes no file at all, which is how a test asks for the defaults.
    TIni &Iniciar(const std::string &conteudo)
    {
        if (!conteudo.empty())
            pasta.Escrever(TIni::NomeArquivo, conteudo);
        return TIni::Iniciar(pasta.Caminho().string());
    }

    // GoogleTest builds a new fixture for each test, so one test's file is not seen by another.
    teste::PastaTemporaria pasta;
};

TEST_F(TIniTest, SemArquivoTudoPadrao)
{
    TIni &ini = Iniciar("");
    std::string inicio = pasta.Texto();
    EXPECT_EQ(ini.GetDirAplicacao(), inicio);
    EXPECT_EQ(ini.GetDirDados(), inicio + "Dados/");
    EXPECT_EQ(ini.GetDirTabBases(), inicio + "TabelasBase/");
    EXPECT_EQ(ini.GetNomeArquivo(), inicio + "ZIRK2007.INI");
    EXPECT_FALSE(ini.GetExcecao());
    for (bool valor :
         {ini.GetMostraTelasMensagens(), ini.GetMostraAnimacaoAbertura(), ini.GetMostraAcessibilidade(),
          ini.GetOrdPagamentoItem(), ini.GetOrdBemItem(), ini.GetOrdDividaItem(), ini.GetOrdPorCPF(),
          ini.GetOrdDescendente(), ini.GetPendenciaAberta(), ini.GetEfetuarLog()})
        EXPECT_FALSE(valor);
}

TEST_F(TIniTest, PastasComOuSemSeparadorFinal)
{
    // Backslashes become '/', and a final '/' is added just where it is missing.
    TIni &ini = Iniciar("[DirDados]\r\nDir=D:\\Declaracoes\r\n[DirTabBases]\r\nDir=/opt/tabelas/\r\n"
                        "[DirAplicacao]\r\nDir=\r\n");
    EXPECT_EQ(ini.GetDirDados(), "D:/Declaracoes/");
    EXPECT_EQ(ini.GetDirTabBases(), "/opt/tabelas/");
    EXPECT_EQ(ini.GetDirAplicacao(), pasta.Texto()); // an empty Dir= keeps the default
}

TEST_F(TIniTest, SecoesEChavesSemDistincaoDeCaixa)
{
    TIni &ini = Iniciar("[dirdados]\nDIR = /x/y\n[PREFERENCIAS]\nefetuarlog=1\n");
    EXPECT_EQ(ini.GetDirDados(), "/x/y/");
    EXPECT_TRUE(ini.GetEfetuarLog());
}

TEST_F(TIniTest, LogicosComoInteiros)
{
    struct Caso
    {
        std::string valor;
        bool esperado;
    };
    // The text is read as an integer and anything but zero is true, so "-1" counts as true; "abc"
    // and empty text count as false.
    for (const Caso &caso : std::vector<Caso> {{"abc", false},
                                               {"2", true},
                                               {"1", true},
                                               {"0", false},
                                               {"", false},
                                               {"-1", true},
                                               {" 1 ", true}}) {
        TIni &ini = Iniciar("[Excecao]\r\nStatus=" + caso.valor + "\r\n");
        EXPECT_EQ(ini.GetExcecao(), caso.esperado) << caso.valor;
    }
}

TEST_F(TIniTest, PreferenciaGravadaEhVistaNaHora)
{
    TIni &ini = Iniciar("; coment\xe1rio mantido\r\n[DirDados]\r\nDir=/dados\r\n");
    ini.SetOrdBemItem(true);
    EXPECT_TRUE(ini.GetOrdBemItem());
    ini.SetOrdBemItem(false);
    EXPECT_FALSE(ini.GetOrdBemItem());
    ini.SetOrdPorCPF(true);
    EXPECT_TRUE(ini.GetOrdPorCPF());
    // The bytes on disk are checked: 0xe1 alone is not valid UTF-8, so a wrong conversion would
    // show. The second write to OrdBemItem replaces its line rather than adding another.
    std::string arquivo = pasta.Ler(TIni::NomeArquivo);
    EXPECT_EQ(arquivo.rfind("; coment\xe1rio mantido\r\n", 0), 0u) << "other lines stay, in code page 1252";
    EXPECT_NE(arquivo.find("[Preferencias]\r\nOrdBemItem=0\r\nOrdPorCPF=1\r\n"), std::string::npos)
        << arquivo;
}

TEST_F(TIniTest, PastaMudadaNoArquivoSoValeNaProximaCarga)
{
    TIni &ini = Iniciar("[DirDados]\r\nDir=/antes\r\n");
    pasta.Escrever(TIni::NomeArquivo, "[DirDados]\r\nDir=/depois\r\n");
    EXPECT_EQ(ini.GetDirDados(), "/antes/");
    EXPECT_EQ(TIni::Iniciar(pasta.Caminho().string()).GetDirDados(), "/depois/");
}

TEST_F(TIniTest, GravacaoQueFalhaEhIgnorada)
{
    // The folder does not exist, so the write has nowhere to go. The setter stays silent, and the
    // getter still answers false.
    TIni &ini = TIni::Iniciar((pasta.Caminho() / "nao-existe").string());
    EXPECT_NO_THROW(ini.SetMostraAcessibilidade(true));
    EXPECT_FALSE(ini.GetMostraAcessibilidade());
}

} // namespace
} // namespace zirk
