/*
 * Checks GravacaoCopia against real temporary folders: copies made from the current data, from the
 * last transmitted pair and from memory into COPIAS. The fixture stores one declaration, and the
 * tests compare the call's result with the files on disk and the messages recorded. Gravar answers
 * false and leaves a message when it stops, while GuardarDaMemoria throws. Recorded messages pile
 * up within a test, so the order of calls and the clearing between them matter.
 */
#include "operations/delivery/GravacaoCopia.h"

#include "DeclaracaoParaEntrega.h"
#include "InstalacaoVelixa.h"
#include "base/files/GravacaoSegura.h"
#include "base/runtime/Exception.h"
#include "common/FalhaEsperada.h"
#include "common/base/ApresentadorGravador.h"
#include "common/base/DiscoSimulado.h"
#include "facade/TesteComFachada.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "operations/delivery/GeradorTXT.h"
#include "operations/delivery/TransmissorTXT.h"
#include "textformat/ChaveDeTeste.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace zirk {
namespace {

namespace fs = std::filesystem;

const std::string Cpf = "12345678909";

class GravacaoCopiaTest : public teste::TesteComFachada
{
protected:
    GravacaoCopiaTest()
        : id(teste::GuardarParaEntrega(*fachada, Cpf))
    {
        // create_directory makes one level only, so chave.pasta has to exist by now.
        fs::create_directory(chave.pasta / GeradorTXT::PastaTransmitidas);
    }

    std::vector<std::string> Textos()
    {
        std::vector<std::string> textos;
        for (const PedidoMensagem &pedido : mensagens->pedidos)
            textos.push_back(pedido.texto);
        return textos;
    }
    // Generates into saida, not destino, so whatever a test later finds in destino was put there
    // by the copy.
    void Transmitir()
    {
        // Kept as a named local so that it lives through both the generation and the transmission.
        teste::InstalacaoVelixa velixa {chave.configuracao};
        const std::string entrega
            = GeradorTXT(fachada, chave.configuracao, mensagens).GravarArquivoEntrega(id, saida.Texto());
        // ASSERT_TRUE needs a void function and leaves only this helper: after a failure here the
        // calling test still goes on.
        ASSERT_TRUE(TransmissorTXT::Transmitir(*fachada, chave.configuracao, entrega, 0, nullptr).Entregue());
    }

    teste::ChaveDeTeste chave;
    teste::MensagensGravadas mensagens;
    teste::PastaTemporaria saida;
    teste::PastaTemporaria destino;
    IdDeclaracao id;
};

TEST_F(GravacaoCopiaTest, DadosAtuaisGravamACopia)
{
    EXPECT_TRUE(GravacaoCopia::Gravar(fachada, chave.configuracao, mensagens,
                                      GravacaoCopia::Modo::DadosAtuais, {id}, destino.Texto()));
    EXPECT_TRUE(
        fs::exists(GeradorTXT::MontarNomeArquivo(id, ArquivosEntrega::ExtensaoCopia, destino.Texto())));
    EXPECT_TRUE(Textos().empty()) << "the success is told by whoever ran the copy";

    // The overwrite question answered "Não" for the last one: cancelled, nothing claimed.
    mensagens->respostas = {ResultadoModal::Nao};
    // The first copy is still in destino, which is what raises the overwrite question.
    EXPECT_FALSE(GravacaoCopia::Gravar(fachada, chave.configuracao, mensagens,
                                       GravacaoCopia::Modo::DadosAtuais, {id}, destino.Texto()));
    EXPECT_EQ(Textos().back(), TMsgErro::FmtMsgErr(GravacaoCopia::Cancelada));
    // Two texts: the question, then the cancellation. The successful copy before them added none.
    EXPECT_EQ(Textos().size(), 2u);
}

// A copy that could not be made is told, and no success message follows it.
TEST_F(GravacaoCopiaTest, ParTransmitidoSemSucessoDepoisDeUmaFalha)
{
    EXPECT_FALSE(GravacaoCopia::TemParTransmitido(id, chave.configuracao));
    Transmitir();
    // Read again from the store after the transmission. The file names below still come from the
    // older id, so both must lead to the same names.
    IdDeclaracao transmitida = *fachada->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf);
    EXPECT_TRUE(GravacaoCopia::TemParTransmitido(transmitida, chave.configuracao));

    EXPECT_TRUE(GravacaoCopia::Gravar(fachada, chave.configuracao, mensagens,
                                      GravacaoCopia::Modo::UltimaTransmitida, {transmitida},
                                      destino.Texto()));
    EXPECT_TRUE(fs::exists(destino / ArquivosEntrega::Nome(id, ArquivosEntrega::ExtensaoRecibo)));

