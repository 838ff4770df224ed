#include "store/core/TravaDeclaracao.h"

#include "base/files/GravacaoSegura.h"
#include "base/messages/ArgumentoMensagem.h"
#include "common/FalhaEsperada.h"
#include "common/store/DonoDaTrava.h"
#include "common/store/OutroPrograma.h"
#include "common/store/TesteComStore.h"
#include "model/declaration/GravacaoDeclaracao.h"
#include "store/core/ERepositorioXMLError.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zirk {
namespace {

using teste::AmbienteDeclaracoes;
using teste::BootDesteComputador;
using teste::EsteComputador;
using teste::GravacaoRecusada;
using teste::MensagemDaFalha;
using teste::OutroPrograma;
using teste::Partida;
using teste::RecusaDaTrava;
using teste::RecusaDaTravaEmOutroEspaco;
using teste::RecusaQueMantem;

// Opens declaration B and says "aberta", or the refusal.
std::string AbrirB(RepositorioZirkXML &store)
{
    store.AbrirDeclaracao(IdDeclaracao("B"));
    return "aberta";
}

// Opens declaration B, writes a mark of its own into its document and saves it: "gravada", or the
// refusal.
std::string GravarB(RepositorioZirkXML &store)
{
    store.AbrirDeclaracao(IdDeclaracao("B"));
    store.GetDocumentoDeclaracao().document_element().append_child("DoOutroPrograma");
    store.SalvarArquivoDeclaracao();
    return "gravada";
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

// The text `forjado`, of the size of `original`, made to have its CRC-32 by turning some of the
// spaces at [inicio, inicio + 64) into tabs, both of which XML takes between attributes: the CRC is
// linear in the bytes changed, so which spaces is a system of 32 equations over their bits, solved by
// elimination. Empty when the spaces there are too few to solve it.
std::string ForjarCrc(std::string forjado, const std::string &original, size_t inicio)
{
    const auto crc = [](const std::string &texto) {
        return static_cast<uint32_t>(
            ::crc32(0, reinterpret_cast<const Bytef *>(texto.data()), static_cast<uInt>(texto.size())));
    };
    const uint32_t antes = crc(forjado);
    // By the highest bit of what each set of spaces changes in the CRC: that change and the set.
    std::array<std::pair<uint32_t, uint64_t>, 32> base {};
    for (size_t i = 0; i < 64 && inicio + i < forjado.size() && forjado[inicio + i] == ' '; ++i) {
        std::string trocado = forjado;
        trocado[inicio + i] = '\t';
        uint32_t mudanca = crc(trocado) ^ antes;
        uint64_t espacos = uint64_t {1} << i;
        for (int bit = 31; bit >= 0 && mudanca; --bit) {
            if (!(mudanca >> bit & 1))
                continue;
            if (!base[bit].first) {
                base[bit] = {mudanca, espacos};
                break;
            }
            mudanca ^= base[bit].first;
            espacos ^= base[bit].second;
        }
    }
    uint32_t falta = crc(original) ^ antes;
    uint64_t escolhidos = 0;
    for (int bit = 31; bit >= 0; --bit)
        if (falta >> bit & 1) {
            if (!base[bit].first)
                return "";
            falta ^= base[bit].first;
            escolhidos ^= base[bit].second;
        }
    for (size_t i = 0; i < 64; ++i)
        if (escolhidos >> i & 1)
            forjado[inicio + i] = '\t';
    return forjado;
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
    // Two programs open B: the first is held up at `etapa` of writing its lock, the second is started
    // while it is held up. Exactly one holds the declaration, the lock names it, the other says that it
    // is open in that one, and the folder keeps the winner's lock alone.
    void UmDetidoEOutroLigeiro(GravacaoSegura::Etapa etapa, std::chrono::milliseconds atraso)
    {
        const std::string trava = Trava();
        const std::string detendo = (ambiente.Pasta() / "detido").string();
        const GravacaoSegura lento(
            [trava, detendo, etapa, atraso](const std::string &caminho, GravacaoSegura::Etapa agora) {
                if (caminho == trava && agora == etapa) {
                    std::ofstream(detendo).put('1');
                    std::this_thread::sleep_for(atraso);
                }
                return false;
            });
        Partida primeira, segunda;
        OutroPrograma detido(ambiente.DirDados(), lento, primeira.Leitura(), AbrirB);
        OutroPrograma ligeiro(ambiente.DirDados(), GravacaoSegura(), segunda.Leitura(), AbrirB);
        primeira.Dar();
        for (int i = 0; i < 500 && !std::filesystem::exists(detendo); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_TRUE(std::filesystem::exists(detendo)) << "the first program never came to that step";
        segunda.Dar();
        const std::string deDetido = detido.Resposta(), deLigeiro = ligeiro.Resposta();
        ASSERT_EQ((deDetido == "aberta") + (deLigeiro == "aberta"), 1)
            << "held up: " << deDetido << "\nquick: " << deLigeiro;
        OutroPrograma &vencedor = deDetido == "aberta" ? detido : ligeiro;
        EXPECT_EQ(deDetido == "aberta" ? deLigeiro : deDetido,
                  RecusaDaTrava(vencedor.Pid(), EsteComputador()));
        EXPECT_EQ(Dono(), std::to_string(vencedor.Pid()));
        EXPECT_EQ(ambiente.Listar("B"),
                  (std::vector<std::string> {"B/.bloqueio", "B/DECB.xml", "B/GCB.xml", "B/VCB.xml"}))
            << "nothing of the loser's lock, nor of the one taken over, stays";
    }
};

// Two programs take over the lock a dead program left. The first is held up for a second and a half at
// the step that takes it (its disk slow to rename), and the second comes while it is held up, having
// found the same dead program's lock: one wins and holds the declaration, the other says that it is
// open in the winner and opens nothing.
TEST_F(TravaEntreProgramasTest, TomadaDeTravaAbandonadaTemUmSoVencedor)
{
    DeixarTravaAbandonada();
    UmDetidoEOutroLigeiro(GravacaoSegura::Etapa::Renomeacao, std::chrono::milliseconds(1500));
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

// The first program's lock is written with a delay after the name is taken, as on a slow network
// share, and a second program comes meanwhile. No lock is ever seen empty or half-written: the second
// finds none, or the first's whole. One of them holds the declaration, the other says that it is open
// in that one and opens nothing.
TEST_F(TravaEntreProgramasTest, TravaEscritaComAtrasoTemUmSoDono)
{
    UmDetidoEOutroLigeiro(GravacaoSegura::Etapa::Escrita, std::chrono::milliseconds(1000));
}

// A program in another namespace of process numbers (a container or a sandbox of this computer)
// holds the declaration: its number names, here, another process or none, yet a program outside never
// takes its lock over while the computer runs the start it was written under, and says where the owner
// runs and how the declaration is released once that program is closed. Where the system lets the test
// make such a program, a real one; and locks written by hand naming another namespace, with the number
// of a process that ended here. One written under another start of the computer (its boot id) is of a
// program that ended with that start, whatever its number ("processo 1", a container's first process),
// and is taken over; so is one of this computer's own namespace whose process ended.
TEST_F(TravaEntreProgramasTest, DonoEmOutroEspacoDeProcessosEstaVivo)
{
    const std::string trava = std::string("B/") + TravaDeclaracao::NomeArquivo;
    Partida partida;
    OutroPrograma conteinerizado(
        ambiente.DirDados(), GravacaoSegura(), partida.Leitura(),
        [](RepositorioZirkXML &store) { return AbrirB(store) + " " + std::to_string(::getpid()); },
        OutroPrograma::Processos::EspacoProprio);
    partida.Dar();
    if (conteinerizado.Resposta() == OutroPrograma::SemEspacoProprio) {
        std::cout << "Sem permissão para um espaço de processos próprio; só a trava escrita à mão.\n";
    } else {
        ASSERT_EQ(conteinerizado.Resposta().rfind("aberta ", 0), 0u) << conteinerizado.Resposta();
        const long numero = std::stol(conteinerizado.Resposta().substr(7));
        const std::string conteudo = ambiente.Ler(trava);
        EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->AbrirDeclaracao(b); }),
                  RecusaDaTravaEmOutroEspaco(numero, EsteComputador(), Trava()));
        EXPECT_EQ(ambiente.Ler(trava), conteudo);
    }
    conteinerizado.Terminar();

    const long morto = ProcessoTerminado();
    const std::string inicio = TravaDeclaracao::InicioDoProcesso(::getpid());
    const std::string outroEspaco = TravaDeclaracao::EspacoDeProcessos() == "pid:[1]" ? "pid:[2]" : "pid:[1]";
    const auto travaDe = [&](long pid, const std::string &boot, const std::string &espaco) {
        return std::to_string(pid) + "\n" + EsteComputador() + "\n" + inicio + "\n" + boot + "\n" + espaco
            + "\n";
    };
    const std::string outroBoot = "00000000-0000-4000-8000-000000000000";
    ASSERT_NE(BootDesteComputador(), outroBoot);
    struct Caso
    {
        const char *descricao;
        std::string conteudo;
        std::string recusa; // Aceito when the lock is taken over
    };
    const Caso casos[] = {
        {"outro espaço, esta partida", travaDe(morto, BootDesteComputador(), outroEspaco),
         RecusaDaTravaEmOutroEspaco(morto, EsteComputador(), Trava())},
        {"outro espaço, outra partida", travaDe(1, outroBoot, outroEspaco), teste::Aceito},
        {"este espaço, processo terminado",
         travaDe(morto, BootDesteComputador(), TravaDeclaracao::EspacoDeProcessos()), teste::Aceito},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.descricao);
        ambiente.Escrever(trava, caso.conteudo);
        EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { store->AbrirDeclaracao(b); }), caso.recusa);
        EXPECT_EQ(caso.recusa == teste::Aceito ? Dono() : ambiente.Ler(trava),
                  caso.recusa == teste::Aceito ? std::to_string(::getpid()) : caso.conteudo);
        store->FecharDeclaracao();
    }
}

