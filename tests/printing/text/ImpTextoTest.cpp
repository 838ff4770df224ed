/*
 * Checks the text-mode print job by the very lines a printer would receive. A job writes its lines
 * to a temporary spool file, keeps a count that decides where pages break and, when sent, hands
 * the bytes to the print system, which here writes them to a file. The count is not the number of
 * lines written: a header of n lines counts n + 4 but writes n + 2. The run object outlives its
 * jobs and carries header and accent mode from one to the next.
 */
#include "printing/text/ImpTexto.h"

#include "common/PastaTemporaria.h"
#include "common/base/ApresentadorGravador.h"
#include "model/common/Excecoes.h"
#include "printing/text/SistemaImpressaoDeTeste.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sys/resource.h>

namespace zirk {
namespace {

namespace fs = std::filesystem;

// The three spaces are the left margin that printed text gets too; the 74 columns after it are the
// width at which text wraps.
const std::string Traco = "   " + std::string(74, '_');
const std::string Tracejado = "   " + std::string(74, '-');
// The page break travels on a line of its own, so it shows up as one element among the lines
// received.
const std::string Salto = "\f";

// Each test spools into a temporary folder of its own (TMPDIR) and prints into a file.
class ImpTextoTeste : public ::testing::Test
{
protected:
    ImpTextoTeste()
        : sistema(std::make_shared<teste::SistemaImpressaoDeTeste>(saida.Caminho()))
        , execucao(sistema)
    {
        // Copied into a string because the setenv below may invalidate the pointer getenv gave.
        // The variable is set before a job exists, as a job creates its spool file when it is
        // constructed.
        if (const char *anterior = std::getenv("TMPDIR"))
            m_tmpdirAnterior = anterior;
        ::setenv("TMPDIR", spool.Caminho().c_str(), 1);
    }

