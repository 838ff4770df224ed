/*
 * Exercises the hand-off of a delivery file to the transmission library that VelixaAdaptor finds
 * through the settings and "Velixa.ini". The fixture stores a declaration, has GeradorTXT write
 * its delivery file into a temporary folder and sets up a test installation of the library. Each
 * test changes the installation, its clock, the certificate option or the file, and then
 * transmits. The outcome is read from the returned code, the message or exception, and the receipt
 * left beside the delivery file.
 */
#include "operations/delivery/VelixaAdaptor.h"

#include "DeclaracaoParaEntrega.h"
#include "InstalacaoVelixa.h"
#include "base/messages/TMsgErro.h"
#include "common/FalhaEsperada.h"
#include "facade/TesteComFachada.h"
#include "model/common/Excecoes.h"
#include "operations/delivery/GeradorTXT.h"
#include "textformat/ChaveDeTeste.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"
#include "textformat/kit/ArquivosEntrega.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

namespace zirk {
namespace {

using teste::Aceito;
using teste::MensagemDaFalha;
namespace fs = std::filesystem;

const std::string Cpf = "12345678909";

class VelixaAdaptorTest : public teste::TesteComFachada
{
protected:
    VelixaAdaptorTest()
        : id(teste::GuardarParaEntrega(*fachada, Cpf))
        , arquivo(GeradorTXT(fachada, chave.configuracao, TMsgErro()).GravarArquivoEntrega(id, saida.Texto()))
    {
    }

    // The result comes back in two ways: the code as return value, the library's text in mensagem.
    // The 0 asks for a delivery without a certificate.
    int Transmitir(std::string &mensagem, const std::string &nome)
    {
        return VelixaAdaptor::TransmitirDeclaracao(chave.configuracao, nome, mensagem, 0, nullptr);
    }
    // Gives the text of the exception, or Aceito when none is thrown. The returned code and
    // mensagem are dropped, so Aceito alone does not show that the file was delivered.
    std::string Falha(const std::string &nome)
    {
        return MensagemDaFalha<std::exception>([&] {
            std::string mensagem;
            Transmitir(mensagem, nome);
        });
    }
    std::string Recibo() const { return ArquivosEntrega::Recibo(arquivo); }
    // The receipt as the program checks it before printing: its lines chained and of this CPF, and
    // its signature of the delivery file's hash.
    void ConferirRecibo() const
    {
        RepositorioDeclaracaoCentralTXT recibo(DocumentoTXT::TipoRecibo, Recibo());
        recibo.VerificarRecibo(id, "");
        // The hash is read from the delivery file at the moment of the check, so a file changed
        // after its delivery would no longer match its receipt.
        const std::string hash
            = RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoDeclaracao, arquivo).ObterHash();
        recibo.RegistroRecibo().VerificarRecibo(hash, chave.pasta.Texto());
    }

