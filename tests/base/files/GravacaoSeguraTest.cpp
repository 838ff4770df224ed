#include "base/files/GravacaoSegura.h"

#include "base/files/LeituraArquivo.h"
#include "common/PastaTemporaria.h"
#include "common/base/DiscoSimulado.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zirk {
namespace {

namespace fs = std::filesystem;

class GravacaoSeguraTest : public ::testing::Test
{
protected:
    std::string Caminho(const std::string &nome) const { return (pasta / nome).string(); }
    static mode_t Modo(const std::string &caminho)
    {
        struct stat info
        {
        };
        ::stat(caminho.c_str(), &info);
        return info.st_mode & 07777;
    }

    // The names in the folder, sorted.
    std::set<std::string> Nomes() const
    {
        std::set<std::string> nomes;
        for (const auto &item : fs::directory_iterator(pasta.Caminho()))
            nomes.insert(item.path().filename().string());
        return nomes;
    }
    // A check that accepts only the file holding `lido`.
    static GravacaoSegura::Preparado::Conferencia Aceita(const std::string &lido)
    {
        return [lido](int retirado) {
            std::string bytes;
            return retirado >= 0 && LeituraArquivo::LerAberto(retirado, bytes) && bytes == lido;
        };
    }

    // A write of "deste programa" staged over DEC.xml as it was read ("lido aqui"), and another program
    // that then puts its own file ("do outro programa") in its place.
    GravacaoSegura::Preparado PreparadoComOutroNoLugar()
    {
        pasta.Escrever("DEC.xml", "lido aqui");
        GravacaoSegura::Preparado novo = disco.Preparar(Caminho("DEC.xml"), "deste programa");
        pasta.Escrever("outro", "do outro programa");
        fs::rename(pasta / "outro", pasta / "DEC.xml");
        return novo;
    }

    teste::PastaTemporaria pasta;
    teste::DiscoSimulado simulado;
    GravacaoSegura disco = simulado.Disco();
};

// Saving through a link writes its target and keeps the link; a file keeps its permissions.
TEST_F(GravacaoSeguraTest, LinkEPermissoesFicam)
{
    pasta.Escrever("alvo.xml", "antigo");
    fs::create_symlink("alvo.xml", pasta / "link.xml");
    ASSERT_TRUE(disco.GravarArquivo(Caminho("link.xml"), "novo"));
    EXPECT_TRUE(fs::is_symlink(pasta / "link.xml"));
    EXPECT_EQ(pasta.Ler("alvo.xml"), "novo");

    ::chmod(Caminho("alvo.xml").c_str(), 0440);
    ASSERT_TRUE(disco.GravarArquivo(Caminho("alvo.xml"), "outro"));
    EXPECT_EQ(Modo(Caminho("alvo.xml")), 0440u);
    EXPECT_EQ(pasta.Ler("alvo.xml"), "outro");
}

// A link in the file's place is followed as its rule says: always (a file the user placed), only to a
// file of its own folder (a folder the user chose), or never (the data folder). A refused write leaves
// the link and the file it names as they were, for a single file and for a set.
TEST_F(GravacaoSeguraTest, LigacaoSeguidaConformeARegra)
{
    using Ligacao = GravacaoSegura::Ligacao;
    teste::PastaTemporaria fora;
    struct Caso
    {
        Ligacao regra;
        bool naPasta; // the link names a file of its own folder
        bool gravado;
    };
    for (const Caso caso : {Caso {Ligacao::Seguir, false, true}, Caso {Ligacao::NaPasta, true, true},
                            Caso {Ligacao::NaPasta, false, false}, Caso {Ligacao::Recusar, true, false},
                            Caso {Ligacao::Recusar, false, false}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(caso.regra)) + (caso.naPasta ? " na pasta" : " fora"));
        const fs::path alvo = caso.naPasta ? pasta / "alvo.txt" : fora / "alvo.txt";
        fs::remove(pasta / "link.txt");
        fs::create_symlink(alvo, pasta / "link.txt");
        for (bool conjunto : {false, true}) {
            std::ofstream(alvo) << "antigo";
            std::string falhou;
            const bool gravou = conjunto
                ? disco.GravarConjunto({{Caminho("link.txt"), "novo"}}, falhou, caso.regra)
                : disco.GravarArquivo(Caminho("link.txt"), "novo", caso.regra);
            EXPECT_EQ(gravou, caso.gravado);
            EXPECT_TRUE(fs::is_symlink(pasta / "link.txt"));
            std::ifstream lido(alvo);
            std::string conteudo;
            std::getline(lido, conteudo);
            EXPECT_EQ(conteudo, caso.gravado ? "novo" : "antigo");
            if (!caso.gravado) {
                EXPECT_EQ(errno, ELOOP);
            }
        }
    }
    EXPECT_EQ(GravacaoSegura::Motivo(ELOOP), "é uma ligação simbólica, que não foi seguida nem alterada");
}