// This program holds the declaration; its lock is then deleted, moved away, or written over (a damaged
// lock, which any program takes over). Another program opens the declaration meanwhile and saves. This
// program's save writes nothing over it: refused while the other holds the declaration, and refused
// too once the other has closed it, its file changed since it was read here; the other's lock is left
// alone, what was typed here stays in memory, and the refusal says so.
TEST_F(TravaEntreProgramasTest, TravaPerdidaNaoGravaSobreOutroPrograma)
{
    namespace fs = std::filesystem;
    const std::string trava = Trava();
    const std::string dec = AmbienteDeclaracoes::CaminhoDEC("B");
    const std::pair<const char *, std::function<void()>> perdas[] = {
        {"apagada",
         [&] {
             fs::remove(trava);
         }},
        {"movida",
         [&] {
             fs::rename(trava, ambiente.Pasta() / "bloqueio-guardado");
         }},
        {"sobrescrita",
         [&] {
             std::ofstream(trava, std::ios::trunc) << "lixo";
         }},
    };
    for (const auto &[perda, perder] : perdas) {
        SCOPED_TRACE(perda);
        ambiente.EscreverDeclaracao("B", "Bia");
        store->AbrirDeclaracao(b);
        perder();
        Raiz().append_child("DesteProgramaTemp");
        {
            Partida partida;
            OutroPrograma outro(ambiente.DirDados(), GravacaoSegura(), partida.Leitura(), GravarB);
            partida.Dar();
            ASSERT_EQ(outro.Resposta(), "gravada");
            const std::string delaOutro = ambiente.Ler(std::string("B/") + TravaDeclaracao::NomeArquivo);
            EXPECT_EQ(RecusaQueMantem([&] { store->SalvarArquivoDeclaracao(); }),
                      GravacaoRecusada(RecusaDaTrava(outro.Pid(), EsteComputador())));
            EXPECT_EQ(ambiente.Ler(std::string("B/") + TravaDeclaracao::NomeArquivo), delaOutro);
        }
        EXPECT_EQ(RecusaQueMantem([&] { store->SalvarArquivoDeclaracao(); }),
                  GravacaoRecusada(FormatadorMensagem::Formatar(mensagens::xml::DeclaracaoAlteradaPorOutro,
                                                                {ambiente.DirDados() + dec})));
        EXPECT_NE(ambiente.Ler(dec).find("DoOutroPrograma"), std::string::npos);
        EXPECT_EQ(ambiente.Ler(dec).find("DesteProgramaTemp"), std::string::npos);
        EXPECT_FALSE(ambiente.Existe(std::string("B/") + TravaDeclaracao::NomeArquivo))
            << "the lock taken for the refused save is given back";
        EXPECT_TRUE(Raiz().child("DesteProgramaTemp")) << "what was typed here stays in memory";
        store->FecharDeclaracao();
    }
}

