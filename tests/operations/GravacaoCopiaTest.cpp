#include "operations/delivery/GravacaoCopia.h"

#include "DeclaracaoParaEntrega.h"
#include "InstalacaoVelixa.h"
#include "common/base/ApresentadorGravador.h"
#include "facade/TesteComFachada.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "operations/delivery/GeradorTXT.h"
#include "operations/delivery/TransmissorTXT.h"
#include "textformat/ChaveDeTeste.h"

#include <filesystem>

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
        fs::create_directory(chave.pasta / GeradorTXT::PastaTransmitidas);
    }

    std::vector<std::string> Textos()
    {
        std::vector<std::string> textos;
        for (const PedidoMensagem &pedido : mensagens->pedidos)
            textos.push_back(pedido.texto);
        return textos;
    }
    void Transmitir()
    {
        teste::InstalacaoVelixa velixa {chave.configuracao};
        const std::string entrega
            = GeradorTXT(fachada, chave.configuracao, mensagens).GravarArquivoEntrega(id, saida.Texto());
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
    EXPECT_FALSE(GravacaoCopia::Gravar(fachada, chave.configuracao, mensagens,
                                       GravacaoCopia::Modo::DadosAtuais, {id}, destino.Texto()));
    EXPECT_EQ(Textos().back(), TMsgErro::FmtMsgErr(GravacaoCopia::Cancelada));
    EXPECT_EQ(Textos().size(), 2u);
}

// A copy that could not be made is told, and no success message follows it.
TEST_F(GravacaoCopiaTest, ParTransmitidoSemSucessoDepoisDeUmaFalha)
{
    EXPECT_FALSE(GravacaoCopia::TemParTransmitido(id, chave.configuracao));
    Transmitir();
    IdDeclaracao transmitida = *fachada->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf);
    EXPECT_TRUE(GravacaoCopia::TemParTransmitido(transmitida, chave.configuracao));

    EXPECT_TRUE(GravacaoCopia::Gravar(fachada, chave.configuracao, mensagens,
                                      GravacaoCopia::Modo::UltimaTransmitida, {transmitida},
                                      destino.Texto()));
    EXPECT_TRUE(fs::exists(destino / ArquivosEntrega::Nome(id, ArquivosEntrega::ExtensaoRecibo)));

    mensagens->pedidos.clear();
    EXPECT_FALSE(GravacaoCopia::Gravar(fachada, chave.configuracao, mensagens,
                                       GravacaoCopia::Modo::UltimaTransmitida, {transmitida},
                                       destino.Texto()));
    const std::string origem
        = GeradorTXT::PastaDasTransmitidas(chave.configuracao) + ArquivosEntrega::Nome(id, ".DEC");
    EXPECT_EQ(Textos(), std::vector<std::string> {TMsgErro::FmtMsgErr(GravacaoCopia::NaoCopiado, {origem})});
}

TEST_F(GravacaoCopiaTest, UsuarioInterrompe)
{
    EXPECT_FALSE(GravacaoCopia::Gravar(fachada, chave.configuracao, mensagens,
                                       GravacaoCopia::Modo::DadosAtuais, {id}, destino.Texto(),
                                       [](const IdDeclaracao &) { return false; }));
    EXPECT_TRUE(fs::is_empty(destino.Caminho()));
    EXPECT_EQ(Textos(), std::vector<std::string> {TMsgErro::FmtMsgErr(GravacaoCopia::Cancelada)});
}

} // namespace
} // namespace zirk