    ~ImpTextoTeste() override
    {
        // An unset variable is removed again rather than set to an empty text, so later tests in
        // the process find the environment as it was.
        if (m_tmpdirAnterior)
            ::setenv("TMPDIR", m_tmpdirAnterior->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

    // Clears the header first, because the run still holds the lines of the job before. The spool
    // file lives as long as the job returned, so dropping the pointer deletes it.
    std::unique_ptr<ImpTexto> NovoTrabalho(const std::vector<std::string> &cabecalho = {},
                                           const std::string &acentuacao = "S/ACENTO")
    {
        auto imp = std::make_unique<ImpTexto>(execucao, mensagens);
        imp->DefinirAcentuacao(acentuacao);
        imp->LimparCabecalho();
        for (const std::string &linha : cabecalho)
            imp->AdicionarCabecalho(linha);
        return imp;
    }

    // Sends the job and gives the lines the printer received.
    std::vector<std::string> Enviar(ImpTexto &imp)
    {
        imp.EnviarImpressora();
        // Several tests send one job after another and expect the lines of the latest alone, so
        // the file has to begin anew with each job sent.
        std::string bytes = saida.Ler("saida.prn");
        std::vector<std::string> linhas;
        for (std::size_t inicio = 0, fim; inicio < bytes.size(); inicio = fim + 2) {
            fim = bytes.find("\r\n", inicio);
            EXPECT_NE(fim, std::string::npos) << "a última linha não terminou em CR LF";
            // Going on would be endless: npos + 2 wraps round to 1 and the loop would start over
            // near the beginning.
            if (fim == std::string::npos)
                break;
            linhas.push_back(bytes.substr(inicio, fim - inicio));
        }
        return linhas;
    }

    // The order of a directory listing is unspecified, so with more than one file only the number
    // of names can be compared.
    std::vector<std::string> ArquivosDoSpool() const
    {
        std::vector<std::string> nomes;
        for (const auto &entrada : fs::directory_iterator(spool.Caminho()))
            nomes.push_back(entrada.path().filename().string());
        return nomes;
    }

    teste::PastaTemporaria spool;
    // Declared before sistema, which is built on this folder, as sistema is before execucao; the
    // constructor depends on this order.
    teste::PastaTemporaria saida;
    teste::MensagensGravadas mensagens;
    std::shared_ptr<teste::SistemaImpressaoDeTeste> sistema;
    // The run the test's jobs go on, over the test's system.
    ExecucaoImpTexto execucao;

private:
    // Empty when TMPDIR was not set, which is not the same as set to an empty text.
    std::optional<std::string> m_tmpdirAnterior;
};

// Takes a string and not a char because an accented letter is more than one byte in UTF-8.
std::string Repetir(const std::string &trecho, int vezes)
{
    std::string r;
    for (int i = 0; i < vezes; ++i)
        r += trecho;
    return r;
}

std::vector<std::string> Juntar(std::initializer_list<std::vector<std::string>> partes)
{
    std::vector<std::string> r;
    for (const auto &parte : partes)
        r.insert(r.end(), parte.begin(), parte.end());
    return r;
}

TEST_F(ImpTextoTeste, PrimeiroTextoTrazOCabecalhoEntreTracosEOEnvioFechaAPagina)
{
    auto imp = NovoTrabalho({"IMPOSTO DE RENDA", "CPF:123"});
    imp->ImprimirTexto("Nome: Fulano");
    imp->ImprimirTracejado();
    // Two header lines and 4 for the header itself, one text and one dashed rule make 8, although
    // only 7 lines reach the printer, the form feed included.
    EXPECT_EQ(imp->LinhasContadas(), 2 + 4 + 1 + 1);
    EXPECT_EQ(Enviar(*imp),
              (std::vector<std::string> {Traco, "   IMPOSTO DE RENDA", "   CPF:123", Traco, "   Nome: Fulano",
                                         Tracejado, Salto}));
    EXPECT_TRUE(mensagens->pedidos.empty());
}

TEST_F(ImpTextoTeste, CabecalhoDeNLinhasContaNMais4)
{
    // With n = 0 the header still prints its two rules and counts 4, so the text takes the count
    // to 5.
    for (int n : {0, 1, 3, 4}) {
        std::vector<std::string> cabecalho;
        for (int i = 0; i < n; ++i)
            cabecalho.push_back("linha " + std::to_string(i));
        auto imp = NovoTrabalho(cabecalho);
        imp->ImprimirTexto("texto");
        EXPECT_EQ(imp->LinhasContadas(), n + 4 + 1) << n << " linhas";
        // Written: two rules, the header, the text and the closing form feed.
        EXPECT_EQ(Enviar(*imp).size(), static_cast<std::size_t>(n + 4)) << n << " linhas";
    }
}

TEST_F(ImpTextoTeste, TextoComContagemAcimaDe60ComecaPaginaNova)
{
    auto imp = NovoTrabalho({"CABEÇALHO 1", "CABEÇALHO 2", "CABEÇALHO 3", "CABEÇALHO 4"});
    // The header counts 8; the 53rd text prints at count 60 and still fits.
    for (int i = 1; i <= 53; ++i)
        imp->ImprimirTexto("linha " + std::to_string(i));
    // 8 for the header and 53 texts. The page is not broken on reaching 61; the next text finds
    // the count above 60 and breaks before it prints.
    EXPECT_EQ(imp->LinhasContadas(), 61);
    imp->ImprimirTexto("linha 54");
    EXPECT_EQ(imp->LinhasContadas(), 8 + 1);

    std::vector<std::string> linhas = Enviar(*imp);
    // Six lines of header, 53 texts, the form feed, the header again, text 54 and the closing form
    // feed: 68 lines, with the page break at index 59.
    ASSERT_EQ(linhas.size(), 6u + 53 + 1 + 6 + 1 + 1);
    EXPECT_EQ(linhas[6 + 52], "   linha 53");
    EXPECT_EQ(std::vector<std::string>(linhas.begin() + 59, linhas.end()),
              (std::vector<std::string> {Salto, Traco, "   CABECALHO 1", "   CABECALHO 2", "   CABECALHO 3",
                                         "   CABECALHO 4", Traco, "   linha 54", Salto}));
}

TEST_F(ImpTextoTeste, TracoQuebraSoEmExatamente61)
{
    auto imp = NovoTrabalho();
    imp->ImprimirTexto("primeira"); // 4 of the empty header and 1
    for (int i = 0; i < 55; ++i)
        imp->ImprimirTexto("x");
    ASSERT_EQ(imp->LinhasContadas(), 60);
    // A wrapped text at 60 still prints on this page and takes the count to 62.
    imp->ImprimirTexto(std::string(70, 'a') + " bbbb");
    EXPECT_EQ(imp->LinhasContadas(), 62);
    // A rule breaks the page only when the count is exactly 61. The wrapped text jumped from 60 to
    // 62, so this rule stays on the page, where another text would have begun a new one.
    imp->ImprimirTraco();
    EXPECT_EQ(imp->LinhasContadas(), 63);

    std::vector<std::string> linhas = Enviar(*imp);
    ASSERT_EQ(linhas.size(), 2u + 1 + 55 + 2 + 1 + 1);
    EXPECT_EQ(std::vector<std::string>(linhas.end() - 4, linhas.end()),
              (std::vector<std::string> {"   " + std::string(70, 'a') + " ", "   bbbb", Traco, Salto}));
}

TEST_F(ImpTextoTeste, SaltoForcado)
{
    const std::vector<std::string> cabecalho = {"CPF:1"};
    const std::vector<std::string> novaPagina = {Salto, Traco, "   CPF:1", Traco};
    struct Caso
    {
        const char *nome;
        // Null stands for the text case, since ImprimirTexto takes an argument and does not fit
        // this pointer type.
        void (ImpTexto::*depois)();
        std::string linha;
    };
    for (const Caso &caso :
         {Caso {"texto", nullptr, "   depois"}, Caso {"traço", &ImpTexto::ImprimirTraco, Traco},
          Caso {"tracejado", &ImpTexto::ImprimirTracejado, Tracejado}}) {
        auto imp = NovoTrabalho(cabecalho);
        imp->ImprimirTexto("antes");
        imp->ForcarSaltoPagina();
        // A forced break puts the count at 61, the one value at which a text and both kinds of
        // rule all start a new page.
        EXPECT_EQ(imp->LinhasContadas(), 61) << caso.nome;
        if (caso.depois)
            (imp.get()->*caso.depois)();
        else
            imp->ImprimirTexto("depois");
        // The new page starts from its header again: 1 line and 4, then the line just printed.
        EXPECT_EQ(imp->LinhasContadas(), 1 + 4 + 1) << caso.nome;
        EXPECT_EQ(Enviar(*imp),
                  Juntar({{Traco, "   CPF:1", Traco, "   antes"}, novaPagina, {caso.linha, Salto}}))
            << caso.nome;
    }
}

TEST_F(ImpTextoTeste, SaltoForcadoAntesDoPrimeiroTextoNaoFazNada)
{
    auto imp = NovoTrabalho({"CPF:1"});
    // With nothing printed yet the count stays 0; a break taken here would send an empty page
    // ahead of the first one.
    imp->ForcarSaltoPagina();
    EXPECT_EQ(imp->LinhasContadas(), 0);
    imp->ImprimirTexto("texto");
    EXPECT_EQ(imp->LinhasContadas(), 1 + 4 + 1);
    EXPECT_EQ(Enviar(*imp), (std::vector<std::string> {Traco, "   CPF:1", Traco, "   texto", Salto}));
}

TEST_F(ImpTextoTeste, CabecalhoEAcentuacaoFicamParaOTrabalhoSeguinte)
{
    // The job is destroyed at the end of this statement, so what the next one prints can only come
    // from the run.
    NovoTrabalho({"DECLARAÇÃO"}, "BASE");
    auto seguinte = std::make_unique<ImpTexto>(execucao, mensagens);
    seguinte->ImprimirTexto("é");
    // In "BASE" an accented letter is the plain letter, a backspace and the mark struck over it: Ç
    // goes out as C, backspace, comma.
    EXPECT_EQ(Enviar(*seguinte),
              (std::vector<std::string> {Traco, "   DECLARAC\b,A\b~O", Traco, "   e\b'", Salto}));
    // A layout that wants no header lines empties the list: only the two rules stay.
    auto recibo = std::make_unique<ImpTexto>(execucao, mensagens);
    recibo->LimparCabecalho();
    recibo->ImprimirTexto("RECIBO");
    EXPECT_EQ(Enviar(*recibo), (std::vector<std::string> {Traco, Traco, "   RECIBO", Salto}));
}

TEST_F(ImpTextoTeste, TracosAntesDoPrimeiroTextoNaoTrazemCabecalho)
{
    auto imp = NovoTrabalho({"CPF:1"});
    imp->ImprimirTraco();
    imp->ImprimirTracejado();
    // Rules count themselves alone; it is the first text that brings the header, which therefore
    // lands below them.
    EXPECT_EQ(imp->LinhasContadas(), 2);
    imp->ImprimirTexto("IDENTIFICAÇÃO");
    // The two rules, then 5 for a header of one line, then the text.
    EXPECT_EQ(imp->LinhasContadas(), 2 + 5 + 1);
    EXPECT_EQ(
        Enviar(*imp),
        (std::vector<std::string> {Traco, Tracejado, Traco, "   CPF:1", Traco, "   IDENTIFICACAO", Salto}));
}

TEST_F(ImpTextoTeste, TextoLongoQuebraComMargemEContaCadaLinha)
{
    auto imp = NovoTrabalho();
    imp->ImprimirTexto(std::string(74, 'a'));
    EXPECT_EQ(imp->LinhasContadas(), 4 + 1);
    // 75 columns, one too many: the line breaks at the space, which stays at the end of the first
    // part, and both parts are counted.
    imp->ImprimirTexto(std::string(70, 'b') + " cccc");
    EXPECT_EQ(imp->LinhasContadas(), 4 + 1 + 2);
    // Without a space there is nowhere to break, so all 100 letters go out as one line and count
    // as one.
    imp->ImprimirTexto(std::string(100, 'd'));
    EXPECT_EQ(imp->LinhasContadas(), 4 + 1 + 2 + 1);
    EXPECT_EQ(Enviar(*imp),
              (std::vector<std::string> {Traco, Traco, "   " + std::string(74, 'a'),
                                         "   " + std::string(70, 'b') + " ", "   cccc",
                                         "   " + std::string(100, 'd'), Salto}));
}

TEST_F(ImpTextoTeste, AcentosNoCabecalhoENoTextoDepoisDaQuebra)
{
    auto imp = NovoTrabalho({"EXERCÍCIO"}, "C/ACENTO");
    // é has a code of its own in code page 437, byte 82 in hexadecimal; ã has none, so it is an a
    // struck over with a tilde.
    EXPECT_EQ(imp->ConverterAcentos("é ã"), "\x82 a\b~");
    imp->DefinirAcentuacao("BASE");
    // 70 letters of two bytes each, printed as three, still make one line of 70 columns.
    imp->ImprimirTexto(Repetir("ã", 70) + " fim de linha");
    const std::string base70 = Repetir("a\b~", 70);
    EXPECT_EQ(Enviar(*imp),
              (std::vector<std::string> {Traco, "   EXERCI\b'CIO", Traco, "   " + base70 + " ",
                                         "   fim de linha", Salto}));
}

TEST_F(ImpTextoTeste, PortaDaImpressoraPadrao)
{
    struct Caso
    {
        std::string entrada;
        std::string porta;
        std::string saida;
    };
    // The port is what follows the comma, without spaces or the colon. Device files count from 0,
    // so LPT4 is /dev/lp3 and COM4 is /dev/ttyS3. The match is exact: "lpt1" and "LPT5" keep their
    // name as the port but go to the system's printer, as does an empty entry.
    for (const Caso &caso : {
             Caso {"winspool,LPT1:", "LPT1", "/dev/lp0"},
             Caso {"winspool,LPT4:", "LPT4", "/dev/lp3"},
             Caso {"winspool, COM1: ", "COM1", "/dev/ttyS0"},
             Caso {"winspool,COM4:", "COM4", "/dev/ttyS3"},
             Caso {"winspool,lpt1:", "lpt1", teste::SistemaImpressaoDeTeste::ImpressoraDoSistema},
             Caso {"winspool,FILE:", "FILE", teste::SistemaImpressaoDeTeste::ImpressoraDoSistema},
             Caso {"winspool,Ne01:", "Ne01", teste::SistemaImpressaoDeTeste::ImpressoraDoSistema},
             Caso {"winspool,LPT5:", "LPT5", teste::SistemaImpressaoDeTeste::ImpressoraDoSistema},
             Caso {"", "", teste::SistemaImpressaoDeTeste::ImpressoraDoSistema},
         }) {
        sistema->entradaDispositivos = caso.entrada;
        // The openings pile up in the system shared by all the cases, so they are cleared for the
        // comparison to see just this one.
        sistema->aberturas.clear();
        auto imp = NovoTrabalho();
        EXPECT_EQ(imp->Porta(), caso.porta) << caso.entrada;
        imp->ImprimirTexto("texto");
        EXPECT_EQ(Enviar(*imp).size(), 4u) << caso.entrada;
        EXPECT_EQ(sistema->aberturas, std::vector<std::string> {caso.saida}) << caso.entrada;
    }
    EXPECT_EQ(sistema->dispositivosConsultados.back(), "Impressora");
    EXPECT_TRUE(mensagens->pedidos.empty());
}

TEST_F(ImpTextoTeste, PortaInformadaPelaImpressoraNaoGuardaAPortaDeOutroTrabalho)
{
    sistema->entradaDispositivos = "winspool,LPT1:";
    EXPECT_EQ(NovoTrabalho()->Porta(), "LPT1");
    // Now the printer object names the port itself: the job goes to the default printer, not to
    // the port of the job before.
    sistema->impressora.porta = "LPT2:";
    auto imp = NovoTrabalho();
    EXPECT_EQ(imp->Porta(), "");
    imp->ImprimirTexto("texto");
    Enviar(*imp);
    // A single opening: the first job was only created, never sent.
    EXPECT_EQ(sistema->aberturas,
              std::vector<std::string> {teste::SistemaImpressaoDeTeste::ImpressoraDoSistema});
}

TEST_F(ImpTextoTeste, FalhaAoAbrirAPortaAvisaComATextoDoSistema)
{
    sistema->entradaDispositivos = "winspool,LPT1:";
    sistema->falhaAoAbrir = "Permission denied";
    auto imp = NovoTrabalho();
    imp->ImprimirTexto("texto");
    // Sent directly and not through Enviar, as a port that does not open leaves no output to read.
    imp->EnviarImpressora();
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, "Falha ao abrir porta LPT1\rPermission denied");
    EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Personalizada);
    EXPECT_FALSE(fs::exists(sistema->ArquivoSaida()));
}

TEST_F(ImpTextoTeste, SemServicoDeImpressoraNaoHaImpressoraPadrao)
{
    // A run made without a print system. Its port is empty, so nothing stands after "porta " in
    // the message.
    execucao = ExecucaoImpTexto();
    auto imp = NovoTrabalho();
    EXPECT_EQ(imp->Porta(), "");
    imp->ImprimirTexto("texto");
    imp->EnviarImpressora();
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto,
              "Falha ao abrir porta \rNenhuma impressora padrão está disponível.");
}

TEST_F(ImpTextoTeste, ArquivoTemporarioUnicoNaPastaDoUsuarioEApagadoNoFim)
{
    {
        auto primeiro = NovoTrabalho();
        auto segundo = NovoTrabalho();
        fs::path caminho(primeiro->ObterArquivoTemporario());
        EXPECT_EQ(caminho.parent_path(), spool.Caminho());
        EXPECT_EQ(caminho.filename().string().front(), '~');
        EXPECT_NE(primeiro->ObterArquivoTemporario(), segundo->ObterArquivoTemporario());
        EXPECT_EQ(ArquivosDoSpool().size(), 2u);
        // The mask keeps the bits of the group and of others: the spool file holds the text of the
        // job, so its owner alone may have access.
        EXPECT_EQ(fs::status(caminho).permissions() & (fs::perms::group_all | fs::perms::others_all),
                  fs::perms::none);
        primeiro->ImprimirTexto("texto");
        Enviar(*primeiro);
        // Sending does not delete the file; it goes when the job is destroyed, at the end of this
        // block.
        EXPECT_TRUE(fs::exists(caminho));
    }
    EXPECT_TRUE(ArquivosDoSpool().empty());
    EXPECT_EQ(ImpTexto::ObterPastaTemporaria(), spool.Texto());
}

TEST_F(ImpTextoTeste, ArquivoTemporarioSaiTambemQuandoOTrabalhoFalha)
{
    try {
        auto imp = NovoTrabalho();
        imp->ImprimirTexto("texto");
        // Unwinding destroys the job before the handler runs, so its destructor has to remove the
        // spool file even though the job was never sent.
        throw EInOutError("falha do cadastro");
    } catch (const EInOutError &) {
    }
    EXPECT_TRUE(ArquivosDoSpool().empty());
}

TEST_F(ImpTextoTeste, SemPastaTemporariaOTrabalhoNaoComeca)
{
    ::setenv("TMPDIR", (spool / "não existe").c_str(), 1);
    EXPECT_THROW(ImpTexto(execucao, TMsgErro()), EInOutError);
    // The second case is a path that exists but is a file. In both cases the constructor throws,
    // and the listing below shows that it left nothing behind.
    spool.Escrever("arquivo", "x");
    ::setenv("TMPDIR", (spool / "arquivo").c_str(), 1);
    EXPECT_THROW(ImpTexto(execucao, TMsgErro()), EInOutError);
    EXPECT_EQ(ArquivosDoSpool(), std::vector<std::string> {"arquivo"});
}

// The disk refuses to let the spool file grow (a file size limit stands in for a full disk).
class DiscoCheio
{
public:
    explicit DiscoCheio(std::uintmax_t tamanho)
    {
        // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it
        // lets the write fail with an error the job can report.
        m_sinalAnterior = std::signal(SIGXFSZ, SIG_IGN);
        m_ok = ::getrlimit(RLIMIT_FSIZE, &m_anterior) == 0;
        rlimit limite = m_anterior;
        // Only the soft limit is lowered; the hard one stays, so an ordinary process may raise the
        // soft limit again in the destructor.
        limite.rlim_cur = static_cast<rlim_t>(tamanho);
        m_ok = m_ok && ::setrlimit(RLIMIT_FSIZE, &limite) == 0;
    }
    ~DiscoCheio()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_anterior);
        // Put back after the limit is lifted, so that no write can meet the limit while the signal
        // has its former effect.
        std::signal(SIGXFSZ, m_sinalAnterior);
    }
    bool Ativo() const { return m_ok; }

