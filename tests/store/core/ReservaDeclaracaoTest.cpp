#include "store/core/ReservaDeclaracao.h"

#include "base/messages/ArgumentoMensagem.h"
#include "common/FalhaEsperada.h"
#include "common/PastaTemporaria.h"
#include "common/store/AmbienteDeclaracoes.h"
#include "common/store/OutroPrograma.h"
#include "model/declaration/Declaracao.h"
#include "store/core/ERepositorioXMLError.h"
#include "store/core/TravaDeclaracao.h"
#include "store/declaration/RepositorioZirkXML.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zirk {
namespace {

namespace fs = std::filesystem;
using teste::AmbienteDeclaracoes;
using teste::MensagemDaFalha;

const std::string Reserva = std::string("A/") + ReservaDeclaracao::NomePasta + "/";
const std::string Registro = Reserva + ReservaDeclaracao::NomeRegistro;

// Declarations A (Ana) and B (Bia), and an operation over A stopped half-way: its reserve made and
// A's declaration document replaced by a new one, as a restore that was cut short leaves them.
class ReservaDeclaracaoTest : public ::testing::Test
{
protected:
    ReservaDeclaracaoTest()
    {
        ambiente.EscreverDeclaracao("A", "Ana");
        ambiente.EscreverDeclaracao("B", "Bia");
        antes = ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A"));
    }

    // The operation's own step: a new file in the document's place, as every write of the store does.
    void TrocarDocumento() const
    {
        ambiente.Apagar(AmbienteDeclaracoes::CaminhoDEC("A"));
        ambiente.Escrever(
            AmbienteDeclaracoes::CaminhoDEC("A"),
            AmbienteDeclaracoes::Documento("Declaracao", AmbienteDeclaracoes::ElementoId("A", "Nova")));
    }

    // The program that ran the operation ends without settling it.
    void Interromper() const
    {
        RepositorioZirkXML programa(ambiente.DirDados());
        programa.ReservarDeclaracao(a);
        TrocarDocumento();
    }

    std::string Documento() const { return ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC("A")); }

public: // for the damage of each case
    AmbienteDeclaracoes ambiente;
    teste::PastaTemporaria fora; // a folder of the user outside the data folder
    IdDeclaracao a {"A"}, b {"B"};
    std::string antes;
};

// A second program that starts while the first one restores a declaration leaves the reserve to it,
// neither opens the declaration half-way nor begins another operation over it; once the first one is
// killed, the next start puts the declaration back and says so.
TEST_F(ReservaDeclaracaoTest, OutroProgramaDeixaAReservaDeUmaOperacaoViva)
{
    int pronto[2], terminar[2];
    ASSERT_EQ(::pipe(pronto), 0);
    ASSERT_EQ(::pipe(terminar), 0);
    const pid_t restauracao = ::fork();
    if (restauracao == 0) {
        RepositorioZirkXML programa(ambiente.DirDados());
        programa.ReservarDeclaracao(a);
        TrocarDocumento();
        char c = 'x';
        (void)!::write(pronto[1], &c, 1);
        (void)!::read(terminar[0], &c, 1); // the restore goes on until it is killed
        ::_exit(0);
    }
    char c;
    ASSERT_EQ(::read(pronto[0], &c, 1), 1);
    const std::string novo = Documento();
    {
        RepositorioZirkXML outro(ambiente.DirDados());
        EXPECT_TRUE(outro.AvisosDeInicio().empty());
        EXPECT_TRUE(ambiente.Existe(Registro));
        EXPECT_EQ(Documento(), novo);
        const std::string emUso = "processo " + std::to_string(restauracao) + " no computador";
        EXPECT_NE(MensagemDaFalha<ERepositorioXMLError>([&] { outro.AbrirDeclaracao(a); }).find(emUso),
                  std::string::npos);
        EXPECT_NE(MensagemDaFalha<ERepositorioXMLError>([&] { outro.ReservarDeclaracao(a); }).find(emUso),
                  std::string::npos);
        EXPECT_NE(MensagemDaFalha<ERepositorioXMLError>([&] { outro.ExcluirDeclaracao(a); }).find(emUso),
                  std::string::npos);
        EXPECT_TRUE(ambiente.Existe(Registro));
        outro.AbrirDeclaracao(b);
    }
    ::kill(restauracao, SIGKILL);
    ::waitpid(restauracao, nullptr, 0);

    RepositorioZirkXML depois(ambiente.DirDados());
    EXPECT_EQ(Documento(), antes);
    EXPECT_FALSE(ambiente.Existe(Reserva));
    EXPECT_FALSE(ambiente.Existe(std::string("A/") + TravaDeclaracao::NomeArquivo));
    EXPECT_EQ(depois.AvisosDeInicio(),
              std::vector<std::string> {
                  "Uma operação sobre a declaração de Ana (restauração de cópia, importação ou gravação para "
                  "entrega) foi interrompida; a declaração anterior foi mantida."});
    depois.AbrirDeclaracao(a);
}