// A declaration's folder made a link to another folder is never written into: the write is refused and
// the other folder keeps its file; the file-only rule still follows the folders above the file, as a
// data folder reached through a link needs.
TEST_F(GravacaoSeguraTest, PastaQueEhLigacaoRecusadaComAPasta)
{
    using Ligacao = GravacaoSegura::Ligacao;
    teste::PastaTemporaria fora;
    fora.Escrever("DEC.xml", "antigo");
    fs::create_directory_symlink(fora.Caminho(), pasta / "chave");
    const std::string arquivo = Caminho("chave/DEC.xml");
    std::string falhou;
    EXPECT_FALSE(disco.GravarArquivo(arquivo, "novo", Ligacao::RecusarComAPasta));
    EXPECT_EQ(errno, ELOOP);
    EXPECT_FALSE(disco.GravarConjunto({{arquivo, "novo"}}, falhou, Ligacao::RecusarComAPasta));
    EXPECT_EQ(errno, ELOOP);
    EXPECT_FALSE(GravacaoSegura::LigacaoPermitida(arquivo, Ligacao::RecusarComAPasta));
    EXPECT_EQ(fora.Ler("DEC.xml"), "antigo");
    EXPECT_EQ(std::distance(fs::directory_iterator(fora.Caminho()), fs::directory_iterator()), 1);

    EXPECT_TRUE(disco.GravarArquivo(arquivo, "novo", Ligacao::Recusar));
    EXPECT_EQ(fora.Ler("DEC.xml"), "novo");
}

// A file that is never written through a link is written in the folder opened when its content was
// staged: a folder renamed and replaced by a link before the content takes its place leaves the link's
// target untouched.
TEST_F(GravacaoSeguraTest, EscritaFicaNaPastaAberta)
{
    teste::PastaTemporaria fora;
    fora.Escrever("DEC.xml", "de fora");
    fs::create_directory(pasta / "chave");
    pasta.Escrever("chave/DEC.xml", "antigo");
    GravacaoSegura::Preparado novo
        = disco.Preparar(Caminho("chave/DEC.xml"), "novo", GravacaoSegura::Ligacao::RecusarComAPasta);
    ASSERT_TRUE(novo);
    fs::rename(pasta / "chave", pasta / "movida");
    fs::create_directory_symlink(fora.Caminho(), pasta / "chave");
    ASSERT_TRUE(novo.Confirmar());
    EXPECT_EQ(fora.Ler("DEC.xml"), "de fora");
    EXPECT_EQ(pasta.Ler("movida/DEC.xml"), "novo");
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta / "movida"), fs::directory_iterator()), 1);
}

// A set whose second file cannot be written or renamed leaves every old file; a folder in a file's
// place is never replaced.
// A file written from pieces holds them in order, also past the count one system call takes and
// with empty pieces among them.
TEST_F(GravacaoSeguraTest, PartesGravadasEmOrdem)
{
    std::vector<std::string> pedacos;
    std::string esperado;
    for (int i = 0; i < 3000; ++i) {
        pedacos.push_back(i % 7 == 0 ? std::string() : std::to_string(i) + std::string(i % 13, 'x'));
        esperado += pedacos.back();
    }
    const GravacaoSegura::Partes partes(pedacos.begin(), pedacos.end());
    GravacaoSegura::Preparado novo = disco.Preparar(Caminho("partes.txt"), partes);
    ASSERT_TRUE(novo);
    ASSERT_TRUE(novo.Confirmar());
    EXPECT_EQ(pasta.Ler("partes.txt"), esperado);
}

TEST_F(GravacaoSeguraTest, ConjuntoInteiroOuNada)
{
    pasta.Escrever("a", "a0");
    pasta.Escrever("b", "b0");
    const GravacaoSegura::Arquivos novos {{Caminho("a"), "a1"}, {Caminho("b"), "b1"}, {Caminho("c"), "c1"}};
    for (GravacaoSegura::Etapa etapa : {GravacaoSegura::Etapa::Escrita, GravacaoSegura::Etapa::Renomeacao}) {
        for (const char *recusado : {"b", "c"}) {
            simulado.Simular([&](const std::string &caminho, GravacaoSegura::Etapa qual) {
                return qual == etapa && caminho == Caminho(recusado);
            });
            std::string falhou;
            EXPECT_FALSE(disco.GravarConjunto(novos, falhou));
            EXPECT_EQ(falhou, Caminho(recusado));
            EXPECT_EQ(pasta.Ler("a"), "a0");
            EXPECT_EQ(pasta.Ler("b"), "b0");
            EXPECT_FALSE(fs::exists(pasta / "c"));
            EXPECT_EQ(std::distance(fs::directory_iterator(pasta.Caminho()), fs::directory_iterator()), 2)
                << "no temporary file left behind";
        }
    }
    simulado.Simular(nullptr);
    std::string falhou;
    ASSERT_TRUE(disco.GravarConjunto(novos, falhou));
    EXPECT_EQ(pasta.Ler("a") + pasta.Ler("b") + pasta.Ler("c"), "a1b1c1");

    fs::create_directory(pasta / "pasta");
    EXPECT_FALSE(disco.GravarArquivo(Caminho("pasta"), "x"));
    EXPECT_TRUE(fs::is_directory(pasta / "pasta"));
}