// The lock deleted or written over, and nobody else came: the declaration's files are the ones read
// here, so the save takes the lock again and writes.
TEST_F(TravaEntreProgramasTest, TravaPerdidaSemOutroProgramaETomadaDeNovo)
{
    const std::string trava = Trava();
    for (const char *conteudo : {"", "lixo"}) {
        SCOPED_TRACE(conteudo);
        ambiente.EscreverDeclaracao("B", "Bia");
        store->AbrirDeclaracao(b);
        if (*conteudo)
            std::ofstream(trava, std::ios::trunc) << conteudo;
        else
            std::filesystem::remove(trava);
        Raiz().append_child("DesteProgramaTemp");
        EXPECT_EQ(RecusaQueMantem([&] { store->SalvarArquivoDeclaracao(); }), teste::Aceito);
        EXPECT_NE(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("B")).find("DesteProgramaTemp"),
                  std::string::npos);
        EXPECT_EQ(Dono(), std::to_string(::getpid()));
        store->FecharDeclaracao();
        EXPECT_FALSE(ambiente.Existe(std::string("B/") + TravaDeclaracao::NomeArquivo));
    }
}

// A file of the declaration changed by hand while this program holds the lock, written in place or
// replaced: the save writes nothing over it and says so, the declaration staying open; the lock stays
// this program's.
TEST_F(TravaEntreProgramasTest, ArquivoAlteradoSobATravaNaoESobrescrito)
{
    const std::string dec = AmbienteDeclaracoes::CaminhoDEC("B");
    const std::string gc = "B/GCB.xml";
    const std::pair<std::string, std::function<void()>> edicoes[] = {
        {dec,
         [&] {
             std::ofstream(ambiente.DirDados() + dec, std::ios::app) << "<!-- a mao -->";
         }},
        {gc,
         [&] {
             ambiente.Escrever("B/gc-novo", ambiente.Ler(gc) + "<!-- a mao -->");
             std::filesystem::rename(ambiente.DirDados() + "B/gc-novo", ambiente.DirDados() + gc);
         }},
    };
    for (const auto &[arquivo, editar] : edicoes) {
        SCOPED_TRACE(arquivo);
        ambiente.EscreverDeclaracao("B", "Bia");
        store->AbrirDeclaracao(b);
        editar();
        const std::string editado = ambiente.Ler(arquivo);
        Raiz().append_child("DesteProgramaTemp");
        EXPECT_EQ(RecusaQueMantem([&] { store->SalvarArquivoDeclaracao(); }),
                  GravacaoRecusada(FormatadorMensagem::Formatar(mensagens::xml::DeclaracaoAlteradaPorOutro,
                                                                {ambiente.DirDados() + arquivo})));
        EXPECT_EQ(ambiente.Ler(arquivo), editado);
        EXPECT_EQ(ambiente.Ler(dec).find("DesteProgramaTemp"), std::string::npos);
        EXPECT_EQ(Dono(), std::to_string(::getpid()));
        store->FecharDeclaracao();
    }
}