// The operation's lock is taken before its reserve is made and given back once the reserve is gone,
// whether the declaration was open or not.
TEST_F(ReservaDeclaracaoTest, OperacaoTravaADeclaracaoEnquantoHaReserva)
{
    const std::string trava = std::string("A/") + TravaDeclaracao::NomeArquivo;
    for (bool aberta : {false, true}) {
        SCOPED_TRACE(aberta);
        RepositorioZirkXML programa(ambiente.DirDados());
        if (aberta)
            programa.AbrirDeclaracao(a);
        programa.ReservarDeclaracao(a);
        EXPECT_TRUE(ambiente.Existe(trava));
        programa.FecharDeclaracao();
        EXPECT_TRUE(ambiente.Existe(trava)) << "closing the declaration keeps the operation's lock";
        programa.ConfirmarReserva(a);
        EXPECT_FALSE(ambiente.Existe(trava));
        programa.ReservarDeclaracao(a);
        TrocarDocumento();
        programa.DesfazerReserva(a);
        EXPECT_FALSE(ambiente.Existe(trava));
        EXPECT_EQ(Documento(), antes);
    }
    // A new declaration's folder goes with its reserve.
    RepositorioZirkXML programa(ambiente.DirDados());
    programa.ReservarDeclaracao(IdDeclaracao("C"));
    programa.DesfazerReserva(IdDeclaracao("C"));
    EXPECT_FALSE(ambiente.Existe("C"));
}

