#include "AmbienteJanela.h"
#include "gui/operations/DialogoImpressaoEntregas.h"
#include "gui/operations/ResultadoTransmissao.h"
#include "gui/operations/TfmGravarDeclaracao.h"
#include "gui/operations/TfrListaId.h"
#include "gui/operations/TfrListaIdDeclaracoes.h"
#include "gui/operations/TfrQuadro12_16.h"
#include "gui/operations/TfrTransmitirDeclaracao.h"
#include "operations/DeclaracaoParaEntrega.h"
#include "operations/InstalacaoVelixa.h"
#include "operations/delivery/GeradorTXT.h"
#include "textformat/kit/ArquivosEntrega.h"

#include <QAction>

#include <filesystem>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

namespace fs = std::filesystem;
const std::string Cpf = "12345678909";

// A written declaration handed to the transmission program, from the write dialog and from the
// transmission dialog; the receipt's printing replaced by a count.
class ReciboAposTransmissaoTest : public AmbienteJanela
{
protected:
    ReciboAposTransmissaoTest()
        : id(GuardarParaEntrega(*fachada, Cpf, 10000, 0))
    {
        pasta.Escrever("PLIXOR32.INI", "[Assinatura]\r\nChave=chave de teste\r\n");
        for (const char *subpasta : {GeradorTXT::PastaGravadas, GeradorTXT::PastaTransmitidas})
            fs::create_directories(pasta / subpasta);
        fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    }
    // The main window's services with the receipts' printing counted.
    ServicosPrograma ServicosQueContam()
    {
        ServicosPrograma servicos = Servicos();
        servicos.imprimirRecibo = [this](const std::string &, const std::string &, QWidget *) {
            ++impressos;
            return true;
        };
        return servicos;
    }
    ResultadoTransmissao::Impressao ContarImpressoes()
    {
        return [this](const std::string &, const std::string &) {
            ++impressos;
            return true;
        };
    }

    bool AvisouFim()
    {
        const std::vector<std::string> textos = Mensagens();
        return std::find(textos.begin(), textos.end(), DialogoImpressaoEntregas::FimImpressao)
            != textos.end();
    }

    InstalacaoVelixa velixa {configuracao};
    IdDeclaracao id;
    int impressos = 0;
};

// Written and transmitted from the write dialog: its own list shows the receipt and the transmitted
// picture at once; the receipt printed from there ends without a notice.
TEST_F(ReciboAposTransmissaoTest, ListaDaGravacaoMostraATransmissaoNaHora)
{
    TFMPrincipal janela(ServicosQueContam());
    std::string recibo;
    int imagem = -1;
    respostas.Quando<TfmGravarDeclaracao>([&](TfmGravarDeclaracao &dialogo) {
        dialogo.Unidade(TfmGravarDeclaracao::UnidadeGravadas)->click();
        dialogo.Lista()->ListView()->topLevelItem(0)->setSelected(true);
        dialogo.bGravar()->click();
        const QTreeWidgetItem *linha = dialogo.Lista()->ListView()->topLevelItem(0);
        recibo = linha->text(TfrListaIdDeclaracoes::ColunaRecibo).toStdString();
        imagem = TfrListaIdDeclaracoes::IndiceImagem(TfrListaIdDeclaracoes::ChaveDoItem(linha));
        dialogo.reject();
    });
    respostas.Quando<TfrQuadro12_16>([](TfrQuadro12_16 &pergunta) { pergunta.bSim()->click(); });
    mensagens->respostas = {ResultadoModal::Ok, ResultadoModal::Sim}; // the folder's notice, then print
    janela.findChild<QAction *>("miPreparar")->trigger();
    ASSERT_EQ(respostas.Restantes(), 0u);

    const IdDeclaracaoPtr guardada
        = OutroPrograma()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf);
    ASSERT_FALSE(guardada->GetRecibo().empty());
    EXPECT_EQ(recibo, TfrListaIdDeclaracoes::TextoRecibo(*guardada));
    EXPECT_EQ(imagem, TfrListaIdDeclaracoes::IndiceImagem(*guardada));
    EXPECT_EQ(impressos, 1);
    EXPECT_FALSE(AvisouFim());
}

// Transmitted from the transmission dialog without a certificate: the receipt printed from there ends
// with "Fim da impressão."; closed without printing, nothing follows.
TEST_F(ReciboAposTransmissaoTest, ReciboDaTransmissaoTerminaComOAviso)
{
    for (const bool imprimir : {false, true}) {
        SCOPED_TRACE(imprimir);
        mensagens->pedidos.clear();
        for (const char *subpasta : {GeradorTXT::PastaGravadas, GeradorTXT::PastaTransmitidas}) {
            fs::remove_all(pasta / subpasta);
            fs::create_directories(pasta / subpasta);
        }
        GeradorTXT(fachada, configuracao, mensagens)
            .GravarArquivoEntrega(id, GeradorTXT::PastaDasGravadas(configuracao));
        TfrTransmitirDeclaracao transmissao(fachada, configuracao, mensagens, ContarImpressoes());
        transmissao.SbDriveC()->click();
        ASSERT_TRUE(transmissao.btTransmitir()->isEnabled());
        mensagens->respostas = {imprimir ? ResultadoModal::Sim : ResultadoModal::Nao};
        transmissao.btTransmitir()->click();
        EXPECT_EQ(impressos, imprimir ? 1 : 0);
        EXPECT_EQ(AvisouFim(), imprimir);
        if (imprimir) {
            EXPECT_EQ(Mensagens().back(), DialogoImpressaoEntregas::FimImpressao);
        }
    }
}

