#include "store/core/TravaDeclaracao.h"

#include "base/files/GravacaoSegura.h"
#include "common/ArquivosNaoComuns.h"
#include "common/FalhaEsperada.h"
#include "common/store/DonoDaTrava.h"
#include "common/store/TesteComStore.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/ReservaDeclaracao.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using teste::BootDesteComputador;
using teste::EsteComputador;
using teste::MensagemDaFalha;
using teste::RecusaDaTrava;
using teste::TravaDesteProcesso;

// A process number that no process has any more: a child that has ended.
long ProcessoTerminado()
{
    const pid_t filho = ::fork();
    if (filho == 0)
        ::_exit(0);
    ::waitpid(filho, nullptr, 0);
    return filho;
}

// Two programs over one data folder: the store of this test stands for one of them, lock files
// written by hand for the other.
class TravaDeclaracaoTest : public teste::TesteComStore
{
protected:
    TravaDeclaracaoTest()
        : TesteComStore("")
    {
    }

    std::string Trava(const std::string &chave) const { return chave + "/" + TravaDeclaracao::NomeArquivo; }
    void OutroPrograma(const std::string &chave, long pid, const std::string &computador) const
    {
        ambiente.Escrever(Trava(chave), std::to_string(pid) + "\n" + computador + "\n");
    }
};

TEST_F(TravaDeclaracaoTest, DeclaracaoAbertaFicaTravadaAteFechar)
{
    store->AbrirDeclaracao(a);
    EXPECT_EQ(ambiente.Ler(Trava("A")), TravaDesteProcesso());
    store->AbrirDeclaracao(b);
    EXPECT_FALSE(ambiente.Existe(Trava("A"))) << "moving on gives the first one back";
    EXPECT_TRUE(ambiente.Existe(Trava("B")));
    store->FecharDeclaracao();
    EXPECT_FALSE(ambiente.Existe(Trava("B")));
}

// A child made by fork after its parent took a lock writes its own number and start in the lock it takes,
// not its parent's.
TEST_F(TravaDeclaracaoTest, FilhoDoProgramaEscreveSeuProprioInicio)
{
    store->AbrirDeclaracao(a);
    store->FecharDeclaracao();
    const pid_t filho = ::fork();
    if (filho == 0) {
        store->AbrirDeclaracao(a);
        const bool proprio = ambiente.Ler(Trava("A")) == TravaDesteProcesso();
        store->FecharDeclaracao();
        ::_exit(proprio ? 0 : 1);
    }
    int situacao = 0;
    ASSERT_EQ(::waitpid(filho, &situacao, 0), filho);
    EXPECT_TRUE(WIFEXITED(situacao) && WEXITSTATUS(situacao) == 0)
        << "the child's lock names another process";
}

// Another live program holds the declaration: opening, saving over it, copying or importing onto it
// and deleting it are refused with its process and computer, and the current declaration stays.
TEST_F(TravaDeclaracaoTest, OutroProgramaVivoRecusa)
{
    for (const auto &[pid, computador] :
         {std::pair<long, std::string> {::getppid(), EsteComputador()},
          std::pair<long, std::string> {ProcessoTerminado(), "outro-computador"}}) {
        SCOPED_TRACE(computador);
        OutroPrograma("B", pid, computador);
        store->AbrirDeclaracao(a);
        EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->AbrirDeclaracao(b); }),
                  RecusaDaTrava(pid, computador));
        ASSERT_NE(store->GetDeclaracaoCorrente(), nullptr);
        EXPECT_EQ(store->GetDeclaracaoCorrente()->GetIDDeclaracao(), "A");
        EXPECT_FALSE(store->PodeAbrirDeclaracao(b));
        const std::string dec = ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("B"));
        EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->CopiarRepositorios(a, b); }),
                  RecusaDaTrava(pid, computador));
        store->ExportarArquivoIntegrado(a, (ambiente.Pasta() / "a.xml").string());
        store->LerIdArquivoIntegrado((ambiente.Pasta() / "a.xml").string());
        EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->ImportarArquivoIntegrado(b); }),
                  RecusaDaTrava(pid, computador));
        EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->ExcluirDeclaracao(b); }),
                  RecusaDaTrava(pid, computador));
        EXPECT_EQ(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("B")), dec);
        EXPECT_EQ(ambiente.Ler(Trava("B")), std::to_string(pid) + "\n" + computador + "\n")
            << "its lock stays";
    }
}

// A program that ended without giving its lock back (killed, a power cut) leaves it to the next one;
// so does a lock naming a process that cannot exist, on this computer or another.
TEST_F(TravaDeclaracaoTest, TravaDeProgramaQueTerminouEAssumida)
{
    const long morto = ProcessoTerminado();
    for (const std::string &conteudo :
         {std::to_string(morto) + "\n" + EsteComputador() + "\n", std::string("lixo"),
          "4294967295\n" + EsteComputador() + "\n", "0\n" + EsteComputador() + "\n",
          "-1\n" + EsteComputador() + "\n", "99999999999999999999999\n" + EsteComputador() + "\n",
          std::string("4294967295\noutro-computador\n"), std::string("0\noutro-computador\n")}) {
        SCOPED_TRACE(conteudo);
        ambiente.Escrever(Trava("B"), conteudo);
        store->AbrirDeclaracao(b);
        EXPECT_EQ(ambiente.Ler(Trava("B")), TravaDesteProcesso());
        store->FecharDeclaracao();
        EXPECT_FALSE(ambiente.Existe(Trava("B")));
    }
    store->ExcluirDeclaracao(b);
    EXPECT_FALSE(ambiente.Existe("B")) << "the lock never keeps a deleted declaration's folder";
}