// Without hard links the old files are kept by a copy until the whole set is in place: a set whose
// last file cannot be put in place gives every old file back.
TEST_F(GravacaoSeguraTest, ConjuntoSemLigacaoGuardaOsAntigos)
{
    pasta.Escrever("a", "a0");
    pasta.Escrever("b", "b0");
    const GravacaoSegura::Arquivos novos {{Caminho("a"), "a1"}, {Caminho("b"), "b1"}};
    bool renomeacaoFalha = true;
    simulado.Simular([&](const std::string &caminho, GravacaoSegura::Etapa etapa) {
        return etapa == GravacaoSegura::Etapa::Ligacao
            || (renomeacaoFalha && etapa == GravacaoSegura::Etapa::Renomeacao && caminho == Caminho("b"));
    });
    std::string falhou;
    EXPECT_FALSE(disco.GravarConjunto(novos, falhou));
    EXPECT_EQ(falhou, Caminho("b"));
    EXPECT_EQ(pasta.Ler("a") + pasta.Ler("b"), "a0b0");
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.Caminho()), fs::directory_iterator()), 2)
        << "no temporary file left behind";

    renomeacaoFalha = false;
    ASSERT_TRUE(disco.GravarConjunto(novos, falhou));
    EXPECT_EQ(pasta.Ler("a") + pasta.Ler("b"), "a1b1");
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.Caminho()), fs::directory_iterator()), 2);
}

// Each disk is a value of its own: a failing one and its copies fail, a real one made beside them
// writes, and a staged file is put in place on the disk it was staged on, even once that is gone.
TEST_F(GravacaoSeguraTest, CadaDiscoFalhaPorSi)
{
    const GravacaoSegura cheio([](const std::string &, GravacaoSegura::Etapa) { return true; });
    const GravacaoSegura copia = cheio;
    EXPECT_FALSE(copia.GravarArquivo(Caminho("a"), "x"));
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_FALSE(fs::exists(pasta / "a"));
    ASSERT_TRUE(GravacaoSegura().GravarArquivo(Caminho("a"), "y"));
    EXPECT_EQ(pasta.Ler("a"), "y");

    GravacaoSegura::Preparado preparado
        = GravacaoSegura([](const std::string &, GravacaoSegura::Etapa etapa) {
              return etapa == GravacaoSegura::Etapa::Renomeacao;
          }).Preparar(Caminho("a"), "z");
    ASSERT_TRUE(preparado);
    EXPECT_FALSE(preparado.Confirmar());
    EXPECT_EQ(errno, EROFS);
    EXPECT_EQ(pasta.Ler("a"), "y");
}

// A medium that keeps no permissions (FAT through FUSE) refuses to set them: every kind of save still
// puts its content in place, a new file, a replaced one, a set and a copy made without hard links.
TEST_F(GravacaoSeguraTest, MeioSemPermissoesAindaGrava)
{
    simulado.Simular([](const std::string &, GravacaoSegura::Etapa etapa) {
        return etapa == GravacaoSegura::Etapa::Permissoes || etapa == GravacaoSegura::Etapa::Ligacao;
    });
    pasta.Escrever("antigo.xml", "antigo");
    EXPECT_TRUE(disco.GravarArquivo(Caminho("novo.xml"), "novo"));
    EXPECT_TRUE(disco.GravarArquivo(Caminho("antigo.xml"), "trocado"));
    std::string falhou;
    EXPECT_TRUE(
        disco.GravarConjunto({{Caminho("antigo.xml"), "do conjunto"}, {Caminho("b.xml"), "b"}}, falhou))
        << falhou;
    EXPECT_TRUE(disco.GuardarCopia(Caminho("antigo.xml"), Caminho("copia.xml")));
    EXPECT_EQ(pasta.Ler("novo.xml"), "novo");
    EXPECT_EQ(pasta.Ler("antigo.xml"), "do conjunto");
    EXPECT_EQ(pasta.Ler("b.xml"), "b");
    EXPECT_EQ(pasta.Ler("copia.xml"), "do conjunto");
}

