#include "printing/text/SistemaImpressaoQt.h"

#include "common/PastaTemporaria.h"
#include "common/model/ApresentadorGravador.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/LeitorPdf.h"
#include "model/common/Excecoes.h"
#include "printing/text/ImpTexto.h"
#include "printing/text/SistemaImpressaoQtEmPdf.h"

#include <QPrinterInfo>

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

    teste::PastaTemporaria pasta;
    teste::MensagensGravadas mensagens;
    std::shared_ptr<SistemaImpressaoQtEmPdf> sistema;

    // The run the test's jobs go on, over the test's system.
    ExecucaoImpTexto execucao;
};

TEST_F(SistemaImpressaoQtTeste, TrabalhoDeTextoSaiNaImpressoraPadraoUmaFolhaPorPagina)
{
    {
        ImpTexto imp(execucao, mensagens);
        EXPECT_EQ(imp.Porta(), "");
        imp.DefinirAcentuacao("S/ACENTO");
        imp.LimparCabecalho();
        imp.AdicionarCabecalho("IMPOSTO DE RENDA - PESSOA FÍSICA");
        imp.ImprimirTexto("IDENTIFICAÇÃO DO CONTRIBUINTE");
        imp.ForcarSaltoPagina();
        imp.ImprimirTexto("BENS E DIREITOS");
        imp.EnviarImpressora();
    }
    EXPECT_TRUE(mensagens->pedidos.empty());
    EXPECT_EQ(sistema->impressorasAbertas, std::vector<std::string> {"Laser do escritório"});
    ASSERT_EQ(LeitorPdf::Paginas(Arquivo()), 2);
    const std::string primeira = LeitorPdf::TextoDaPagina(Arquivo(), 1);
    const std::string segunda = LeitorPdf::TextoDaPagina(Arquivo(), 2);
    EXPECT_NE(primeira.find("IMPOSTO DE RENDA - PESSOA FISICA"), std::string::npos) << primeira;
    EXPECT_NE(primeira.find("IDENTIFICACAO DO CONTRIBUINTE"), std::string::npos) << primeira;
    EXPECT_EQ(primeira.find("BENS E DIREITOS"), std::string::npos) << primeira;
    EXPECT_NE(segunda.find("IMPOSTO DE RENDA - PESSOA FISICA"), std::string::npos) << segunda;
    EXPECT_NE(segunda.find("BENS E DIREITOS"), std::string::npos) << segunda;
}

TEST_F(SistemaImpressaoQtTeste, SemImpressoraPadraoOTrabalhoAvisaENaoImprime)
{
    sistema->impressora = {};
    {
        ImpTexto imp(execucao, mensagens);
        imp.ImprimirTexto("texto");
        imp.EnviarImpressora();
    }
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto,
              "Falha ao abrir porta \rNenhuma impressora padrão está disponível.");
    EXPECT_TRUE(sistema->impressorasAbertas.empty());
}

TEST(SistemaImpressaoQt, ImpressoraPadraoComoOQtADescreveSemPorta)
{
    teste::AplicacaoQt::Garantir();
    SistemaImpressaoQt sistema;
    const QPrinterInfo padrao = QPrinterInfo::defaultPrinter();
    const DadosImpressora dados = sistema.ImpressoraPadrao();
    EXPECT_EQ(dados.dispositivo, padrao.printerName().toStdString());
    EXPECT_EQ(dados.driver, padrao.makeAndModel().toStdString());
    EXPECT_EQ(dados.porta, "");
    EXPECT_EQ(sistema.EntradaDispositivos(dados.dispositivo), "");
    if (!padrao.isNull())
        GTEST_SKIP() << "esta máquina tem impressora padrão; nada é impresso nela";
    try {
        sistema.AbrirImpressoraPadrao(TabelaAcentos::Modo::SemAcento);
        FAIL() << "abriu uma impressora que não existe";
    } catch (const EInOutError &e) {
        EXPECT_STREQ(e.what(), SistemaImpressaoLocal::SemImpressoraPadrao);
    }
}

} // namespace
} // namespace zirk