// A reserve that is not what its operation left is never taken as it is: nothing is moved, the
// reserve stays, the start says so, and only its declaration is held back.
TEST_F(ReservaDeclaracaoTest, ReservaDanificadaNaoMoveNada)
{
    struct Caso
    {
        const char *nome;
        std::function<void(ReservaDeclaracaoTest &)> estragar;
        const char *defeito;
    };
    const Caso casos[] = {
        {"arquivo guardado ausente",
         [](ReservaDeclaracaoTest &t) { t.ambiente.Apagar(Reserva + "DECA.xml"); },
         "arquivo guardado ausente"},
        {"lixo no lugar do arquivo guardado",
         [](ReservaDeclaracaoTest &t) { t.ambiente.Escrever(Reserva + "DECA.xml", "lixo"); },
         "tamanho diferente do guardado"},
        {"ligação no lugar do arquivo guardado",
         [](ReservaDeclaracaoTest &t) {
             t.fora.Escrever("DECA.xml", t.antes);
             t.ambiente.Apagar(Reserva + "DECA.xml");
             fs::create_symlink(t.fora / "DECA.xml", t.ambiente.DirDados() + Reserva + "DECA.xml");
         },
         "não é um arquivo"},
        {"reserva ligada a outra pasta",
         [](ReservaDeclaracaoTest &t) {
             fs::rename(t.ambiente.DirDados() + Reserva, t.fora / "reserva");
             fs::create_symlink(t.fora / "reserva",
                                t.ambiente.DirDados() + "A/" + ReservaDeclaracao::NomePasta);
         },
         "não é uma pasta"},
        {"registro vazio", [](ReservaDeclaracaoTest &t) { t.ambiente.Escrever(Registro, ""); },
         "registro vazio"},
        // A sparse file that claims 64 GiB: never read.
        {"registro grande demais",
         [](ReservaDeclaracaoTest &t) { fs::resize_file(t.ambiente.DirDados() + Registro, 64ull << 30); },
         "é grande demais para um arquivo desse tipo"},
        {"arquivo fora do registro",
         [](ReservaDeclaracaoTest &t) {
             t.ambiente.Escrever(
                 Registro,
                 "GCA.xml " + std::to_string(fs::file_size(t.ambiente.DirDados() + Reserva + "GCA.xml"))
                     + " 0\nfim\n");
         },
         "arquivo fora do registro"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        ReservaDeclaracaoTest &t = *this;
        fs::remove_all(ambiente.DirDados());
        fs::create_directories(ambiente.DirDados());
        fs::remove_all(fora.Caminho());
        fs::create_directories(fora.Caminho());
        ambiente.EscreverDeclaracao("A", "Ana");
        ambiente.EscreverDeclaracao("B", "Bia");
        Interromper();
        caso.estragar(t);
        const std::string novo = Documento();

        RepositorioZirkXML programa(ambiente.DirDados());
        EXPECT_EQ(Documento(), novo);
        EXPECT_TRUE(ambiente.Existe(AmbienteDeclaracoes::CaminhoGC("A")));
        EXPECT_TRUE(ambiente.Existe(AmbienteDeclaracoes::CaminhoVC("A")));
        EXPECT_TRUE(
            fs::exists(fs::symlink_status(ambiente.DirDados() + Reserva.substr(0, Reserva.size() - 1))));
        if (fs::exists(fora / "reserva")) {
            EXPECT_TRUE(fs::exists(fora / "reserva" / ReservaDeclaracao::NomeRegistro));
        }
        const auto avisos = programa.AvisosDeInicio();
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_EQ(
            avisos[0].rfind(
                "Uma operação sobre a declaração de Ana (restauração de cópia, importação ou gravação para "
                "entrega) foi interrompida e não pôde ser desfeita "
                "(Repositório XML - A reserva da declaração está danificada (",
                0),
            0u)
            << avisos[0];
        EXPECT_NE(avisos[0].find(caso.defeito), std::string::npos) << avisos[0];
        EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { programa.AbrirDeclaracao(a); }),
                  mensagens::xml::DeclaracaoRetida);
        EXPECT_EQ(MensagemDaFalha<ERepositorioXMLError>([&] { programa.ExcluirDeclaracao(a); }),
                  mensagens::xml::DeclaracaoRetida);
        programa.AbrirDeclaracao(b);
        programa.FecharDeclaracao();
    }
}

// The same reserve, whole, is put back.
TEST_F(ReservaDeclaracaoTest, ReservaInteiraEDevolvida)
{
    Interromper();
    RepositorioZirkXML programa(ambiente.DirDados());
    EXPECT_EQ(Documento(), antes);
    EXPECT_FALSE(ambiente.Existe(Reserva));
    EXPECT_EQ(programa.AvisosDeInicio().size(), 1u);
}

