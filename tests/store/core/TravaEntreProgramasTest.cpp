#include "store/core/TravaDeclaracao.h"

#include "common/FalhaEsperada.h"
#include "common/store/DonoDaTrava.h"
#include "common/store/TesteComStore.h"
#include "model/common/GravacaoSegura.h"
#include "store/core/ERepositorioXMLError.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using teste::BootDesteComputador;
using teste::EsteComputador;
using teste::MensagemDaFalha;
using teste::RecusaDaTrava;

std::string LerTudo(int fd)
{
    std::string texto;
    char bloco[512];
    for (ssize_t n; (n = ::read(fd, bloco, sizeof bloco)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        texto.append(bloco, static_cast<size_t>(n));
    }
    return texto;
}

// Another program over the test's data folder, in a process of its own: it waits for the start that
// the test gives every program at once, does its part on a store of its own, tells what became of it,
// and keeps its declaration open (its lock held) until the test lets it end.
class OutroPrograma
{
public:
    // What the program does once started: its answer, as the test reads it.
    using Parte = std::function<std::string(RepositorioZirkXML &)>;

    OutroPrograma(const std::string &dirDados, const GravacaoSegura &disco, int partida, Parte parte)
    {
        int resposta[2], fim[2];
        if (::pipe(resposta) != 0 || ::pipe(fim) != 0)
            throw std::runtime_error("pipe");
        m_pid = ::fork();
        if (m_pid == 0) {
            // Only its own ends: a copy of another's would keep that one's pipes open.
            for (int fd = 3; fd < 1024; ++fd)
                if (fd != partida && fd != resposta[1] && fd != fim[0])
                    ::close(fd);
            char nada;
            while (::read(partida, &nada, 1) < 0 && errno == EINTR) { }
            std::string texto;
            {
                RepositorioZirkXML store(dirDados, {}, disco);
                try {
                    texto = parte(store);
                } catch (const std::exception &falha) {
                    texto = falha.what();
                }
                [[maybe_unused]] const ssize_t escritos = ::write(resposta[1], texto.data(), texto.size());
                ::close(resposta[1]);
                while (::read(fim[0], &nada, 1) < 0 && errno == EINTR) { }
            }
            ::_exit(0);
        }
        ::close(resposta[1]);
        ::close(fim[0]);
        m_resposta = resposta[0];
        m_fim = fim[1];
    }
    OutroPrograma(const OutroPrograma &) = delete;
    OutroPrograma &operator=(const OutroPrograma &) = delete;
    ~OutroPrograma() { Terminar(); }

    pid_t Pid() const { return m_pid; }
    // What it told once done with its part (it then waits, its declaration open).
    const std::string &Resposta()
    {
        if (m_resposta >= 0) {
            m_texto = LerTudo(m_resposta);
            ::close(m_resposta);
            m_resposta = -1;
        }
        return m_texto;
    }
    // Closes its store (its lock given back) and ends.
    void Terminar()
    {
        Resposta();
        if (m_fim >= 0) {
            ::close(m_fim);
            m_fim = -1;
            ::waitpid(m_pid, nullptr, 0);
        }
    }

private:
    pid_t m_pid = -1;
    int m_resposta = -1;
    int m_fim = -1;
    std::string m_texto;
};

// The start every program waits for: given to all at once, as programs started together race.
class Partida
{
public:
    Partida()
    {
        if (::pipe(m_fds) != 0)
            throw std::runtime_error("pipe");
    }
    ~Partida()
    {
        for (int fd : m_fds)
            if (fd >= 0)
                ::close(fd);
    }
    int Leitura() const { return m_fds[0]; }
    void Dar()
    {
        ::close(m_fds[1]);
        m_fds[1] = -1;
    }

private:
    int m_fds[2];
};

// Opens declaration B and says "aberta", or the refusal.
std::string AbrirB(RepositorioZirkXML &store)
{
    store.AbrirDeclaracao(IdDeclaracao("B"));
    return "aberta";
}

// A number no process has any more, on this computer: a program that ended (killed, a power cut)
// without giving its lock back.
long ProcessoTerminado()
{
    const pid_t filho = ::fork();
    if (filho == 0)
        ::_exit(0);
    ::waitpid(filho, nullptr, 0);
    return filho;
}

class TravaEntreProgramasTest : public teste::TesteComStore
{
protected:
    TravaEntreProgramasTest()
        : TesteComStore("")
    {
    }

    std::string Trava() const { return ambiente.DirDados() + "B/" + TravaDeclaracao::NomeArquivo; }
    void DeixarTravaAbandonada() const
    {
        ambiente.Escrever(std::string("B/") + TravaDeclaracao::NomeArquivo,
                          std::to_string(ProcessoTerminado()) + "\n" + EsteComputador() + "\n");
    }
    // The lock's first line: the process that holds it.
    std::string Dono() const
    {
        const std::string conteudo = ambiente.Ler(std::string("B/") + TravaDeclaracao::NomeArquivo);
        return conteudo.substr(0, conteudo.find('\n'));
    }
};

// Two programs take over the lock a dead program left. The first is held up for a second and a half at
// the step that takes it (its disk slow to rename), and the second comes while it is held up, having
// found the same dead program's lock: one wins and holds the declaration, the other says that it is
// open in the winner and opens nothing.
TEST_F(TravaEntreProgramasTest, TomadaDeTravaAbandonadaTemUmSoVencedor)
{
    DeixarTravaAbandonada();
    const std::string trava = Trava();
    const std::string detendo = (ambiente.Pasta() / "detido").string();
    const GravacaoSegura lento([trava, detendo](const std::string &caminho, GravacaoSegura::Etapa etapa) {
        if (caminho == trava && etapa == GravacaoSegura::Etapa::Renomeacao) {
            std::ofstream(detendo).put('1');
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        }
        return false;
    });
    Partida primeira, segunda;
    OutroPrograma detido(ambiente.DirDados(), lento, primeira.Leitura(), AbrirB);
    OutroPrograma ligeiro(ambiente.DirDados(), GravacaoSegura(), segunda.Leitura(), AbrirB);
    primeira.Dar();
    for (int i = 0; i < 500 && !std::filesystem::exists(detendo); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(std::filesystem::exists(detendo)) << "the first program never reached the taking";
    segunda.Dar();
    const std::string deDetido = detido.Resposta(), deLigeiro = ligeiro.Resposta();
    ASSERT_EQ((deDetido == "aberta") + (deLigeiro == "aberta"), 1)
        << "held up: " << deDetido << "\nquick: " << deLigeiro;
    OutroPrograma &vencedor = deDetido == "aberta" ? detido : ligeiro;
    EXPECT_EQ(deDetido == "aberta" ? deLigeiro : deDetido, RecusaDaTrava(vencedor.Pid(), EsteComputador()));
    EXPECT_EQ(Dono(), std::to_string(vencedor.Pid()));
    EXPECT_EQ(ambiente.Listar("B"),
              (std::vector<std::string> {"B/.bloqueio", "B/DECB.xml", "B/GCB.xml", "B/VCB.xml"}))
        << "the lock moved away goes";
}

// Six programs started at once over a dead program's lock, round after round: each round exactly one
// of them holds the declaration, and the lock names it.
TEST_F(TravaEntreProgramasTest, MuitosProgramasDeUmaVezTemUmSoVencedor)
{
    for (int rodada = 0; rodada < 5; ++rodada) {
        SCOPED_TRACE("round " + std::to_string(rodada));
        DeixarTravaAbandonada();
        Partida partida;
        std::vector<std::unique_ptr<OutroPrograma>> programas;
        for (int i = 0; i < 6; ++i)
            programas.push_back(std::make_unique<OutroPrograma>(ambiente.DirDados(), GravacaoSegura(),
                                                                partida.Leitura(), AbrirB));
        partida.Dar();
        std::vector<pid_t> abertas;
        for (const auto &programa : programas)
            if (programa->Resposta() == "aberta")
                abertas.push_back(programa->Pid());
        ASSERT_EQ(abertas.size(), 1u);
        EXPECT_EQ(Dono(), std::to_string(abertas.front()));
        for (const auto &programa : programas) {
            if (programa->Pid() != abertas.front()) {
                EXPECT_EQ(programa->Resposta(), RecusaDaTrava(abertas.front(), EsteComputador()));
            }
        }
    }
}

// The declaration is opened where its lock cannot be written (a full disk), and the condition passes.
// Another program then opens it and saves a change. This program's save writes nothing over it: it is
// refused while the other holds the declaration, and once the other has closed it, refused too,
// since the files changed after they were read here. Nobody else touching them, the save takes the lock
// and is written.
TEST_F(TravaEntreProgramasTest, DeclaracaoAbertaSemTravaNaoGravaSobreOutroPrograma)
{
    const std::string trava = Trava();
    const auto semEspacoParaATrava = [&] {
        ambiente.SimularFalha([trava](const std::string &caminho, GravacaoSegura::Etapa etapa) {
            return caminho == trava && etapa == GravacaoSegura::Etapa::Escrita;
        });
        store->AbrirDeclaracao(b);
        ambiente.SimularFalha(nullptr);
        ASSERT_FALSE(ambiente.Existe(std::string("B/") + TravaDeclaracao::NomeArquivo));
        Raiz().append_child("DesteProgramaTemp");
    };
    const auto gravarNoOutro = [](RepositorioZirkXML &outro) {
        outro.AbrirDeclaracao(IdDeclaracao("B"));
        outro.GetDocumentoDeclaracao().document_element().append_child("DoOutroPrograma");
        outro.SalvarArquivoDeclaracao();
        return std::string("gravada");
    };
    const std::string dec = AmbienteDeclaracoes::CaminhoDEC("B");

    // The other program still has it open.
    semEspacoParaATrava();
    {
        Partida partida;
        OutroPrograma outro(ambiente.DirDados(), GravacaoSegura(), partida.Leitura(), gravarNoOutro);
        partida.Dar();
        ASSERT_EQ(outro.Resposta(), "gravada");
        EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->SalvarArquivoDeclaracao(); }),
                  RecusaDaTrava(outro.Pid(), EsteComputador()));
        EXPECT_NE(ambiente.Ler(dec).find("DoOutroPrograma"), std::string::npos);
        EXPECT_EQ(ambiente.Ler(dec).find("DesteProgramaTemp"), std::string::npos);
    }
    store->FecharDeclaracao();

    // The other program has saved and closed it.
    ambiente.EscreverDeclaracao("B", "Bia");
    semEspacoParaATrava();
    {
        Partida partida;
        OutroPrograma outro(ambiente.DirDados(), GravacaoSegura(), partida.Leitura(), gravarNoOutro);
        partida.Dar();
        ASSERT_EQ(outro.Resposta(), "gravada");
        outro.Terminar();
    }
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->SalvarArquivoDeclaracao(); }),
              mensagens::xml::DeclaracaoAlteradaPorOutro);
    EXPECT_NE(ambiente.Ler(dec).find("DoOutroPrograma"), std::string::npos);
    EXPECT_EQ(ambiente.Ler(dec).find("DesteProgramaTemp"), std::string::npos);
    EXPECT_FALSE(ambiente.Existe(std::string("B/") + TravaDeclaracao::NomeArquivo))
        << "the lock taken for the refused save is given back";
    store->FecharDeclaracao();

    // Nobody else opened it: the first save takes the lock, and writes.
    ambiente.EscreverDeclaracao("B", "Bia");
    semEspacoParaATrava();
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->SalvarArquivoDeclaracao(); }),
              teste::Aceito);
    EXPECT_NE(ambiente.Ler(dec).find("DesteProgramaTemp"), std::string::npos);
    EXPECT_EQ(Dono(), std::to_string(::getpid()));
}