// A file where a folder should be is named as such, not as a missing folder.
TEST_F(GravacaoSeguraTest, ArquivoNoLugarDaPastaEDitoComoTal)
{
    pasta.Escrever("Dados", "");
    EXPECT_FALSE(disco.GravarArquivo(Caminho("Dados/declaracoes.xml"), "x"));
    EXPECT_EQ(GravacaoSegura::Causa(Caminho("Dados/declaracoes.xml"), errno),
              " (" + Caminho("Dados/declaracoes.xml") + ": há um arquivo no lugar de uma pasta)");
    EXPECT_FALSE(disco.GravarArquivo(Caminho("nada/declaracoes.xml"), "x"));
    EXPECT_EQ(GravacaoSegura::Causa("", errno), " (a pasta não existe)");
}

// A file made only where no file bears its name: on a medium with hard links, on one without them (a
// rename that refuses to replace), and on a disk that takes no file. The name either holds the whole
// content and the identity told, or what it held before; nothing else is left in the folder.
TEST_F(GravacaoSeguraTest, CriarExclusivoSoOndeNaoHaArquivo)
{
    using Criacao = GravacaoSegura::Criacao;
    struct Caso
    {
        const char *descricao;
        GravacaoSegura::SimuladorFalha simulador;
        bool existia;
        Criacao esperada;
        int causa; // errno of a failure
    };
    const auto semLigacoes = [](const std::string &, GravacaoSegura::Etapa etapa) {
        return etapa == GravacaoSegura::Etapa::Ligacao;
    };
    const auto cheio = [](const std::string &, GravacaoSegura::Etapa etapa) {
        return etapa == GravacaoSegura::Etapa::Escrita;
    };
    const Caso casos[] = {
        {"nome livre", nullptr, false, Criacao::Criado, 0},
        {"nome tomado", nullptr, true, Criacao::Existe, 0},
        {"nome livre, meio sem ligações", semLigacoes, false, Criacao::Criado, 0},
        {"nome tomado, meio sem ligações", semLigacoes, true, Criacao::Existe, 0},
        {"disco cheio", cheio, false, Criacao::Falhou, ENOSPC},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.descricao);
        teste::PastaTemporaria lugar;
        if (caso.existia)
            lugar.Escrever(".bloqueio", "do outro");
        simulado.Simular(caso.simulador);
        GravacaoSegura::Identidade criado;
        errno = 0;
        EXPECT_EQ(disco.CriarExclusivo((lugar / ".bloqueio").string(), "123\nmeu\n", &criado), caso.esperada);
        const int causa = errno;
        simulado.Simular(nullptr);
        std::vector<std::string> nomes;
        for (const fs::directory_entry &entrada : fs::directory_iterator(lugar.Caminho()))
            nomes.push_back(entrada.path().filename().string());
        EXPECT_EQ(nomes,
                  (caso.esperada == Criacao::Falhou ? std::vector<std::string> {}
                                                    : std::vector<std::string> {".bloqueio"}));
        switch (caso.esperada) {
        case Criacao::Criado: {
            EXPECT_EQ(lugar.Ler(".bloqueio"), "123\nmeu\n");
            struct stat dados
            {
            };
            ASSERT_EQ(::stat((lugar / ".bloqueio").c_str(), &dados), 0);
            EXPECT_EQ(criado, (GravacaoSegura::Identidade {dados.st_dev, dados.st_ino}));
            EXPECT_EQ(dados.st_nlink, 1u) << "the temporary name is gone";
            break;
        }
        case Criacao::Existe:
            EXPECT_EQ(lugar.Ler(".bloqueio"), "do outro");
            break;
        case Criacao::Falhou:
            EXPECT_EQ(causa, caso.causa);
            break;
        }
    }
}

// Many processes make the same file at once: exactly one makes it, whole, and every other finds it.
TEST_F(GravacaoSeguraTest, CriarExclusivoTemUmSoVencedor)
{
    constexpr int Processos = 12;
    const std::string caminho = Caminho(".bloqueio");
    int partida[2];
    ASSERT_EQ(::pipe(partida), 0);
    std::vector<pid_t> filhos;
    for (int i = 0; i < Processos; ++i) {
        const pid_t filho = ::fork();
        if (filho == 0) {
            char sinal;
            ::close(partida[1]);
            if (::read(partida[0], &sinal, 1) < 0)
                ::_exit(3);
            const GravacaoSegura::Criacao criacao
                = GravacaoSegura().CriarExclusivo(caminho, "dono " + std::to_string(i) + "\n");
            ::_exit(criacao == GravacaoSegura::Criacao::Criado       ? 0
                        : criacao == GravacaoSegura::Criacao::Existe ? 1
                                                                     : 2);
        }
        filhos.push_back(filho);
    }
    ::close(partida[0]);
    ::close(partida[1]); // every process starts at once
    int criados = 0, existentes = 0;
    for (pid_t filho : filhos) {
        int estado = 0;
        ::waitpid(filho, &estado, 0);
        ASSERT_TRUE(WIFEXITED(estado));
        criados += WEXITSTATUS(estado) == 0;
        existentes += WEXITSTATUS(estado) == 1;
    }
    EXPECT_EQ(criados, 1);
    EXPECT_EQ(existentes, Processos - 1);
    const std::string conteudo = pasta.Ler(".bloqueio");
    EXPECT_EQ(conteudo.rfind("dono ", 0), 0u);
    EXPECT_EQ(conteudo.back(), '\n');
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.Caminho()), fs::directory_iterator()), 1);
}