private:
    rlimit m_anterior {};
    void (*m_sinalAnterior)(int) = nullptr;
    bool m_ok = false;
};

TEST_F(ImpTextoTeste, FalhaDeGravacaoAvisaEPerdeSoAquelaLinha)
{
    auto imp = NovoTrabalho();
    imp->ImprimirTexto("antes");
    {
        // The limit is the file's present size, so the very next byte is refused. This relies on
        // the printed lines having already reached the file. The limit holds for the whole
        // process, hence the short block around it.
        DiscoCheio disco(fs::file_size(imp->ObterArquivoTemporario()));
        if (!disco.Ativo())
            GTEST_SKIP() << "sem limite de tamanho de arquivo";
        imp->ImprimirTexto("perdida");
        imp->ImprimirTraco();
    }
    imp->ImprimirTexto("depois");
    // One message for the text and one for the rule, each with its own wording.
    ASSERT_EQ(mensagens->pedidos.size(), 2u);
    EXPECT_EQ(mensagens->pedidos[0].texto, "Arquivo temporario não pode ser gravado");
    EXPECT_EQ(mensagens->pedidos[1].texto, "Arquivo não pode ser gravado");
    // Once the limit is gone the same job carries on: the refused lines are missing and those
    // around them are whole.
    EXPECT_EQ(Enviar(*imp), (std::vector<std::string> {Traco, Traco, "   antes", "   depois", Salto}));
}

} // namespace
} // namespace zirk