// The store never reads or writes through a symbolic link planted in the data folder: the file it
// names stays as it was, the link stays, and the message names the file.
TEST_F(ReservaDeclaracaoTest, LigacoesNaPastaDeDadosNaoSaoSeguidas)
{
    const std::string ligacao = "é uma ligação simbólica";
    fora.Escrever("meu.txt", "meu arquivo");
    auto plantar = [&](const std::string &relativo) {
        ambiente.Apagar(relativo);
        fs::create_symlink(fora / "meu.txt", ambiente.DirDados() + relativo);
    };

    plantar("declaracoes.xml");
    const std::string indice
        = MensagemDaFalha<ERepositorioXMLError>([&] { RepositorioZirkXML programa(ambiente.DirDados()); });
    EXPECT_NE(indice.find(ambiente.DirDados() + "declaracoes.xml: " + ligacao), std::string::npos) << indice;
    EXPECT_EQ(fora.Ler("meu.txt"), "meu arquivo");
    EXPECT_TRUE(fs::is_symlink(ambiente.DirDados() + "declaracoes.xml"));

    ambiente.Apagar("declaracoes.xml");
    fora.Escrever("meu.txt", antes);
    RepositorioZirkXML programa(ambiente.DirDados());
    programa.AbrirDeclaracao(a);
    // Planted while the declaration is open: the file read is no longer there.
    plantar(AmbienteDeclaracoes::CaminhoDEC("A"));
    const std::string salvar
        = MensagemDaFalha<ERepositorioXMLError>([&] { programa.SalvarArquivoDeclaracao(); });
    EXPECT_EQ(salvar.rfind(
                  FormatadorMensagem::Formatar(mensagens::xml::DeclaracaoAlteradaPorOutro,
                                               {ambiente.DirDados() + AmbienteDeclaracoes::CaminhoDEC("A")}),
                  0),
              0u)
        << salvar;
    programa.FecharDeclaracao();
    const std::string reservar
        = MensagemDaFalha<ERepositorioXMLError>([&] { programa.ReservarDeclaracao(a); });
    EXPECT_NE(reservar.find("Erro guardando a reserva do arquivo " + ambiente.DirDados()
                            + AmbienteDeclaracoes::CaminhoDEC("A")),
              std::string::npos)
        << reservar;
    // Nor is the declaration read through it.
    EXPECT_THROW(programa.AbrirDeclaracao(a), ERepositorioXMLError);
    EXPECT_EQ(fora.Ler("meu.txt"), antes);
    EXPECT_TRUE(fs::is_symlink(ambiente.DirDados() + AmbienteDeclaracoes::CaminhoDEC("A")));
    EXPECT_FALSE(ambiente.Existe(Reserva));
    EXPECT_FALSE(ambiente.Existe(std::string("A/") + TravaDeclaracao::NomeArquivo));
}

// A key folder planted as a link to a folder of the user that holds a declaration is never read,
// written or deleted through: the start leaves it out and says so once, and opening, creating,
// reserving or deleting the declaration of that key leaves the user's folder as it was.
TEST_F(ReservaDeclaracaoTest, PastaDeDeclaracaoQueEhLigacaoFicaDeFora)
{
    fs::rename(ambiente.DirDados() + "A", fora / "A");
    fs::create_directory_symlink(fora / "A", ambiente.DirDados() + "A");
    auto conteudoFora = [&] {
        std::vector<std::string> arquivos;
        for (const auto &item : fs::directory_iterator(fora / "A")) {
            const std::string nome = item.path().filename().string();
            arquivos.push_back(nome + "=" + fora.Ler("A/" + nome));
        }
        std::sort(arquivos.begin(), arquivos.end());
        return arquivos;
    };
    const std::vector<std::string> original = conteudoFora();

    RepositorioZirkXML programa(ambiente.DirDados());
    const std::vector<std::string> avisos = programa.AvisosDeInicio();
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].rfind("A pasta A, na pasta de dados, é uma ligação simbólica", 0), 0u) << avisos[0];
    EXPECT_THROW(programa.AbrirDeclaracao(a), ERepositorioXMLError);
    EXPECT_THROW(programa.RecuperarDeclaracao(a), ERepositorioXMLError);
    EXPECT_THROW(programa.ReservarDeclaracao(a), ERepositorioXMLError);
    programa.ExcluirDeclaracao(a);
    EXPECT_EQ(conteudoFora(), original);
    EXPECT_TRUE(fs::is_symlink(ambiente.DirDados() + "A"));
    programa.AbrirDeclaracao(b);
}