// Another program wrote the file after it was read here, and the disk fails as the names are exchanged
// back: the new content stays in the file's place, and the other program's file is kept whole under a
// name of its own beside it, which the write names, and which no later write takes for a temporary
// file, however old. A name of that form already there is left as it is.
TEST_F(GravacaoSeguraTest, DevolucaoQueFalhaGuardaOOutroAParte)
{
    const std::string arquivo = Caminho("DEC.xml");
    pasta.Escrever("DEC.xml.de-outro-programa", "do usuário");
    GravacaoSegura::Preparado novo = PreparadoComOutroNoLugar();
    ASSERT_TRUE(novo);
    simulado.Simular([&](const std::string &caminho, GravacaoSegura::Etapa etapa) {
        return caminho == arquivo && etapa == GravacaoSegura::Etapa::Devolucao;
    });
    EXPECT_FALSE(novo.ConfirmarConferindo(Aceita("lido aqui")));
    EXPECT_EQ(novo.Erro(), GravacaoSegura::OutroAParte);
    simulado.Simular(nullptr);
    EXPECT_EQ(pasta.Ler("DEC.xml"), "deste programa");
    EXPECT_EQ(novo.AParte(), Caminho("DEC.xml.de-outro-programa-2"));
    EXPECT_EQ(pasta.Ler("DEC.xml.de-outro-programa-2"), "do outro programa");
    EXPECT_EQ(pasta.Ler("DEC.xml.de-outro-programa"), "do usuário");
    EXPECT_EQ(
        Nomes(),
        (std::set<std::string> {"DEC.xml", "DEC.xml.de-outro-programa", "DEC.xml.de-outro-programa-2"}));

    fs::last_write_time(novo.AParte(), fs::file_time_type::clock::now() - std::chrono::hours(1));
    ASSERT_TRUE(disco.GravarArquivo(arquivo, "de novo"));
    EXPECT_EQ(pasta.Ler("DEC.xml.de-outro-programa-2"), "do outro programa");

    // Where the names go back, the other's file is in its place and nothing of this write stays.
    {
        GravacaoSegura::Preparado outra = disco.Preparar(arquivo, "deste programa");
        EXPECT_FALSE(outra.ConfirmarConferindo(Aceita("lido aqui")));
        EXPECT_EQ(outra.Erro(), GravacaoSegura::OutroNoLugar);
    }
    EXPECT_EQ(pasta.Ler("DEC.xml"), "de novo");
    EXPECT_EQ(Nomes().size(), 3u);
}

// Where the names go back, or the medium makes no hard links, the other's file is kept likewise: under
// the name made for it before the exchange (an empty file of its own there), never under a temporary
// one. When the disk then refuses even that name, the other's file is not named to anyone: it is told as
// lost, and nothing of the kept form stays.
TEST_F(GravacaoSeguraTest, SemLigacoesOOutroFicaNoNomeFeitoAntes)
{
    const std::string arquivo = Caminho("DEC.xml");
    for (const bool nomeRecusado : {false, true}) {
        SCOPED_TRACE(nomeRecusado ? "nem esse nome o disco dá" : "o nome feito antes recebe o outro");
        for (const std::string &nome : Nomes())
            fs::remove(pasta / nome);
        GravacaoSegura::Preparado novo = PreparadoComOutroNoLugar();
        ASSERT_TRUE(novo);
        simulado.Simular([&](const std::string &caminho, GravacaoSegura::Etapa etapa) {
            const bool aParte = caminho.find(GravacaoSegura::ExtensaoAParte) != std::string::npos;
            return (etapa == GravacaoSegura::Etapa::Ligacao)
                || (caminho == arquivo && etapa == GravacaoSegura::Etapa::Devolucao)
                || (aParte && nomeRecusado && etapa == GravacaoSegura::Etapa::Renomeacao);
        });
        EXPECT_FALSE(novo.ConfirmarConferindo(Aceita("lido aqui")));
        EXPECT_EQ(novo.Erro(), nomeRecusado ? GravacaoSegura::OutroPerdido : GravacaoSegura::OutroAParte);
        simulado.Simular(nullptr);
        EXPECT_EQ(pasta.Ler("DEC.xml"), "deste programa");
        EXPECT_EQ(novo.AParte(), nomeRecusado ? "" : Caminho("DEC.xml.de-outro-programa"));
        std::set<std::string> esperados {"DEC.xml"};
        if (!nomeRecusado) {
            EXPECT_EQ(pasta.Ler("DEC.xml.de-outro-programa"), "do outro programa");
            esperados.insert("DEC.xml.de-outro-programa");
        }
        std::set<std::string> nomes = Nomes();
        std::erase_if(nomes,
                      [](const std::string &nome) { return GravacaoSegura::TemporarioDe(nome, "DEC.xml"); });
        EXPECT_EQ(nomes, esperados);
    }
}

