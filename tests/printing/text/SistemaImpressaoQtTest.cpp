/*
 * Runs whole text jobs through ImpTexto and the Qt printing system, with the preview replaced by
 * one that prints to a PDF file or is closed. A job travels from ImpTexto through its
 * ExecucaoImpTexto to the system, and the tests then read the PDF, the count of previews and the
 * recorded messages. The last test asks the plain Qt system about the machine's own default
 * printer.
 */
#include "printing/text/SistemaImpressaoQt.h"

#include "common/PastaTemporaria.h"
#include "common/base/ApresentadorGravador.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/LeitorPdf.h"
#include "model/common/Excecoes.h"
#include "printing/text/ImpTexto.h"
#include "printing/text/SistemaImpressaoQtEmPdf.h"

#include <QPrinterInfo>

#include <filesystem>

#include <gtest/gtest.h>

namespace zirk {
namespace {

using teste::LeitorPdf;

using teste::SistemaImpressaoQtEmPdf;

class SistemaImpressaoQtTeste : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::AplicacaoQt::Garantir(); }

    SistemaImpressaoQtTeste()
        : sistema(std::make_shared<SistemaImpressaoQtEmPdf>(Arquivo()))
        , execucao(sistema)
    {
    }

    std::string Arquivo() const { return (pasta / "impressora.pdf").string(); }

    // Declared before sistema because members are built in declaration order and Arquivo() reads
    // the folder while sistema is being built; execucao comes last, as it takes sistema.
    teste::PastaTemporaria pasta;
    teste::MensagensGravadas mensagens;
    std::shared_ptr<SistemaImpressaoQtEmPdf> sistema;

    // The run the test's jobs go on, over the test's system.
    ExecucaoImpTexto execucao;
};

TEST_F(SistemaImpressaoQtTeste, TrabalhoDeTextoSaiNaImpressoraPadraoUmaFolhaPorPagina)
{
    {
        // The inner scope destroys the job before the PDF is examined.
        ImpTexto imp(execucao, mensagens);
        EXPECT_EQ(imp.Porta(), "");
        // With this setting the accents are dropped, so "FÍSICA" is looked for as "FISICA" below.
        imp.DefinirAcentuacao("S/ACENTO");
        imp.LimparCabecalho();
        imp.AdicionarCabecalho("IMPOSTO DE RENDA - PESSOA FÍSICA");
        imp.ImprimirTexto("IDENTIFICAÇÃO DO CONTRIBUINTE");
        imp.ForcarSaltoPagina();
        imp.ImprimirTexto("BENS E DIREITOS");
        imp.EnviarImpressora();
    }
    EXPECT_TRUE(mensagens->pedidos.empty());
    EXPECT_EQ(sistema->visualizacoes, 1);
    ASSERT_EQ(LeitorPdf::Paginas(Arquivo()), 2);
    const std::string primeira = LeitorPdf::TextoDaPagina(Arquivo(), 1);
    const std::string segunda = LeitorPdf::TextoDaPagina(Arquivo(), 2);
    EXPECT_NE(primeira.find("IMPOSTO DE RENDA - PESSOA FISICA"), std::string::npos) << primeira;
    EXPECT_NE(primeira.find("IDENTIFICACAO DO CONTRIBUINTE"), std::string::npos) << primeira;
    // The forced jump puts this text on the second page only, while the header is expected on
    // both.
    EXPECT_EQ(primeira.find("BENS E DIREITOS"), std::string::npos) << primeira;
    EXPECT_NE(segunda.find("IMPOSTO DE RENDA - PESSOA FISICA"), std::string::npos) << segunda;
    EXPECT_NE(segunda.find("BENS E DIREITOS"), std::string::npos) << segunda;
}

// On a machine without any printer the job still reaches the preview, and from there the file the
// person chose; a preview closed without printing sends nothing and says so to the job.
TEST_F(SistemaImpressaoQtTeste, SemImpressoraPadraoOTrabalhoVaiAoArquivoEscolhido)
{
    for (const bool imprime : {true, false}) {
        SCOPED_TRACE(imprime);
        // The first pass leaves a PDF behind, which would make the pass that does not print find a
        // file.
        std::filesystem::remove(Arquivo());
        SistemaImpressaoQtEmPdf semImpressora(Arquivo(), imprime);
        semImpressora.impressora = {};
        ExecucaoImpTexto execucaoSemImpressora(
            std::shared_ptr<ISistemaImpressao>(&semImpressora, [](auto *) {}));
        bool enviado = false;
        {
            ImpTexto imp(execucaoSemImpressora, mensagens);
            imp.DefinirAcentuacao("S/ACENTO");
            imp.ImprimirTexto("DECLARAÇÃO DE AJUSTE ANUAL");
            enviado = imp.EnviarImpressora();
        }
        // The result of the job follows the person's choice in the preview, and a closed preview
        // raises no message.
        EXPECT_EQ(enviado, imprime);
        EXPECT_TRUE(mensagens->pedidos.empty());
        EXPECT_EQ(semImpressora.visualizacoes, 1);
        EXPECT_EQ(std::filesystem::exists(Arquivo()), imprime);
        if (imprime) {
            EXPECT_NE(LeitorPdf::Texto(Arquivo()).find("DECLARACAO DE AJUSTE ANUAL"), std::string::npos);
        }
    }
}

TEST(SistemaImpressaoQt, ImpressoraPadraoComoOQtADescreveSemPorta)
{
    teste::AplicacaoQt::Garantir();
    // An empty preview factory is enough here, since only queries are made and no job is opened.
    SistemaImpressaoQt sistema({});
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    const DadosImpressora dados = sistema.ImpressoraPadrao();
    // Compared with what Qt reports, not with fixed names, so the test also holds on a machine
    // without printers, where both sides are empty.
    EXPECT_EQ(dados.dispositivo, padrao.printerName().toStdString());
    EXPECT_EQ(dados.driver, padrao.makeAndModel().toStdString());
    EXPECT_EQ(dados.porta, "");
    EXPECT_EQ(sistema.EntradaDispositivos(dados.dispositivo), "");
}

} // namespace
} // namespace zirk