// While an operation over A runs (its reserve keeps a second name of the index, and it has given A's
// entry a new name, or removed it and made it again at the end, as a restore does), another program
// gives declaration B its receipt and creates declaration C. The operation undone, by itself or by the
// next start once it was killed, puts back A's files and A's own entry as they were, in its place; the
// index keeps B's receipt and C.
TEST_F(ReservaDeclaracaoTest, DesfazerDevolveSoAEntradaDaPropriaDeclaracao)
{
    const auto entradas = [&] {
        pugi::xml_document indice;
        indice.load_string(ambiente.Ler("declaracoes.xml").c_str());
        std::vector<std::string> lidas;
        for (pugi::xml_node entrada : indice.document_element().children())
            lidas.push_back(std::string(entrada.attribute("IDDeclaracao").value()) + " "
                            + entrada.attribute("Nome").value() + " " + entrada.attribute("Recibo").value());
        return lidas;
    };
    bool refeita = false; // the operation removes A's entry and makes it again
    const auto operar = [&](RepositorioZirkXML &operacao) {
        operacao.ReservarDeclaracao(a);
        TrocarDocumento();
        IdDeclaracao nova("A");
        nova.SetNome("Nova");
        if (refeita) {
            operacao.RemoverDoIndice(a);
            operacao.AdicionarAoIndice(nova);
        } else {
            operacao.AtualizarNoIndice(nova);
        }
    };
    const auto outroPrograma = [&] {
        teste::Partida partida;
        teste::OutroPrograma outro(
            ambiente.DirDados(), GravacaoSegura(), partida.Leitura(), [&](RepositorioZirkXML &store) {
                IdDeclaracao &entregue = store.RecuperarDeclaracao(b)->GetIdDeclaracao();
                entregue.SetRecibo("123456789012");
                store.SalvarDeclaracao(entregue);
                store.RecuperarDeclaracao(IdDeclaracao("C"));
                return std::string("feito");
            });
        partida.Dar();
        EXPECT_EQ(outro.Resposta(), "feito");
    };
    for (const auto &[morto, refazer] :
         {std::pair(false, false), std::pair(true, false), std::pair(false, true), std::pair(true, true)}) {
        SCOPED_TRACE(std::string(morto ? "undone by the next start" : "undone by the operation")
                     + (refazer ? ", its entry made again" : ""));
        refeita = refazer;
        fs::remove_all(ambiente.DirDados());
        fs::create_directories(ambiente.DirDados());
        ambiente.EscreverDeclaracao("A", "Ana");
        ambiente.EscreverDeclaracao("B", "Bia");
        {
            RepositorioZirkXML inicio(ambiente.DirDados());
        }
        if (morto) {
            int pronto[2];
            ASSERT_EQ(::pipe(pronto), 0);
            const pid_t operacao = ::fork();
            if (operacao == 0) {
                RepositorioZirkXML programa(ambiente.DirDados());
                operar(programa);
                char c = 'x';
                (void)!::write(pronto[1], &c, 1);
                ::pause(); // until it is killed
                ::_exit(0);
            }
            char c;
            ASSERT_EQ(::read(pronto[0], &c, 1), 1);
            outroPrograma();
            ::kill(operacao, SIGKILL);
            ::waitpid(operacao, nullptr, 0);
            ::close(pronto[0]);
            ::close(pronto[1]);
            RepositorioZirkXML depois(ambiente.DirDados());
            EXPECT_EQ(depois.AvisosDeInicio().size(), 1u);
        } else {
            RepositorioZirkXML programa(ambiente.DirDados());
            operar(programa);
            outroPrograma();
            programa.DesfazerReserva(a);
        }
        EXPECT_EQ(Documento(), antes);
        EXPECT_FALSE(ambiente.Existe(Reserva));
        EXPECT_EQ(entradas(), (std::vector<std::string> {"A Ana ", "B Bia 123456789012", "C  "}));
    }
}

} // namespace
} // namespace zirk