// No name of its own can be made beside the file for what an exchange would take out (every one taken,
// or the disk refuses both the link and the file there): the write is refused before the exchange, the
// file in place, another's, stays as it is, and nothing of the write stays.
TEST_F(GravacaoSeguraTest, SemNomeAParteNadaETrocado)
{
    const std::string arquivo = Caminho("DEC.xml");
    const auto semNomes = [&] {
        pasta.Escrever("DEC.xml.de-outro-programa", "do usuário");
        for (int numero = 2; numero <= 100; ++numero)
            pasta.Escrever("DEC.xml.de-outro-programa-" + std::to_string(numero), "do usuário");
    };
    const auto discoQueRecusa = [&] {
        simulado.Simular([](const std::string &caminho, GravacaoSegura::Etapa etapa) {
            return caminho.find(GravacaoSegura::ExtensaoAParte) != std::string::npos
                && (etapa == GravacaoSegura::Etapa::Ligacao || etapa == GravacaoSegura::Etapa::Escrita
                    || etapa == GravacaoSegura::Etapa::Renomeacao);
        });
    };
    const std::pair<const char *, std::function<void()>> casos[] = {
        {"todos os nomes tomados", semNomes},
        {"o disco recusa a ligação e o arquivo", discoQueRecusa},
    };
    for (const auto &[descricao, preparar] : casos) {
        SCOPED_TRACE(descricao);
        for (const std::string &nome : Nomes())
            fs::remove(pasta / nome);
        pasta.Escrever("DEC.xml", "lido aqui");
        const std::set<std::string> antes = (preparar(), Nomes());
        {
            GravacaoSegura::Preparado novo = PreparadoComOutroNoLugar();
            ASSERT_TRUE(novo);
            EXPECT_FALSE(novo.ConfirmarConferindo(Aceita("lido aqui")));
            EXPECT_EQ(novo.Erro(), GravacaoSegura::SemNomeAParte);
        }
        simulado.Simular(nullptr);
        EXPECT_EQ(pasta.Ler("DEC.xml"), "do outro programa");
        EXPECT_EQ(Nomes(), antes);
    }
    EXPECT_NE(GravacaoSegura::Motivo(GravacaoSegura::SemNomeAParte),
              std::strerror(GravacaoSegura::SemNomeAParte));
}

// A name of a kept form that is only a second name of its file (a write killed between making it and
// its exchange) goes at the next write of the file, as a killed write's temporary file does; one that
// holds other bytes, or a name of another form, stays.
TEST_F(GravacaoSeguraTest, NomeAParteQueESoOProprioArquivoSai)
{
    pasta.Escrever("DEC.xml", "o arquivo");
    fs::create_hard_link(pasta / "DEC.xml", pasta / "DEC.xml.de-outro-programa");
    pasta.Escrever("DEC.xml.de-outro-programa-2", "do outro programa");
    pasta.Escrever("DEC.xml.anterior", "de antes");
    fs::create_hard_link(pasta / "DEC.xml", pasta / "DEC.xml.de-outro-programa-x");
    ASSERT_TRUE(disco.GravarArquivo(Caminho("DEC.xml"), "novo"));
    EXPECT_EQ(Nomes(),
              (std::set<std::string> {"DEC.xml", "DEC.xml.anterior", "DEC.xml.de-outro-programa-2",
                                      "DEC.xml.de-outro-programa-x"}));
    EXPECT_EQ(pasta.Ler("DEC.xml.de-outro-programa-x"), "o arquivo");

    fs::create_hard_link(pasta / "DEC.xml", pasta / "DEC.xml.de-outro-programa");
    GravacaoSegura::RemoverTemporariosAbandonados(pasta.Texto(), {"DEC.xml"});
    EXPECT_FALSE(fs::exists(pasta / "DEC.xml.de-outro-programa"));
    EXPECT_EQ(pasta.Ler("DEC.xml"), "novo");
    for (const char *nome :
         {"DEC.xml.de-outro-programa", "DEC.xml.de-outro-programa-100", "DEC.xml.anterior-2"})
        EXPECT_TRUE(GravacaoSegura::GuardadoDe(nome, "DEC.xml")) << nome;
    for (const char *nome : {"DEC.xml", "DEC.xml.de-outro-programa-1", "DEC.xml.de-outro-programa-101",
                             "DEC.xml.de-outro-programa-02", "GC.xml.anterior", "DEC.xml.anteriores"})
        EXPECT_FALSE(GravacaoSegura::GuardadoDe(nome, "DEC.xml")) << nome;
}