    // Members are initialised in this order, whatever the constructor's list says: velixa needs
    // chave, and arquivo is written using chave, saida and id, so it has to stay after them.
    teste::ChaveDeTeste chave;
    teste::InstalacaoVelixa velixa {chave.configuracao};
    teste::PastaTemporaria saida;
    IdDeclaracao id;
    std::string arquivo;
};

TEST_F(VelixaAdaptorTest, CadaFalhaDaInstalacaoTemSuaMensagem)
{
    using Instalacao = teste::InstalacaoVelixa;
    const std::string naoInstalado = VelixaAdaptor::NaoInstalado;
    const std::string versaoAntiga = TMsgErro::FmtMsgErr(VelixaAdaptor::VersaoAntiga);
    // Padded to exactly 260 characters: a folder path of 20 gets 240 times 'x'. The subtraction is
    // unsigned, so the folder's path must not itself be longer than 260.
    const std::string longo = saida.Texto() + std::string(260 - saida.Texto().size(), 'x');
    struct Caso
    {
        // More than a label: the loop compares it with "sem Velixa.ini" to know what Instalado
        // should answer, so renaming that case changes the expectation.
        const char *nome;
        // Changes one thing in a newly built installation just before the transmission; an empty
        // lambda leaves it whole.
        std::function<void(const Instalacao &)> preparar;
        std::string arquivo;
        std::string falha;
    };
    // The version cases mark the limit: 200701 is refused and 200702 passes. An empty or
    // non-numeric version is not taken as old and passes too.
    const Caso casos[] = {
        {"sem Velixa.ini",
         [](const Instalacao &i) { fs::remove(i.windows / VelixaAdaptor::ArquivoConfiguracao); }, arquivo,
         naoInstalado},
        {"versão antiga", [](const Instalacao &i) { i.EscreverConfiguracao("200701"); }, arquivo,
         versaoAntiga},
        {"sem biblioteca", [](const Instalacao &i) { fs::remove(i.Biblioteca()); }, arquivo, naoInstalado},
        {"biblioteca sem a função",
         [](const Instalacao &i) {
             // copy_file without options fails when the target exists, so the installed library
             // has to be removed first.
             fs::remove(i.Biblioteca());
             fs::copy_file(ZIRK_PLIXOR32, i.Biblioteca());
         },
         arquivo, naoInstalado},
        {"caminho maior que o buffer", [](const Instalacao &) {}, longo,
         TMsgErro::FmtMsgErr(VelixaAdaptor::CaminhoLongo, {longo})},
        {"versão mínima", [](const Instalacao &i) { i.EscreverConfiguracao("200702"); }, arquivo, Aceito},
        {"versão vazia", [](const Instalacao &i) { i.EscreverConfiguracao(""); }, arquivo, Aceito},
        {"versão não numérica", [](const Instalacao &i) { i.EscreverConfiguracao("nova"); }, arquivo, Aceito},
    };
    for (const Caso &caso : casos) {
        // Built anew for each case over the same settings, so what one case removed or rewrote
        // does not reach the next.
        Instalacao instalacao {chave.configuracao};
        caso.preparar(instalacao);
        EXPECT_EQ(Falha(caso.arquivo), caso.falha) << caso.nome;
        // Instalado depends on "Velixa.ini" alone: with the library missing it still answers true,
        // although transmitting then fails with NaoInstalado.
        EXPECT_EQ(VelixaAdaptor::Instalado(chave.configuracao), std::string(caso.nome) != "sem Velixa.ini")
            << caso.nome;
    }
    // Checked after the whole table, so it covers the accepted transmissions as well as the
    // refused ones.
    EXPECT_FALSE(fs::exists(Recibo() + ".korval"));
}

// The whole hand-off: the stand-in checks the file, signs the receipt it leaves beside it, and the
// program's own checks accept that receipt. The library ran in its own folder; the program's current
// folder, where its file dialogs open, is its own again afterwards.
TEST_F(VelixaAdaptorTest, EntregaNoPrazoDeixaReciboAssinado)
{
    const fs::path atual = fs::current_path();
    std::string mensagem;
    ASSERT_EQ(Transmitir(mensagem, arquivo), VelixaAdaptor::Entregue) << mensagem;
    EXPECT_FALSE(mensagem.empty());
    EXPECT_NO_THROW(ConferirRecibo());
    EXPECT_EQ(fs::current_path(), atual);
}

TEST_F(VelixaAdaptorTest, EntregaForaDoPrazoDeixaNotificacaoDeMulta)
{
    // Set before transmitting; with this clock the same file gives EntregueComMulta instead of
    // Entregue.
    velixa.Relogio("02/05/2007 08:00:00");
    std::string mensagem;
    ASSERT_EQ(Transmitir(mensagem, arquivo), VelixaAdaptor::EntregueComMulta) << mensagem;
    EXPECT_NO_THROW(ConferirRecibo());
    std::ifstream recibo(Recibo(), std::ios::binary);
    std::string linha;
    std::vector<std::string> codigos;
    // The file is opened as binary, so a carriage return may stay at the end of each line; only
    // the first two characters, the record code, are kept.
    while (std::getline(recibo, linha))
        codigos.push_back(linha.substr(0, 2));
    // Comparing whole vectors fixes the number of records and their order, so an extra, missing or
    // moved line fails.
    EXPECT_EQ(codigos, (std::vector<std::string> {"HC", "RC", "NC", "TC"}));
}

// A program folder that holds the transmission program names it by relative paths, as `./zirk.sh run`
// lays it out: DirWindows beside the settings file, Path beside "Velixa.ini". Moved whole, it still
// transmits, whatever the current folder.
TEST_F(VelixaAdaptorTest, PastasRelativasAoLadoDosArquivosQueAsNomeiam)
{
    teste::PastaTemporaria outra;
    const fs::path programa = outra / "programa";
    fs::create_directories(programa / "Windows");
    fs::create_directories(programa / "Velixamar");
    fs::copy_file(velixa.Biblioteca(), programa / "Velixamar" / VelixaAdaptor::NomeBiblioteca);
    for (const char *ini : {"PLIXOR32.INI", "KORVAL21.INI"})
        fs::copy_file(velixa.programa / ini, programa / "Velixamar" / ini);
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // settings are read. Path counts from the Windows folder, which leads to programa/Velixamar.
    std::ofstream(programa / "Windows" / VelixaAdaptor::ArquivoConfiguracao, std::ios::binary)
        << "[Velixa]\r\nPath=../Velixamar\r\nversao=200702\r\n";
    std::ofstream(programa / "ZIRK2007.INI", std::ios::binary) << "[Dir]\r\nDirWindows=Windows\r\n";
    const TIni configuracao(programa.string());
    EXPECT_EQ(VelixaAdaptor::PastaWindows(configuracao), (programa / "Windows").string() + "/");

    const fs::path atual = fs::current_path();
    // Neither relative folder exists under this one, so the transmission succeeds only if the
    // paths are resolved from the files that name them.
    fs::current_path(saida.Caminho());
    std::string mensagem;
    // EXPECT rather than ASSERT: a failure must not leave the test before the current folder,
    // shared by the whole process, is put back.
    EXPECT_EQ(VelixaAdaptor::TransmitirDeclaracao(configuracao, arquivo, mensagem, 0, nullptr),
              VelixaAdaptor::Entregue)
        << mensagem;
    EXPECT_EQ(fs::current_path(), saida.Caminho());
    fs::current_path(atual);
    EXPECT_NO_THROW(ConferirRecibo());
}

// The receipt names the holder of the digital certificate only when the declaration was transmitted
// with one: the CPF then, nothing otherwise.
TEST_F(VelixaAdaptorTest, TitularDoCertificadoSoNaEntregaComCertificado)
{
    // Both rounds use the same file and the same receipt path, so the second also shows that an
    // existing receipt does not block a delivery and is replaced.
    for (const int certificado : {0, 1}) {
        SCOPED_TRACE(certificado);
        std::string mensagem;
        ASSERT_EQ(
            VelixaAdaptor::TransmitirDeclaracao(chave.configuracao, arquivo, mensagem, certificado, nullptr),
            VelixaAdaptor::Entregue)
            << mensagem;
        RepositorioDeclaracaoCentralTXT recibo(DocumentoTXT::TipoRecibo, Recibo());
        recibo.Abrir();
        // Round 0 expects an empty field, round 1 expects "12345678909".
        EXPECT_EQ(recibo.RegistroRecibo().ObterCampo("NI_ASSINATURA_DECL").GetConteudo(),
                  certificado ? Cpf : "");
    }
}

TEST_F(VelixaAdaptorTest, RecusaVoltaComAMensagemESemRecibo)
{
    // Appending a line after the file was generated makes its content invalid; the stream closes
    // at once, so the library reads the changed file.
    std::ofstream(arquivo, std::ios::binary | std::ios::app) << "LINHA ESTRANHA\r\n";
    std::string mensagem;
    EXPECT_NE(Transmitir(mensagem, arquivo), VelixaAdaptor::Entregue);
    EXPECT_NE(mensagem.find("recusada"), std::string::npos) << mensagem;
    // The stray line is still in the file, yet the message expected is exactly the one given here,
    // so the unavailable service is reported ahead of the file's own fault.
    velixa.Relogio("30/04/2007 10:00:00", "Serviço indisponível.");
    EXPECT_NE(Transmitir(mensagem, arquivo), VelixaAdaptor::Entregue);
    EXPECT_EQ(mensagem, "Serviço indisponível.");
    // Covers both refusals, since neither removes a receipt in between.
    EXPECT_FALSE(fs::exists(Recibo()));
}

} // namespace
} // namespace zirk