// A file of the declaration that another hand only touched, or put again in its place with the same
// bytes (what a synchronising tool does: a copy, then a rename), is still the one read here, and the save
// goes through. The other way round, bytes changed in place with the size kept and the time of the last
// change put back are a change: the save is refused and the file stays as the other hand left it.
TEST_F(TravaEntreProgramasTest, SoOsBytesDizemSeOArquivoMudou)
{
    namespace fs = std::filesystem;
    const auto tocar = [](const fs::path &caminho) {
        fs::last_write_time(caminho, fs::last_write_time(caminho) + std::chrono::seconds(3));
    };
    const auto copiarERenomear = [](const fs::path &caminho) {
        fs::copy_file(caminho, caminho.string() + ".sinc");
        fs::rename(caminho.string() + ".sinc", caminho);
    };
    const auto mesmoTamanhoEHoraDeVolta = [](const fs::path &caminho) {
        const fs::file_time_type hora = fs::last_write_time(caminho);
        std::string bytes;
        std::getline(std::ifstream(caminho, std::ios::binary), bytes, '\0');
        {
            std::fstream arquivo(caminho, std::ios::in | std::ios::out | std::ios::binary);
            arquivo.seekp(static_cast<std::streamoff>(bytes.find("xmlns")));
            arquivo.put('X'); // one byte changed in place, the size kept
        }
        fs::last_write_time(caminho, hora);
    };
    struct Caso
    {
        const char *descricao;
        std::function<void(const fs::path &)> mudar;
        bool aceita;
    };
    const Caso casos[] = {
        {"tocado", tocar, true},
        {"copiado e renomeado com os mesmos bytes", copiarERenomear, true},
        {"bytes mudados com o tamanho e a hora de antes", mesmoTamanhoEHoraDeVolta, false},
    };
    for (const std::string &arquivo : {AmbienteDeclaracoes::CaminhoDEC("B"), std::string("B/GCB.xml")})
        for (const Caso &caso : casos) {
            SCOPED_TRACE(arquivo + ": " + caso.descricao);
            ambiente.EscreverDeclaracao("B", "Bia");
            store->AbrirDeclaracao(b);
            caso.mudar(ambiente.DirDados() + arquivo);
            const std::string mudado = ambiente.Ler(arquivo);
            Raiz().append_child("DesteProgramaTemp");
            EXPECT_EQ(RecusaQueMantem([&] { store->SalvarArquivoDeclaracao(); }),
                      caso.aceita
                          ? std::string(teste::Aceito)
                          : GravacaoRecusada(FormatadorMensagem::Formatar(
                              mensagens::xml::DeclaracaoAlteradaPorOutro, {ambiente.DirDados() + arquivo})));
            EXPECT_EQ(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("B")).find("DesteProgramaTemp")
                          != std::string::npos,
                      caso.aceita);
            if (caso.aceita) {
                // Written here, the file is this program's again: the next save goes through.
                EXPECT_EQ(RecusaQueMantem([&] { store->SalvarArquivoDeclaracao(); }), teste::Aceito);
            } else {
                EXPECT_EQ(ambiente.Ler(arquivo), mudado);
            }
            store->FecharDeclaracao();
        }
}