// The old files of a set keep a second name (or, where the medium makes no hard links, a copy) until the
// set is in place. Another program's start cleans the folder's temporary files while that copy is being
// made, so slowly that it looks a minute old: it is held under its lock from its making, so the clean-up
// leaves it, and a replacement that fails then puts every old file back whole.
TEST_F(GravacaoSeguraTest, ConjuntoGuardaOsAntigosDaLimpezaDeOutroPrograma)
{
    pasta.Escrever("a", "a0");
    pasta.Escrever("b", "b0");
    const GravacaoSegura::Arquivos novos {{Caminho("a"), "a1"}, {Caminho("b"), "b1"}};
    int limpezas = 0;
    simulado.Simular([&](const std::string &caminho, GravacaoSegura::Etapa etapa) {
        const std::string nome = fs::path(caminho).filename().string();
        if (etapa == GravacaoSegura::Etapa::Escrita
            && (GravacaoSegura::TemporarioDe(nome, "a") || GravacaoSegura::TemporarioDe(nome, "b"))
            && fs::exists(caminho)) {
            fs::last_write_time(caminho, fs::file_time_type::clock::now() - std::chrono::hours(1));
            GravacaoSegura::RemoverTemporariosAbandonados(pasta.Texto(), {"a", "b"});
            ++limpezas;
        }
        return etapa == GravacaoSegura::Etapa::Ligacao
            || (etapa == GravacaoSegura::Etapa::Renomeacao && caminho == Caminho("b"));
    });
    std::string falhou;
    EXPECT_FALSE(disco.GravarConjunto(novos, falhou));
    simulado.Simular(nullptr);
    EXPECT_EQ(limpezas, 2) << "a clean-up ran while each old file's copy was made";
    EXPECT_EQ(falhou, Caminho("b"));
    EXPECT_EQ(pasta.Ler("a") + pasta.Ler("b"), "a0b0");
    EXPECT_EQ(Nomes(), (std::set<std::string> {"a", "b"}));
}

// A set whose replacement fails, and whose disk then will not give an old file its name back: that file
// holds its new content, which the set tells (ConjuntoMisturado), naming it and where its old content was
// kept whole, under a name no clean-up takes; the other old files are back. Where the disk gives it no
// such name either, that is told too.
TEST_F(GravacaoSeguraTest, ConjuntoQueNaoDevolveDizOQueFicou)
{
    const GravacaoSegura::Arquivos novos {{Caminho("a"), "a1"}, {Caminho("b"), "b1"}, {Caminho("c"), "c1"}};
    for (const bool semNome : {false, true}) {
        SCOPED_TRACE(semNome ? "sem nome próprio" : "com nome próprio");
        for (const std::string &nome : Nomes())
            fs::remove(pasta / nome);
        pasta.Escrever("a", "a0");
        pasta.Escrever("b", "b0");
        pasta.Escrever("c", "c0");
        simulado.Simular([&](const std::string &caminho, GravacaoSegura::Etapa etapa) {
            return (etapa == GravacaoSegura::Etapa::Renomeacao
                    && (caminho == Caminho("c")
                        || (semNome && caminho.find(".anterior") != std::string::npos)))
                || (etapa == GravacaoSegura::Etapa::Ligacao && semNome
                    && caminho.find(".anterior") != std::string::npos)
                || (etapa == GravacaoSegura::Etapa::Devolucao && caminho == Caminho("a"));
        });
        std::string falhou, guardado = "?";
        EXPECT_FALSE(disco.GravarConjunto(novos, falhou, GravacaoSegura::Ligacao::Seguir, &guardado));
        EXPECT_EQ(errno, GravacaoSegura::ConjuntoMisturado);
        simulado.Simular(nullptr);
        EXPECT_EQ(falhou, Caminho("a"));
        EXPECT_EQ(pasta.Ler("a") + pasta.Ler("b") + pasta.Ler("c"), "a1b0c0");
        EXPECT_EQ(guardado, semNome ? "" : Caminho("a.anterior"));
        if (!semNome) {
            EXPECT_EQ(pasta.Ler("a.anterior"), "a0");
            GravacaoSegura::RemoverTemporariosAbandonados(pasta.Texto(), {"a"});
            EXPECT_EQ(Nomes(), (std::set<std::string> {"a", "a.anterior", "b", "c"}));
        }
    }
}

