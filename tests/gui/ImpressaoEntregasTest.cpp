#include "../printing/EntregaTransmitidaDeTeste.h"
#include "common/model/ApresentadorGravador.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/VisualizacaoParaPdf.h"
#include "gui/operations/TfrImpressaoDarfMulta.h"
#include "gui/operations/TfrImpressaoRecibo.h"
#include "printing/text/ImpressaoReciboTXT.h"

#include <filesystem>

namespace zirk::teste {
namespace {

namespace fs = std::filesystem;

const CamposRC Multa = {{"IN_ACAOFISCAL", "0"},
                        {"NM_DELEGADO", "MARIA DAS DORES"},
                        {"NR_CARGO", "1"},
                        {"DT_VENCIMENTO", "20070615"},
                        {"QT_MESES", "03"},
                        {"VR_MULTA", "000000017574"},
                        {"NR_DISTRIBUICAO", "20070000012345"}};

// A delivered pair in its own folder, the print dialogs over it, their boxes recorded and their
// pages sent to a PDF file.
class ImpressaoEntregasTest : public EntregaTransmitidaDeTeste
{
protected:
    ImpressaoEntregasTest()
    {
        AplicacaoQt::Garantir();
        GravarEntrega();
        // The signature of a receipt is checked with the key of the program's folder.
        ambiente.Pasta().Escrever("PLIXOR32.INI", "[Assinatura]\r\nChave=chave de teste\r\n");
    }

    std::vector<std::string> Textos()
    {
        std::vector<std::string> textos;
        for (const PedidoMensagem &pedido : mensagens->pedidos)
            textos.push_back(pedido.texto);
        return textos;
    }
    bool Mostrada(const std::string &texto)
    {
        const auto textos = Textos();
        return std::find(textos.begin(), textos.end(), texto) != textos.end();
    }

    static void SelecionarTudo(DialogoImpressaoEntregas &dialogo)
    {
        dialogo.Lista()->ListView()->selectAll();
    }

    MensagensGravadas mensagens;
    std::string pdf = Pasta() + "impresso.pdf";
    VisualizacaoParaPdf visualizacao {pdf};
};

// The delivered pair is listed with its declaration, checked when chosen, and printed; the printed
// row is deselected and the run ends with its closing box.
TEST_F(ImpressaoEntregasTest, ReciboListadoConferidoEImpresso)
{
    GravarRecibo(NomeBase + ".REC");
    TfrImpressaoRecibo dialogo(fachada, &visualizacao);
    dialogo.Listar(Pasta());
    ASSERT_EQ(dialogo.Lista()->ListView()->topLevelItemCount(), 1);
    SelecionarTudo(dialogo);
    EXPECT_EQ(dialogo.LabelCPF()->text().toStdString(), "CPF: 111.444.777-35");
    EXPECT_EQ(dialogo.LabelNome()->text().toStdString(), "Nome: ANA DE SOUZA");
    EXPECT_TRUE(dialogo.btImprimir()->isEnabled());
    EXPECT_TRUE(dialogo.rbTexto()->isEnabled());
    dialogo.btImprimir()->click();
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_EQ(visualizacao.nomeDocumento, "111.444.777-35-Recibo-ZIRK 2007");
    EXPECT_TRUE(dialogo.Lista()->ItensSelecionados().empty());
    EXPECT_EQ(Textos(), std::vector<std::string>({DialogoImpressaoEntregas::FimImpressao}));
}

// A folder whose delivery file has no receipt lists nothing and says how to get one.
TEST_F(ImpressaoEntregasTest, SemReciboNadaListado)
{
    TfrImpressaoRecibo dialogo(fachada, &visualizacao);
    dialogo.Listar(Pasta());
    EXPECT_EQ(dialogo.Lista()->ListView()->topLevelItemCount(), 0);
    EXPECT_EQ(Textos(), std::vector<std::string>({TfrImpressaoRecibo::SemRecibo}));
}

// A receipt whose signature does not match its delivery file is refused with its message in both
// modes: nothing is printed, the row stays selected and no closing box claims a print.
TEST_F(ImpressaoEntregasTest, ReciboDeOutraEntregaRecusadoNosDoisModos)
{
    GravarRecibo(NomeBase + ".REC", {{"ASSINATURA", "ABCDEFGHIJ"}});
    const std::string recusa = "As informações do recibo de entrega/darf de multa não correspondem à "
                               "declaração selecionada.\rO recibo/darf não será impresso.";
    for (bool texto : {false, true}) {
        TfrImpressaoRecibo dialogo(fachada, &visualizacao);
        dialogo.Listar(Pasta());
        ASSERT_EQ(dialogo.Lista()->ListView()->topLevelItemCount(), 1);
        SelecionarTudo(dialogo);
        EXPECT_FALSE(dialogo.btImprimir()->isEnabled());
        mensagens->pedidos.clear();
        mensagens->respostas = {ResultadoModal::Ok};
        dialogo.rbTexto()->setChecked(texto);
        dialogo.btImprimirClick();
        EXPECT_FALSE(fs::exists(pdf));
        EXPECT_EQ(visualizacao.exibicoes, 0);
        EXPECT_TRUE(Mostrada(recusa)) << texto;
        EXPECT_FALSE(Mostrada(DialogoImpressaoEntregas::FimImpressao)) << texto;
        EXPECT_EQ(dialogo.Lista()->ItensSelecionados().size(), 1u);
    }
}

// A receipt with a fine notice is refused in text mode with its message, and the run is not told
// as a print.
TEST_F(ImpressaoEntregasTest, ReciboComMultaNaoContaComoImpressoEmTexto)
{
    GravarRecibo(NomeBase + ".REC", {}, Multa);
    TfrImpressaoRecibo dialogo(fachada, &visualizacao);
    dialogo.Listar(Pasta());
    SelecionarTudo(dialogo);
    dialogo.rbTexto()->setChecked(true);
    mensagens->pedidos.clear();
    mensagens->respostas = {ResultadoModal::Ok};
    dialogo.btImprimirClick();
    EXPECT_EQ(Textos(),
              std::vector<std::string>({TfrImpressaoRecibo::AvisoTexto, ImpressaoReciboTXT::MensagemMulta}));
}

// The fine's dialog lists a delivery only while its receipt carries a real notice, and then prints
// its DARF.
TEST_F(ImpressaoEntregasTest, DarfDeMultaSomenteComNotificacao)
{
    for (const std::optional<CamposRC> &semMulta :
         {std::optional<CamposRC>(), std::optional<CamposRC>(CamposRC {{"IN_ACAOFISCAL", "1"}})}) {
        GravarRecibo(NomeBase + ".REC", {}, semMulta);
        TfrImpressaoDarfMulta dialogo(fachada, &visualizacao);
        mensagens->pedidos.clear();
        dialogo.Listar(Pasta());
        EXPECT_EQ(dialogo.Lista()->ListView()->topLevelItemCount(), 0);
        EXPECT_EQ(Textos(), std::vector<std::string>({TfrImpressaoDarfMulta::SemDarf}));
    }
    GravarRecibo(NomeBase + ".REC", {}, Multa);
    TfrImpressaoDarfMulta dialogo(fachada, &visualizacao);
    mensagens->pedidos.clear();
    dialogo.Listar(Pasta());
    ASSERT_EQ(dialogo.Lista()->ListView()->topLevelItemCount(), 1);
    SelecionarTudo(dialogo);
    dialogo.btImprimir()->click();
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_EQ(Textos(), std::vector<std::string>({DialogoImpressaoEntregas::FimImpressao}));
}

} // namespace
} // namespace zirk::teste