// Another program takes the declaration (this one's lock deleted meanwhile) and saves it in the moment
// between this program's proof of its lock and files and its new file taking the name: what this one
// takes out of the name is not what it read, so it puts the other's file back and refuses, the
// declaration staying open with what was typed.
TEST_F(TravaEntreProgramasTest, GravacaoDeOutroNoIntervaloNaoSePerde)
{
    const std::string dec = ambiente.DirDados() + AmbienteDeclaracoes::CaminhoDEC("B");
    store->AbrirDeclaracao(b);
    Raiz().append_child("DesteProgramaTemp");
    std::optional<Partida> partida;
    std::optional<OutroPrograma> outro;
    std::string resposta;
    ambiente.SimularFalha([&](const std::string &caminho, GravacaoSegura::Etapa etapa) {
        if (caminho == dec && etapa == GravacaoSegura::Etapa::Renomeacao && !outro) {
            std::filesystem::remove(Trava());
            partida.emplace();
            outro.emplace(ambiente.DirDados(), GravacaoSegura(), partida->Leitura(), GravarB);
            partida->Dar();
            resposta = outro->Resposta();
        }
        return false;
    });
    EXPECT_EQ(
        RecusaQueMantem([&] { store->SalvarArquivoDeclaracao(); }),
        GravacaoRecusada(FormatadorMensagem::Formatar(mensagens::xml::DeclaracaoAlteradaPorOutro, {dec})));
    ambiente.SimularFalha(nullptr);
    ASSERT_EQ(resposta, "gravada");
    EXPECT_NE(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("B")).find("DoOutroPrograma"), std::string::npos);
    EXPECT_EQ(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("B")).find("DesteProgramaTemp"),
              std::string::npos);
    EXPECT_EQ(ambiente.Listar("B"),
              (std::vector<std::string> {"B/.bloqueio", "B/DECB.xml", "B/GCB.xml", "B/VCB.xml"}))
        << "nothing of this program's write stays beside the other's";
    EXPECT_TRUE(Raiz().child("DesteProgramaTemp")) << "what was typed here stays in memory";
    outro->Terminar();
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
    const std::string dec = AmbienteDeclaracoes::CaminhoDEC("B");

    // The other program still has it open.
    semEspacoParaATrava();
    {
        Partida partida;
        OutroPrograma outro(ambiente.DirDados(), GravacaoSegura(), partida.Leitura(), GravarB);
        partida.Dar();
        ASSERT_EQ(outro.Resposta(), "gravada");
        EXPECT_EQ(RecusaQueMantem([&] { store->SalvarArquivoDeclaracao(); }),
                  GravacaoRecusada(RecusaDaTrava(outro.Pid(), EsteComputador())));
        EXPECT_NE(ambiente.Ler(dec).find("DoOutroPrograma"), std::string::npos);
        EXPECT_EQ(ambiente.Ler(dec).find("DesteProgramaTemp"), std::string::npos);
    }
    store->FecharDeclaracao();

    // The other program has saved and closed it.
    ambiente.EscreverDeclaracao("B", "Bia");
    semEspacoParaATrava();
    {
        Partida partida;
        OutroPrograma outro(ambiente.DirDados(), GravacaoSegura(), partida.Leitura(), GravarB);
        partida.Dar();
        ASSERT_EQ(outro.Resposta(), "gravada");
        outro.Terminar();
    }
    EXPECT_EQ(RecusaQueMantem([&] { store->SalvarArquivoDeclaracao(); }),
              GravacaoRecusada(FormatadorMensagem::Formatar(mensagens::xml::DeclaracaoAlteradaPorOutro,
                                                            {ambiente.DirDados() + dec})));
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
    EXPECT_EQ(RecusaQueMantem([&] { store->SalvarArquivoDeclaracao(); }),
              GravacaoRecusada(
                  "Repositório XML - Não foi possível bloquear a declaração contra outros programas com o "
                  "arquivo "
                  + trava + "! (disco cheio)"));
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