    // Drops earlier messages so that the exact comparison below sees the second call alone.
    mensagens->pedidos.clear();
    // The pair from the first call is still in destino. This mode asks nothing about it: the
    // single message is NaoCopiado, naming the .DEC in the transmitted folder.
    EXPECT_FALSE(GravacaoCopia::Gravar(fachada, chave.configuracao, mensagens,
                                       GravacaoCopia::Modo::UltimaTransmitida, {transmitida},
                                       destino.Texto()));
    const std::string origem
        = GeradorTXT::PastaDasTransmitidas(chave.configuracao) + ArquivosEntrega::Nome(id, ".DEC");
    EXPECT_EQ(Textos(), std::vector<std::string> {TMsgErro::FmtMsgErr(GravacaoCopia::NaoCopiado, {origem})});
}

TEST_F(GravacaoCopiaTest, UsuarioInterrompe)
{
    // The callback refuses the only declaration, so the copy ends with destino empty and one
    // message, the cancellation.
    EXPECT_FALSE(GravacaoCopia::Gravar(fachada, chave.configuracao, mensagens,
                                       GravacaoCopia::Modo::DadosAtuais, {id}, destino.Texto(),
                                       [](const IdDeclaracao &) { return false; }));
    EXPECT_TRUE(fs::is_empty(destino.Caminho()));
    EXPECT_EQ(Textos(), std::vector<std::string> {TMsgErro::FmtMsgErr(GravacaoCopia::Cancelada)});
}

// The copy of the screen kept when a refused declaration is closed. COPIAS is the program's own folder:
// a link in its place is refused, naming it, and the folder it names stays untouched. A copy the disk
// will not take (full) leaves no folder behind. What a copy killed while it was written left there (its
// temporary file, its folder) goes at the next copy, and nothing else of COPIAS.
TEST_F(GravacaoCopiaTest, CopiaDaMemoriaNaPastaDasCopias)
{
    // Declared before configuracao, which is built on its disk, and so destroyed after it.
    teste::DiscoSimulado simulado;
    const TIni configuracao(chave.pasta.Caminho().string(), simulado.Disco());
    const fs::path copias = chave.pasta / GravacaoCopia::PastaCopias;
    // Turns the exception's message into a value, so each refusal can be compared as text.
    const auto guardar = [&] {
        return teste::MensagemDaFalha<std::exception>(
            [&] { GravacaoCopia::GuardarDaMemoria(fachada, configuracao, mensagens, id); });
    };

    fs::create_directory_symlink(destino.Caminho(), copias);
    EXPECT_EQ(guardar(), TMsgErro::FmtMsgErr(GravacaoCopia::CopiasEhLigacao, {copias.string()}));
    EXPECT_TRUE(fs::is_empty(destino.Caminho()));
    EXPECT_TRUE(fs::is_symlink(copias));
    // Removes the link itself, not destino, and frees the name for a real folder.
    fs::remove(copias);

    simulado.Simular([](const std::string &, GravacaoSegura::Etapa etapa) {
        return etapa == GravacaoSegura::Etapa::Escrita;
    });
    EXPECT_NE(guardar(), teste::Aceito);
    simulado.Simular(nullptr);
    // is_empty throws on a missing path, so COPIAS itself must exist by now.
    EXPECT_TRUE(fs::is_empty(copias)) << "no folder left by the copy the disk refused";

    const std::string nome = ArquivosEntrega::Nome(id, ArquivosEntrega::ExtensaoCopia);
    const fs::path morta = copias / "16-12-2026_10-00-00";
    fs::create_directory(morta);
    const fs::path restoDaCopia = morta / ("." + nome + ".zirk-a1B2c3");
    std::ofstream(restoDaCopia) << "meia cópia";
    // The unnamed stream above is already closed, so no late flush renews this time. Two minutes
    // back makes the file a leftover rather than a copy in progress.
    fs::last_write_time(restoDaCopia, fs::file_time_type::clock::now() - std::chrono::minutes(2));
    const fs::path doUsuario = copias / "16-12-2026_10-00-00_2";
    fs::create_directory(doUsuario);
    // Differs from the leftover's pattern by its .txt ending: matching only the start of the name
    // would delete it.
    std::ofstream(doUsuario / ("." + nome + ".zirk-d4E5f6.txt")) << "do usuário";
    std::ofstream(copias / "nota.txt") << "do usuário";
    // Called directly, not through guardar, because the returned path is needed.
    const std::string copia = GravacaoCopia::GuardarDaMemoria(fachada, configuracao, mensagens, id);
    EXPECT_TRUE(fs::exists(copia));
    EXPECT_FALSE(fs::exists(morta));
    EXPECT_TRUE(fs::exists(doUsuario / ("." + nome + ".zirk-d4E5f6.txt")));
    EXPECT_TRUE(fs::exists(copias / "nota.txt"));
}

} // namespace
} // namespace zirk