// A temporary file that a killed write left goes at the next write of its file once it is a minute
// old on a local disk, where every live write holds the kernel's lock of its own; one of a write that
// still runs (its process stopped) stays, however old.
TEST_F(GravacaoSeguraTest, TemporarioDeEscritaMortaSaiSemEsperarDezMinutos)
{
    const std::string arquivo = Caminho("DEC.xml");
    pasta.Escrever("DEC.xml", "antes");
    int canal[2];
    ASSERT_EQ(::pipe(canal), 0);
    // A child that stages a new content of the file and waits there, until it is killed.
    auto escritor = [&] {
        const pid_t filho = ::fork();
        if (filho == 0) {
            GravacaoSegura::Preparado novo = GravacaoSegura().Preparar(arquivo, "meio escrito");
            char c = 'x';
            (void)!::write(canal[1], &c, 1);
            ::pause();
            ::_exit(0);
        }
        char c;
        EXPECT_EQ(::read(canal[0], &c, 1), 1);
        return filho;
    };
    auto temporarios = [&] {
        std::set<std::string> nomes = Nomes();
        nomes.erase("DEC.xml");
        return nomes;
    };
    auto envelhecer = [&](std::chrono::minutes idade) {
        for (const std::string &nome : temporarios())
            fs::last_write_time(pasta / nome, fs::file_time_type::clock::now() - idade);
    };

    const pid_t morto = escritor();
    ::kill(morto, SIGKILL);
    ::waitpid(morto, nullptr, 0);
    ASSERT_EQ(temporarios().size(), 1u);
    envelhecer(std::chrono::minutes(2));
    ASSERT_TRUE(disco.GravarArquivo(arquivo, "depois"));
    EXPECT_TRUE(temporarios().empty()) << "a killed write's file goes";

    const pid_t parado = escritor();
    ::kill(parado, SIGSTOP);
    envelhecer(std::chrono::minutes(60));
    ASSERT_TRUE(disco.GravarArquivo(arquivo, "mais tarde"));
    EXPECT_EQ(temporarios().size(), 1u) << "a live write's file stays";
    ::kill(parado, SIGKILL);
    ::waitpid(parado, nullptr, 0);
    ::close(canal[0]);
    ::close(canal[1]);
}

// What keeps a write from replacing a file another puts in place between its check and its rename: on
// this disk the exchange of names; where the medium exchanges no names, the kernel's lock of the file
// in place; where it keeps no locks either, nothing, which is told. The trial leaves nothing behind.
TEST_F(GravacaoSeguraTest, ProtecaoDoMeio)
{
    using Etapa = GravacaoSegura::Etapa;
    using Protecao = GravacaoSegura::Protecao;
    const struct
    {
        std::set<Etapa> falham;
        Protecao protecao;
    } casos[] = {
        {{}, Protecao::Troca},
        {{Etapa::Troca}, Protecao::Trava},
        {{Etapa::Troca, Etapa::Trava}, Protecao::Nenhuma},
    };
    for (const auto &caso : casos) {
        simulado.Simular([&](const std::string &, Etapa etapa) { return caso.falham.count(etapa) > 0; });
        EXPECT_EQ(disco.ProtecaoDe(Caminho("DEC.xml")), caso.protecao);
        EXPECT_TRUE(Nomes().empty());
    }
}

// A lock that another holds is waited for, and one it keeps past the wait is told as such; a medium
// without such locks has nothing to wait for.
TEST_F(GravacaoSeguraTest, TravaOcupadaEDitaDepoisDaEspera)
{
    pasta.Escrever("f", "x");
    const int dono = ::open(Caminho("f").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(dono, LOCK_EX), 0);
    const int outro = ::open(Caminho("f").c_str(), O_RDONLY | O_CLOEXEC);
    simulado.Simular([](const std::string &, GravacaoSegura::Etapa etapa) {
        return etapa == GravacaoSegura::Etapa::Espera;
    });
    EXPECT_EQ(disco.Travar(outro, Caminho("f")), GravacaoSegura::Travamento::Ocupada);
    simulado.Simular([](const std::string &, GravacaoSegura::Etapa etapa) {
        return etapa == GravacaoSegura::Etapa::Trava;
    });
    EXPECT_EQ(disco.Travar(outro, Caminho("f")), GravacaoSegura::Travamento::SemTravas);
    simulado.Simular(nullptr);
    ::close(dono);
    EXPECT_EQ(disco.Travar(outro, Caminho("f")), GravacaoSegura::Travamento::Obtida);
    ::close(outro);
}

} // namespace
} // namespace zirk