// On a medium that exchanges no names, another program takes the declaration (this one's lock deleted)
// and saves it in the moment between this program's check of the file in place and its rename. It
// waits for the kernel's lock that this program holds on that file from its check to its rename, and
// then finds this program's file, not the one it read: its save is refused and says so, and this
// program's is written. Neither program is told of a save that another then wrote over.
TEST_F(TravaEntreProgramasTest, SemTrocaDeNomesOIntervaloFicaFechado)
{
    namespace fs = std::filesystem;
    const std::string dec = ambiente.DirDados() + AmbienteDeclaracoes::CaminhoDEC("B");
    const std::string chegou = (ambiente.Pasta() / "chegou").string();
    // The other program's disk is the same medium; it tells when its save comes to the file's place.
    const GravacaoSegura discoDoOutro([dec, chegou](const std::string &caminho, GravacaoSegura::Etapa etapa) {
        if (caminho == dec && etapa == GravacaoSegura::Etapa::Renomeacao)
            std::ofstream(chegou).put('1');
        return etapa == GravacaoSegura::Etapa::Troca;
    });
    store->AbrirDeclaracao(b);
    Raiz().append_child("DesteProgramaTemp");
    std::optional<Partida> partida;
    std::optional<OutroPrograma> outro;
    int renomeacoes = 0;
    ambiente.SimularFalha([&](const std::string &caminho, GravacaoSegura::Etapa etapa) {
        // Asked before the check and again after it, just before the rename.
        if (caminho == dec && etapa == GravacaoSegura::Etapa::Renomeacao && ++renomeacoes == 2) {
            fs::remove(Trava());
            partida.emplace();
            outro.emplace(ambiente.DirDados(), discoDoOutro, partida->Leitura(), GravarB);
            partida->Dar();
            for (int i = 0; i < 1000 && !fs::exists(chegou); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            // As far as it goes while this program is held in its moment.
            outro->Respondeu(std::chrono::milliseconds(1500));
        }
        return etapa == GravacaoSegura::Etapa::Troca;
    });
    EXPECT_EQ(RecusaQueMantem([&] { store->SalvarArquivoDeclaracao(); }), teste::Aceito);
    ambiente.SimularFalha(nullptr);
    ASSERT_TRUE(outro) << "the save took the plain rename";
    ASSERT_TRUE(fs::exists(chegou)) << "the other program never came to the file's place";
    EXPECT_EQ(
        outro->Resposta(),
        GravacaoRecusada(FormatadorMensagem::Formatar(mensagens::xml::DeclaracaoAlteradaPorOutro, {dec})));
    const std::string gravado = ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("B"));
    EXPECT_NE(gravado.find("DesteProgramaTemp"), std::string::npos);
    EXPECT_EQ(gravado.find("DoOutroPrograma"), std::string::npos);
    outro->Terminar();
}

// Opening a declaration tells, before its first save, when its folder's medium leaves that moment
// open: neither an exchange of names nor a kernel's lock that reaches the other computers. The trial
// leaves nothing in the folder.
TEST_F(TravaEntreProgramasTest, AberturaDizQuandoOMeioNaoFechaOIntervalo)
{
    using Etapa = GravacaoSegura::Etapa;
    const struct
    {
        std::vector<Etapa> falham;
        std::string aviso;
    } casos[] = {
        {{}, ""},
        {{Etapa::Troca}, ""},
        {{Etapa::Troca, Etapa::Trava},
         FormatadorMensagem::Formatar(RepositorioZirkXML::AvisoSemProtecao, {ambiente.DirDados() + "B"})},
    };
    for (const auto &caso : casos) {
        ambiente.SimularFalha([&](const std::string &, Etapa etapa) {
            return std::find(caso.falham.begin(), caso.falham.end(), etapa) != caso.falham.end();
        });
        store->AbrirDeclaracao(b);
        EXPECT_EQ(store->AvisoDeAbertura(b), caso.aviso);
        store->FecharDeclaracao();
        ambiente.SimularFalha(nullptr);
        EXPECT_EQ(ambiente.Listar("B"), (std::vector<std::string> {"B/DECB.xml", "B/GCB.xml", "B/VCB.xml"}));
    }
}

