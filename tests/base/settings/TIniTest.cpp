#include "base/settings/TIni.h"
#include "base/messages/ArgumentoMensagem.h"
#include "base/runtime/Exception.h"
#include "base/settings/ArquivoIni.h"
#include "common/ArquivosNaoComuns.h"
#include "common/FalhaEsperada.h"
#include "common/PastaTemporaria.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

namespace zirk {
namespace {

class TIniTest : public ::testing::Test
{
protected:
    TIni Iniciar(const std::string &conteudo)
    {
        if (!conteudo.empty())
            pasta.Escrever(TIni::NomeArquivo, conteudo);
        return TIni(pasta.Caminho().string());
    }

    teste::PastaTemporaria pasta;
};

TEST_F(TIniTest, SemArquivoTudoPadrao)
{
    TIni ini = Iniciar("");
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
    TIni ini = Iniciar("[DirDados]\r\nDir=D:\\Declaracoes\r\n[DirTabBases]\r\nDir=/opt/tabelas/\r\n"
                       "[DirAplicacao]\r\nDir=\r\n");
    EXPECT_EQ(ini.GetDirDados(), "D:/Declaracoes/");
    EXPECT_EQ(ini.GetDirTabBases(), "/opt/tabelas/");
    EXPECT_EQ(ini.GetDirAplicacao(), pasta.Texto()); // an empty Dir= keeps the default
}

TEST_F(TIniTest, SecoesEChavesSemDistincaoDeCaixa)
{
    TIni ini = Iniciar("[dirdados]\nDIR = /x/y\n[PREFERENCIAS]\nefetuarlog=1\n");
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
    for (const Caso &caso : std::vector<Caso> {{"abc", false},
                                               {"2", true},
                                               {"1", true},
                                               {"0", false},
                                               {"", false},
                                               {"-1", true},
                                               {" 1 ", true}}) {
        TIni ini = Iniciar("[Excecao]\r\nStatus=" + caso.valor + "\r\n");
        EXPECT_EQ(ini.GetExcecao(), caso.esperado) << caso.valor;
    }
}

TEST_F(TIniTest, PreferenciaGravadaEhVistaNaHora)
{
    TIni ini = Iniciar("; coment\xe1rio mantido\r\n[DirDados]\r\nDir=/dados\r\n");
    ini.SetOrdBemItem(true);
    EXPECT_TRUE(ini.GetOrdBemItem());
    ini.SetOrdBemItem(false);
    EXPECT_FALSE(ini.GetOrdBemItem());
    ini.SetOrdPorCPF(true);
    EXPECT_TRUE(ini.GetOrdPorCPF());
    std::string arquivo = pasta.Ler(TIni::NomeArquivo);
    EXPECT_EQ(arquivo.rfind("; coment\xe1rio mantido\r\n", 0), 0u) << "other lines stay, in code page 1252";
    EXPECT_NE(arquivo.find("[Preferencias]\r\nOrdBemItem=0\r\nOrdPorCPF=1\r\n"), std::string::npos)
        << arquivo;
}

TEST_F(TIniTest, PastaMudadaNoArquivoSoValeNaProximaCarga)
{
    TIni ini = Iniciar("[DirDados]\r\nDir=/antes\r\n");
    pasta.Escrever(TIni::NomeArquivo, "[DirDados]\r\nDir=/depois\r\n");
    EXPECT_EQ(ini.GetDirDados(), "/antes/");
    EXPECT_EQ(TIni(pasta.Caminho().string()).GetDirDados(), "/depois/");
}

// A preference that cannot be written is told, with the file and the cause, never lost in silence.
TEST_F(TIniTest, GravacaoQueFalhaDizOArquivo)
{
    TIni ini((pasta.Caminho() / "nao-existe").string());
    EXPECT_EQ(teste::MensagemDaFalha<Exception>([&] { ini.SetMostraAcessibilidade(true); }),
              "Erro gravando o arquivo de configuração " + pasta.Texto()
                  + "nao-existe/ZIRK2007.INI (a pasta não existe)");
    EXPECT_FALSE(ini.GetMostraAcessibilidade());
}

// A FIFO, a socket or a device in the settings file's place is no settings file: the settings are made
// at once with their defaults and say why (for the window to tell), a preference written is refused
// naming the file, and it stays.
TEST_F(TIniTest, ArquivoNaoComumNoLugarDoArquivo)
{
    const std::string caminho = (pasta / TIni::NomeArquivo).string();
    for (const teste::NaoComum tipo : teste::NaoComuns) {
        SCOPED_TRACE(teste::Nome(tipo));
        std::filesystem::remove(caminho);
        if (!teste::Plantar(caminho, tipo))
            continue;
        const teste::Resposta resposta = teste::EmOutroProcesso([&] {
            TIni ini(pasta.Texto());
            return ini.GetDirDados() + " "
                + teste::MensagemDaFalha<Exception>([&] { ini.SetMostraAcessibilidade(true); }) + " | "
                + ini.AvisoDeLeitura();
        });
        ASSERT_TRUE(resposta.respondeu) << "the settings hung on it";
        EXPECT_LT(resposta.tempo, std::chrono::seconds(1));
        EXPECT_EQ(
            resposta.texto,
            pasta.Texto() + "Dados/ Erro gravando o arquivo de configuração " + caminho
                + " (não é um arquivo comum) | "
                + FormatadorMensagem::Formatar(TIni::AvisoRecusado, {caminho, " (não é um arquivo comum)"}));
        EXPECT_TRUE(teste::Continua(caminho, tipo));
    }
}

// A settings file far larger than one ever is (a sparse file that claims 64 GiB) is not read: the
// settings are made at once with their defaults and say why, a preference written is refused naming
// the file and why, and the file stays. A file that is read says nothing.
TEST_F(TIniTest, ArquivoGrandeDemaisNaoELido)
{
    const std::string caminho = (pasta / TIni::NomeArquivo).string();
    pasta.Escrever(TIni::NomeArquivo, "[Preferencias]\r\nMostraAcessibilidade=1\r\n");
    std::filesystem::resize_file(caminho, 64ull << 30);
    const teste::Resposta resposta = teste::EmOutroProcesso([&] {
        TIni ini(pasta.Texto());
        return std::to_string(ini.GetMostraAcessibilidade()) + " "
            + teste::MensagemDaFalha<Exception>([&] { ini.SetMostraAcessibilidade(true); }) + " | "
            + ini.AvisoDeLeitura();
    });
    ASSERT_TRUE(resposta.respondeu) << "the settings hung on it";
    const std::string motivo = " (é grande demais para um arquivo desse tipo)";
    EXPECT_EQ(resposta.texto,
              "0 Erro gravando o arquivo de configuração " + caminho + motivo + " | "
                  + FormatadorMensagem::Formatar(TIni::AvisoRecusado, {caminho, motivo}));
    EXPECT_EQ(std::filesystem::file_size(caminho), 64ull << 30);
    std::filesystem::resize_file(caminho, 0);
    EXPECT_EQ(TIni(pasta.Texto()).AvisoDeLeitura(), "");
}

// The opens of the file watched by `inotify` since last asked.
int Aberturas(int inotify)
{
    int aberturas = 0;
    alignas(inotify_event) char eventos[4096];
    for (ssize_t lidos; (lidos = ::read(inotify, eventos, sizeof eventos)) > 0;)
        for (char *evento = eventos; evento < eventos + lidos;
             evento += sizeof(inotify_event) + reinterpret_cast<inotify_event *>(evento)->len)
            aberturas += (reinterpret_cast<inotify_event *>(evento)->mask & IN_OPEN) != 0;
    return aberturas;
}

// A settings file at its bound (1 MiB of short lines, the program's keys at its end): the settings are
// made from one read of it, a preference asked reads it once, and each takes a moment, however many
// lines stand before the keys.
TEST_F(TIniTest, ArquivoNoLimiteLidoUmaVez)
{
    const std::string caminho = (pasta / TIni::NomeArquivo).string();
    std::string conteudo = "[Outra]\r\n";
    while (conteudo.size() < ArquivoIni::TamanhoMaximo - 200)
        conteudo += "k=v\r\n";
    conteudo += "[DirDados]\r\nDir=/dados\r\n[Preferencias]\r\nMostraAcessibilidade=1\r\n";
    ASSERT_LE(conteudo.size(), ArquivoIni::TamanhoMaximo);
    pasta.Escrever(TIni::NomeArquivo, conteudo);
    const teste::Resposta resposta = teste::EmOutroProcesso(
        [&] {
            const int inotify = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
            // Each open followed by its close: events that come one after another alike are told once.
            ::inotify_add_watch(inotify, caminho.c_str(), IN_OPEN | IN_CLOSE_NOWRITE);
            const TIni ini(pasta.Texto());
            const int aoFazer = Aberturas(inotify);
            const bool acessibilidade = ini.GetMostraAcessibilidade();
            const int aoPerguntar = Aberturas(inotify);
            return std::to_string(aoFazer) + " " + std::to_string(aoPerguntar) + " " + ini.GetDirDados() + " "
                + std::to_string(acessibilidade);
        },
        std::chrono::seconds(4));
    ASSERT_TRUE(resposta.respondeu) << "the settings took longer than 4 s";
    EXPECT_EQ(resposta.texto, "1 1 /dados/ 1");
}

// The settings write on the disk they carry, and their copies on the same one: a full disk is told.
TEST_F(TIniTest, GravaNoDiscoQueLeva)
{
    const TIni ini(pasta.Texto(),
                   GravacaoSegura([](const std::string &, GravacaoSegura::Etapa) { return true; }));
    TIni copia = ini;
    EXPECT_EQ(teste::MensagemDaFalha<Exception>([&] { copia.SetMostraAcessibilidade(true); }),
              "Erro gravando o arquivo de configuração " + pasta.Texto() + "ZIRK2007.INI (disco cheio)");
    EXPECT_FALSE(std::filesystem::exists(pasta / TIni::NomeArquivo));
}

// The set-up script writes the file in UTF-8: an accented folder reads as it was written, and a
// preference written back keeps the file in UTF-8; a file in code page 1252 stays in it.
TEST_F(TIniTest, ArquivoEmUtf8OuEm1252)
{
    TIni utf8 = Iniciar("[DirDados]\r\nDir=/home/joão/Dados/\r\n");
    EXPECT_EQ(utf8.GetDirDados(), "/home/joão/Dados/");
    utf8.SetOrdBemItem(true);
    EXPECT_EQ(pasta.Ler(TIni::NomeArquivo),
              "[DirDados]\r\nDir=/home/joão/Dados/\r\n[Preferencias]\r\nOrdBemItem=1\r\n");

    TIni cp1252 = Iniciar("[DirDados]\r\nDir=/home/jo\xE3o/Dados/\r\n");
    EXPECT_EQ(cp1252.GetDirDados(), "/home/joão/Dados/");
    cp1252.SetOrdBemItem(true);
    EXPECT_EQ(pasta.Ler(TIni::NomeArquivo),
              "[DirDados]\r\nDir=/home/jo\xE3o/Dados/\r\n[Preferencias]\r\nOrdBemItem=1\r\n");
}

// A NUL would cut a folder short where the system reads it: such a value keeps the default.
TEST_F(TIniTest, PastaComNulFicaNoPadrao)
{
    TIni ini = Iniciar(std::string("[DirDados]\r\nDir=/tmp/a\0/etc\r\n", 29));
    EXPECT_EQ(ini.GetDirDados(), pasta.Texto() + "Dados/");
}

} // namespace
} // namespace zirk