// A lock that names no owner (its computer's line empty or cut, its lines cut short) is damaged, even
// when its number is a live process's: no owner can be told alive from it, so it is taken over as a
// dead owner's is, instead of holding the declaration for ever.
TEST_F(TravaDeclaracaoTest, TravaDanificadaComProcessoVivoEAssumida)
{
    const std::string vivo = std::to_string(::getppid());
    for (const std::string &conteudo : {vivo + "\n\n", vivo + "\n", vivo, vivo + "\n" + EsteComputador(),
                                        vivo + "\n\n" + TravaDeclaracao::InicioDoProcesso(::getppid()) + "\n",
                                        "\n" + EsteComputador() + "\n"}) {
        SCOPED_TRACE(conteudo);
        ambiente.Escrever(Trava("B"), conteudo);
        EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->AbrirDeclaracao(b); }), teste::Aceito);
        EXPECT_EQ(ambiente.Ler(Trava("B")), TravaDesteProcesso());
        store->FecharDeclaracao();
    }
}

// Something else than a lock file in the lock's place (a folder) cannot hold this program's lock:
// opening, reserving, copying over or deleting the declaration is refused with the reason, never done
// without its lock, and the folder stays.
TEST_F(TravaDeclaracaoTest, PastaNoLugarDaTravaRecusaComOMotivo)
{
    std::filesystem::create_directory(ambiente.DirDados() + Trava("B"));
    const std::string recusa
        = "Repositório XML - Não foi possível bloquear a declaração contra outros programas com o arquivo "
        + ambiente.DirDados() + Trava("B") + "! (há uma pasta com esse nome)";
    store->AbrirDeclaracao(a);
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->AbrirDeclaracao(b); }), recusa);
    ASSERT_NE(store->GetDeclaracaoCorrente(), nullptr);
    EXPECT_EQ(store->GetDeclaracaoCorrente()->GetIDDeclaracao(), "A");
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->ReservarDeclaracao(b); }), recusa);
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->CopiarRepositorios(a, b); }), recusa);
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->ExcluirDeclaracao(b); }), recusa);
    EXPECT_TRUE(std::filesystem::is_directory(ambiente.DirDados() + Trava("B")));
    EXPECT_TRUE(ambiente.Existe(AmbienteDeclaracoes::CaminhoDEC("B")));
    EXPECT_FALSE(ambiente.Existe(std::string("B/") + ReservaDeclaracao::NomePasta));
}

// A lock of a gigabyte (a sparse file, which takes no room on the disk), whose first lines name a live
// program, is no lock: opening, reserving or deleting the declaration is refused with the reason, the
// file never read past what a lock holds, and it stays.
TEST_F(TravaDeclaracaoTest, TravaGrandeDemaisRecusadaSemSerLida)
{
    const std::string caminho = ambiente.DirDados() + Trava("B");
    OutroPrograma("B", ::getppid(), EsteComputador());
    std::filesystem::resize_file(caminho, 1ull << 30);
    const std::string recusa
        = "Repositório XML - Não foi possível bloquear a declaração contra outros programas com o arquivo "
        + caminho + "! (é grande demais para um arquivo desse tipo)";
    for (const auto &[nome, operacao] :
         std::initializer_list<std::pair<const char *, std::function<void()>>> {
             {"abrir",
              [&] {
                  store->AbrirDeclaracao(b);
              }},
             {"reservar",
              [&] {
                  store->ReservarDeclaracao(b);
              }},
             {"excluir", [&] {
                  store->ExcluirDeclaracao(b);
              }}}) {
        SCOPED_TRACE(nome);
        const teste::Resposta resposta
            = teste::EmOutroProcesso([&] { return MensagemDaFalha<ERepositorioXMLError>(operacao); });
        ASSERT_TRUE(resposta.respondeu) << "the store hung on it";
        EXPECT_EQ(resposta.texto, recusa);
        EXPECT_EQ(std::filesystem::file_size(caminho), 1ull << 30);
        EXPECT_TRUE(ambiente.Existe(AmbienteDeclaracoes::CaminhoDEC("B")));
    }
}