// Another program saves the declaration in the moment between this one's check and its new file taking
// the name, and the disk fails as the names are exchanged back. The file holds this program's content,
// and the person is told so, and where the other's is: kept whole beside it, under a name that no
// clean-up of temporary files takes, however old; the next save of this program leaves it there.
TEST_F(TravaEntreProgramasTest, DevolucaoQueFalhaDizOQueOArquivoTem)
{
    namespace fs = std::filesystem;
    const std::string dec = ambiente.DirDados() + AmbienteDeclaracoes::CaminhoDEC("B");
    const std::string aParte = dec + GravacaoSegura::ExtensaoAParte;
    store->AbrirDeclaracao(b);
    Raiz().append_child("DesteProgramaTemp");
    std::optional<Partida> partida;
    std::optional<OutroPrograma> outro;
    ambiente.SimularFalha([&](const std::string &caminho, GravacaoSegura::Etapa etapa) {
        if (caminho == dec && etapa == GravacaoSegura::Etapa::Renomeacao && !outro) {
            fs::remove(Trava());
            partida.emplace();
            outro.emplace(ambiente.DirDados(), GravacaoSegura(), partida->Leitura(), GravarB);
            partida->Dar();
            EXPECT_EQ(outro->Resposta(), "gravada");
        }
        return caminho == dec && etapa == GravacaoSegura::Etapa::Devolucao;
    });
    EXPECT_EQ(RecusaQueMantem([&] { store->SalvarArquivoDeclaracao(); }),
              FormatadorMensagem::Formatar(mensagens::xml::OutroGuardadoAParte, {dec, aParte}));
    ambiente.SimularFalha(nullptr);
    const std::string deste = ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("B"));
    EXPECT_NE(deste.find("DesteProgramaTemp"), std::string::npos);
    EXPECT_EQ(deste.find("DoOutroPrograma"), std::string::npos);
    const std::string doOutro = ambiente.Ler(std::string("B/DECB.xml") + GravacaoSegura::ExtensaoAParte);
    EXPECT_NE(doOutro.find("DoOutroPrograma"), std::string::npos);
    EXPECT_EQ(doOutro.find("DesteProgramaTemp"), std::string::npos);
    EXPECT_EQ(ambiente.Listar("B"),
              (std::vector<std::string> {"B/.bloqueio", "B/DECB.xml", "B/DECB.xml.de-outro-programa",
                                         "B/GCB.xml", "B/VCB.xml"}));
    outro->Terminar();
    fs::last_write_time(aParte, fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_EQ(RecusaQueMantem([&] { store->SalvarArquivoDeclaracao(); }), teste::Aceito);
    EXPECT_EQ(ambiente.Ler(std::string("B/DECB.xml") + GravacaoSegura::ExtensaoAParte), doOutro);
    // Another program merely starts, a minute later and more: the file named to the person stays.
    store->FecharDeclaracao();
    RepositorioZirkXML(ambiente.DirDados(), {}, ambiente.Disco());
    EXPECT_EQ(ambiente.Ler(std::string("B/DECB.xml") + GravacaoSegura::ExtensaoAParte), doOutro);
}

// A writer that follows no lock (an older version of the program) saves the declaration in the moment
// between this one's check and its new file taking the name, and no name can be made beside the file to
// keep what the exchange would take out (every one taken by the person's own files, or a failing disk that
// makes neither the link nor the file): the save is refused before the exchange, saying why, the
// declaration kept open; the other's save is in its place, whole, and nothing of this save is left
// beside it, however long after.
TEST_F(TravaEntreProgramasTest, SemNomeParaOOutroNadaETrocado)
{
    namespace fs = std::filesystem;
    const std::string relativo = AmbienteDeclaracoes::CaminhoDEC("B");
    const std::string dec = ambiente.DirDados() + relativo;
    const auto nomesTomados = [&] {
        for (int numero = 1; numero <= 100; ++numero)
            ambiente.Escrever(relativo + GravacaoSegura::ExtensaoAParte
                                  + (numero == 1 ? "" : "-" + std::to_string(numero)),
                              "da pessoa");
    };
    const struct
    {
        const char *descricao;
        bool discoFalha;
    } casos[] = {{"todos os nomes tomados", false}, {"o disco não faz o nome", true}};
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.descricao);
        fs::remove_all(ambiente.DirDados() + "B");
        ambiente.EscreverDeclaracao("B", "Bia");
        if (!caso.discoFalha)
            nomesTomados();
        const std::vector<std::string> antes = ambiente.Listar("B");
        store->AbrirDeclaracao(b);
        Raiz().append_child("DesteProgramaTemp");
        const std::string doOutro = AmbienteDeclaracoes::Documento("Declaracao", "<DoOutroPrograma/>");
        bool escreveu = false;
        ambiente.SimularFalha([&](const std::string &caminho, GravacaoSegura::Etapa etapa) {
            if (caminho == dec && etapa == GravacaoSegura::Etapa::Renomeacao && !escreveu) {
                ambiente.Escrever("B/outro", doOutro);
                fs::rename(ambiente.DirDados() + "B/outro", dec);
                escreveu = true;
            }
            return caso.discoFalha && caminho.find(GravacaoSegura::ExtensaoAParte) != std::string::npos
                && (etapa == GravacaoSegura::Etapa::Ligacao || etapa == GravacaoSegura::Etapa::Escrita);
        });
        EXPECT_EQ(RecusaQueMantem([&] { store->SalvarArquivoDeclaracao(); }),
                  GravacaoRecusada(FormatadorMensagem::Formatar(
                      mensagens::xml::SemNomeParaOutro, {dec, dec + GravacaoSegura::ExtensaoAParte})));
        ambiente.SimularFalha(nullptr);
        EXPECT_EQ(ambiente.Ler(relativo), doOutro);
        EXPECT_TRUE(Raiz().child("DesteProgramaTemp")) << "what was typed here stays in memory";
        store->FecharDeclaracao();
        for (const std::string &nome : ambiente.Listar("B"))
            if (nome.find(".zirk-") != std::string::npos)
                fs::last_write_time(ambiente.DirDados() + nome,
                                    fs::file_time_type::clock::now() - std::chrono::hours(1));
        RepositorioZirkXML(ambiente.DirDados(), {}, ambiente.Disco());
        EXPECT_EQ(ambiente.Listar("B"), antes);
    }
}