// The receipt's print after a transmission that fails (a file the preview could not write) is told in
// an error box, with its own words; one closed without printing is not told as ended. Neither is told
// as "Fim da impressão.", and the delivery stands.
TEST_F(ReciboAposTransmissaoTest, ImpressaoQueFalhaOuNaoSaiNaoTerminaComOAviso)
{
    const std::string falha = "Não foi possível gravar o arquivo /sem/pasta/recibo.pdf.";
    for (const bool falhou : {true, false}) {
        SCOPED_TRACE(falhou);
        mensagens->pedidos.clear();
        for (const char *subpasta : {GeradorTXT::PastaGravadas, GeradorTXT::PastaTransmitidas}) {
            fs::remove_all(pasta / subpasta);
            fs::create_directories(pasta / subpasta);
        }
        GeradorTXT(fachada, configuracao, mensagens)
            .GravarArquivoEntrega(id, GeradorTXT::PastaDasGravadas(configuracao));
        const ResultadoTransmissao::Impressao imprimir = [&](const std::string &, const std::string &) {
            if (falhou)
                throw std::runtime_error(falha);
            return false;
        };
        TfrTransmitirDeclaracao transmissao(fachada, configuracao, mensagens, imprimir);
        transmissao.SbDriveC()->click();
        ASSERT_TRUE(transmissao.btTransmitir()->isEnabled());
        mensagens->respostas = {ResultadoModal::Sim};
        transmissao.btTransmitir()->click();
        EXPECT_FALSE(AvisouFim());
        if (falhou) {
            ASSERT_FALSE(mensagens->pedidos.empty());
            EXPECT_EQ(mensagens->pedidos.back().texto, falha);
            EXPECT_EQ(mensagens->pedidos.back().tipo, TipoMensagem::Erro);
        }
        EXPECT_FALSE(
            OutroPrograma()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetRecibo().empty());
    }
}

// The transmission program reports the delivery but leaves a damaged receipt: the person is told that
// the declaration was received and that its receipt could not be read, with the receipt's error, and
// the row keeps what it showed, never the key the store holds from another delivery, with its receipt
// and the transmitted picture; the store keeps that key as it was.
TEST_F(ReciboAposTransmissaoTest, ReciboIlegivelNaoMudaALinha)
{
    GeradorTXT(fachada, configuracao, mensagens)
        .GravarArquivoEntrega(id, GeradorTXT::PastaDasGravadas(configuracao));
    const std::string outraEntrega = "1234567890";
    IdDeclaracao &guardada
        = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->GetIdDeclaracao();
    guardada.SetRecibo(outraEntrega);
    fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(guardada);
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    velixa.Recibo("danificado");

    TfrTransmitirDeclaracao transmissao(fachada, configuracao, mensagens, ContarImpressoes());
    transmissao.SbDriveC()->click();
    ASSERT_TRUE(transmissao.btTransmitir()->isEnabled());
    auto linha = [&] {
        const QTreeWidgetItem *item = transmissao.Lista()->ListView()->topLevelItem(0);
        return std::make_pair(item->text(TfrListaIdDeclaracoes::ColunaRecibo).toStdString(),
                              TfrListaIdDeclaracoes::IndiceImagem(TfrListaIdDeclaracoes::ChaveDoItem(item)));
    };
    const auto antes = linha();
    transmissao.btTransmitir()->click();

    const std::vector<std::string> textos = Mensagens();
    ASSERT_FALSE(textos.empty());
    EXPECT_EQ(textos.back().rfind("A declaração foi recebida pela Dravona, mas o recibo de entrega ", 0), 0u)
        << textos.back();
    EXPECT_NE(textos.back().find("Tamanho da linha ("), std::string::npos) << textos.back();
    EXPECT_EQ(linha(), antes);
    EXPECT_EQ(OutroPrograma()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetRecibo(),
              outraEntrega);
    EXPECT_EQ(impressos, 0);
}

// A receipt beside the file that is not its own, of the file's CPF but signed for no file of it or of
// another CPF, is told as the transmission tells a receipt that does not belong to the file, never in
// the words of the receipt's printing; the file is not offered for transmission.
TEST_F(ReciboAposTransmissaoTest, ReciboQueNaoEhDoArquivoDitoComoATransmissaoDiz)
{
    const std::string pastaGravadas = GeradorTXT::PastaDasGravadas(configuracao);
    GeradorTXT(fachada, configuracao, mensagens).GravarArquivoEntrega(id, pastaGravadas);
    const std::string recibo = ArquivosEntrega::Recibo(
        GeradorTXT::MontarNomeArquivo(id, ArquivosEntrega::ExtensaoEntrega, pastaGravadas));
    for (const std::string &cpfDoRecibo : {Cpf, std::string("11144477735")}) {
        SCOPED_TRACE(cpfDoRecibo);
        EscreverRecibo(recibo, cpfDoRecibo);
        mensagens->pedidos.clear();
        TfrTransmitirDeclaracao transmissao(fachada, configuracao, mensagens, ContarImpressoes());
        transmissao.SbDriveC()->click();
        ASSERT_EQ(mensagens->pedidos.size(), 1u) << Mensagens().back();
        EXPECT_EQ(mensagens->pedidos.front().texto,
                  "Recibo não pertence ao CPF " + Cpf + ".\rOperação cancelada.");
        EXPECT_EQ(mensagens->pedidos.front().tipo, TipoMensagem::Erro);
        EXPECT_FALSE(transmissao.btTransmitir()->isEnabled());
        EXPECT_FALSE(transmissao.btTransmCert()->isEnabled());
    }
}

} // namespace
} // namespace zirk::teste