// An operation (a restore, an import) holds the declaration's lock while it runs: on a disk too full
// for the lock it is refused naming the lock as the lock, and nothing of the reserve is left.
TEST_F(TravaDeclaracaoTest, OperacaoSemEspacoParaATravaNomeiaATrava)
{
    const std::string trava = ambiente.DirDados() + Trava("B");
    ambiente.SimularFalha([&](const std::string &caminho, GravacaoSegura::Etapa etapa) {
        return caminho == trava && etapa == GravacaoSegura::Etapa::Escrita;
    });
    EXPECT_EQ(
        MensagemDaFalha<ERepositorioXMLError>([&] { store->ReservarDeclaracao(b); }),
        "Repositório XML - Não foi possível bloquear a declaração contra outros programas com o arquivo "
            + trava + "! (disco cheio)");
    ambiente.SimularFalha(nullptr);
    EXPECT_FALSE(ambiente.Existe(Trava("B")));
    EXPECT_FALSE(ambiente.Existe(std::string("B/") + ReservaDeclaracao::NomePasta));
}

// Another live program is restoring B: it holds B's lock and reserve, and has taken B's files away for
// the new ones. A program started meanwhile lists B all the same, marked as in use, under the name its
// reserve keeps; opening it is refused with the other program's lock, and its reserve is left alone.
TEST_F(TravaDeclaracaoTest, DeclaracaoEmOperacaoDeOutroProgramaListadaEmUso)
{
    OutroPrograma("B", ::getppid(), EsteComputador());
    ReservaDeclaracao::Abrir(ambiente.Disco(), ambiente.DirDados(), "B", {});
    ambiente.Apagar(AmbienteDeclaracoes::CaminhoDEC("B"));
    ambiente.EscreverIndice({"A"});

    RepositorioZirkXML outro(ambiente.DirDados(), {}, ambiente.Disco());
    std::vector<std::string> listadas;
    const auto chaves = outro.RecuperarIdDeclaracoes();
    for (int i = 0; i < chaves->Quantidade(); ++i)
        listadas.push_back(chaves->GetItem(i)->GetIDDeclaracao() + ": " + chaves->GetItem(i)->GetNome());
    EXPECT_EQ(listadas, (std::vector<std::string> {"A: ", "B: Bia (em uso por outro programa)"}));
    EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { outro.AbrirDeclaracao(b); }),
              RecusaDaTrava(::getppid(), EsteComputador()));
    EXPECT_TRUE(ReservaDeclaracao::Pendente(ambiente.DirDados(), "B"));
    EXPECT_EQ(ambiente.Ler(Trava("B")), std::to_string(::getppid()) + "\n" + EsteComputador() + "\n");
}

// A lock is created and then written: another program that finds it still empty waits for its lines
// instead of taking it over from an owner that is alive.
TEST_F(TravaDeclaracaoTest, TravaAindaSemConteudoNaoEAssumida)
{
    ambiente.Escrever(Trava("B"), "");
    std::thread dono([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        OutroPrograma("B", ::getppid(), EsteComputador());
    });
    const std::string falha = MensagemDaFalha<ERepositorioXMLError>([&] { store->AbrirDeclaracao(b); });
    dono.join();
    EXPECT_EQ(falha, RecusaDaTrava(::getppid(), EsteComputador()));
    EXPECT_EQ(ambiente.Ler(Trava("B")), std::to_string(::getppid()) + "\n" + EsteComputador() + "\n");
}

// A lock whose process number now belongs to another live process (the number was given again after
// its owner ended, or after the computer started again) is taken over; its owner, alive, still holds
// it. A lock of two lines names its owner alive only when the process of that number started before
// the lock was written.
TEST_F(TravaDeclaracaoTest, NumeroDeProcessoReusadoNaoTrava)
{
    const long pai = ::getppid();
    const std::string inicioPai = TravaDeclaracao::InicioDoProcesso(pai);
    ASSERT_FALSE(inicioPai.empty());
    struct Caso
    {
        std::string conteudo;
        bool antesDoInicio; // the lock file dated before the computer started
        bool assumida;
    };
    const std::string aqui = EsteComputador() + "\n";
    const Caso casos[] = {
        {"1\n" + aqui + "7\n" + BootDesteComputador() + "\n", false, true},
        {std::to_string(pai) + "\n" + aqui + inicioPai + "1\n" + BootDesteComputador() + "\n", false, true},
        {std::to_string(pai) + "\n" + aqui + inicioPai + "\noutro-boot\n", false, true},
        {"1\n" + aqui, true, true},
        {std::to_string(pai) + "\n" + aqui + inicioPai + "\n" + BootDesteComputador() + "\n", false, false},
        {std::to_string(pai) + "\n" + aqui, false, false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.conteudo);
        ambiente.Escrever(Trava("B"), caso.conteudo);
        if (caso.antesDoInicio)
            std::filesystem::last_write_time(ambiente.DirDados() + Trava("B"),
                                             std::filesystem::file_time_type::clock::now()
                                                 - std::chrono::hours(24 * 365 * 20));
        const std::string falha = MensagemDaFalha<ERepositorioXMLError>([&] { store->AbrirDeclaracao(b); });
        if (caso.assumida) {
            EXPECT_EQ(falha, teste::Aceito);
            EXPECT_EQ(ambiente.Ler(Trava("B")), TravaDesteProcesso());
        } else {
            EXPECT_EQ(falha, RecusaDaTrava(pai, EsteComputador()));
            EXPECT_EQ(ambiente.Ler(Trava("B")), caso.conteudo);
        }
        store->FecharDeclaracao();
    }
}

} // namespace
} // namespace zirk