// One save writes the declaration document and then the capital gains document, and the lock is lost
// between the two (deleted, and another program opens the declaration): the lock was proven once, before
// the first file, for the whole save, which is written whole and told as written. A file another program
// changed meanwhile is still never written over: the save that meets one after writing part of its files
// says which are written, and that the rest stays on the screen.
TEST_F(TravaEntreProgramasTest, GravacaoDeVariosArquivosProvaATravaUmaVez)
{
    const std::string gc = "B/GCB.xml";
    const auto gravarAsDuas = [&](const std::function<void()> &entre) {
        ambiente.EscreverDeclaracao("B", "Bia");
        store->AbrirDeclaracao(b);
        Raiz().append_child("DesteProgramaDEC");
        store->GetDocumentoGanhosCapital().document_element().append_child("DesteProgramaGC");
        return RecusaQueMantem([&] {
            const GravacaoDeclaracao gravacao(*store);
            store->SalvarArquivoDeclaracao();
            entre();
            store->SalvarArquivoGanhosCapital();
        });
    };

    std::optional<OutroPrograma> outro;
    EXPECT_EQ(gravarAsDuas([&] {
                  std::filesystem::remove(Trava());
                  Partida partida;
                  outro.emplace(ambiente.DirDados(), GravacaoSegura(), partida.Leitura(), AbrirB);
                  partida.Dar();
                  EXPECT_EQ(outro->Resposta(), "aberta");
              }),
              teste::Aceito);
    EXPECT_NE(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("B")).find("DesteProgramaDEC"), std::string::npos);
    EXPECT_NE(ambiente.Ler(gc).find("DesteProgramaGC"), std::string::npos);
    outro->Terminar();
    store->FecharDeclaracao();

    std::string editado;
    EXPECT_EQ(
        gravarAsDuas([&] {
            editado = ambiente.Ler(gc) + "<!-- a mao -->";
            ambiente.Escrever(gc, editado);
        }),
        std::string(FormatadorMensagem::Formatar(mensagens::xml::DeclaracaoAlteradaPorOutro,
                                                 {ambiente.DirDados() + gc}))
            + " "
            + FormatadorMensagem::Formatar(mensagens::xml::AlteracoesEmParte,
                                           {ambiente.DirDados() + AmbienteDeclaracoes::CaminhoDEC("B")}));
    EXPECT_NE(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("B")).find("DesteProgramaDEC"), std::string::npos);
    EXPECT_EQ(ambiente.Ler(gc), editado);
    store->FecharDeclaracao();
}

// A hand changes a value of the declaration in place and makes the file keep its size and the CRC-32
// of what was read (some spaces between attributes turned into tabs), the XML still whole: the save
// sees another file all the same, refuses, and leaves the hand's file as it is.
TEST_F(TravaEntreProgramasTest, EdicaoQueGuardaOCrcERecusada)
{
    const std::string relativo = AmbienteDeclaracoes::CaminhoDEC("B");
    const std::string espacos(64, ' ');
    ambiente.EscreverDeclaracao("B", "Bia", "<Bem Valor=\"1000,00\"" + espacos + "/>");
    store->AbrirDeclaracao(b);
    const std::string lido = ambiente.Ler(relativo);
    std::string mudado = lido;
    mudado.replace(mudado.find("1000,00"), 7, "9000,00");
    mudado = ForjarCrc(mudado, lido, mudado.find(espacos));
    ASSERT_FALSE(mudado.empty());
    ASSERT_EQ(mudado.size(), lido.size());
    ASSERT_EQ(::crc32(0, reinterpret_cast<const Bytef *>(mudado.data()), static_cast<uInt>(mudado.size())),
              ::crc32(0, reinterpret_cast<const Bytef *>(lido.data()), static_cast<uInt>(lido.size())));
    pugi::xml_document valido;
    ASSERT_TRUE(valido.load_string(mudado.c_str()));
    ambiente.Escrever(relativo, mudado);
    Raiz().append_child("DesteProgramaTemp");
    EXPECT_EQ(RecusaQueMantem([&] { store->SalvarArquivoDeclaracao(); }),
              GravacaoRecusada(FormatadorMensagem::Formatar(mensagens::xml::DeclaracaoAlteradaPorOutro,
                                                            {ambiente.DirDados() + relativo})));
    EXPECT_EQ(ambiente.Ler(relativo), mudado);
}

} // namespace
} // namespace zirk