// While the lock still cannot be written, nothing is saved: the save is refused naming the lock and the
// cause, and the file stays as it was.
TEST_F(TravaEntreProgramasTest, GravacaoSemTravaPossivelRecusadaComOMotivo)
{
    const std::string trava = Trava();
    ambiente.SimularFalha([trava](const std::string &caminho, GravacaoSegura::Etapa etapa) {
        return caminho == trava && etapa == GravacaoSegura::Etapa::Escrita;
    });
    store->AbrirDeclaracao(b);
    const std::string dec = ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("B"));
    Raiz().append_child("DesteProgramaTemp");
    EXPECT_EQ(
        MensagemDaFalha<ERepositorioXMLError>([&] { store->SalvarArquivoDeclaracao(); }),
        "Repositório XML - Não foi possível bloquear a declaração contra outros programas com o arquivo "
            + trava + "! (disco cheio)");
    EXPECT_EQ(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("B")), dec);
    ambiente.SimularFalha(nullptr);
}

// A computer without a name (an empty host name). Another program of the same computer, which sees the
// lock's boot id, refuses while its writer lives, instead of taking the lock over as a damaged one; the
// lock names a computer all the same. In a process of its own, the computer's name emptied there (which
// needs the privilege of a namespace of its own); and a lock written by such a computer by hand.
TEST_F(TravaEntreProgramasTest, ComputadorSemNome)
{
    Partida partida;
    OutroPrograma semNome(
        ambiente.DirDados(), GravacaoSegura(), partida.Leitura(), [](RepositorioZirkXML &store) {
            if (::unshare(CLONE_NEWUTS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWUTS) != 0)
                return std::string("sem namespace");
            if (::sethostname("", 0) != 0)
                return std::string("sem namespace");
            return AbrirB(store);
        });
    partida.Dar();
    if (semNome.Resposta() == "sem namespace") {
        std::cout << "Sem permissão para um computador sem nome; caso não verificado.\n";
    } else {
        ASSERT_EQ(semNome.Resposta(), "aberta");
        const std::string conteudo = ambiente.Ler(std::string("B/") + TravaDeclaracao::NomeArquivo);
        const size_t fimPid = conteudo.find('\n');
        const std::string computador
            = conteudo.substr(fimPid + 1, conteudo.find('\n', fimPid + 1) - fimPid - 1);
        EXPECT_FALSE(computador.empty());
        EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->AbrirDeclaracao(b); }),
                  RecusaDaTrava(semNome.Pid(), computador));
        EXPECT_EQ(ambiente.Ler(std::string("B/") + TravaDeclaracao::NomeArquivo), conteudo);
    }
    semNome.Terminar();

    const long pai = ::getppid();
    const std::string semComputador = std::to_string(pai) + "\n\n" + TravaDeclaracao::InicioDoProcesso(pai)
        + "\n" + BootDesteComputador() + "\n";
    ambiente.Escrever(std::string("B/") + TravaDeclaracao::NomeArquivo, semComputador);
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->AbrirDeclaracao(b); }),
              RecusaDaTrava(pai, EsteComputador()));
    EXPECT_EQ(ambiente.Ler(std::string("B/") + TravaDeclaracao::NomeArquivo), semComputador);
}

} // namespace
} // namespace zirk
