#include "printing/kit/SaidaImpressora.h"
#include "common/FalhaEsperada.h"
#include "common/PastaTemporaria.h"
#include "common/base/DiscoSimulado.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/LeitorPdf.h"
#include "common/printing/VisualizacaoParaPdf.h"
#include "printing/common/ArquivoPdf.h"
#include "printing/kit/IVisualizacaoImpressao.h"
#include "printing/kit/PintorRelatorio.h"
#include "printing/kit/Relatorio.h"
#include "printing/kit/VisualizacaoImpressaoQt.h"

#include <QAction>
#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace zirk::relatorio {
namespace {

using teste::LeitorPdf;
using teste::VisualizacaoParaPdf;
using Pintura = IVisualizacaoImpressao::Pintura;

class SaidaImpressoraTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { teste::AplicacaoQt::Garantir(); }

    SaidaImpressoraTest()
    {
        relatorio.DefinirNomeDocumento("111.111.111-11-Declaração-ZIRK 2007");
        relatorio.DefinirPapel(Papel::Carta());
        relatorio.DefinirCabecalhoPagina({Linha {Celula::Rotulo("IMPOSTO DE RENDA - PESSOA FÍSICA")}});
        relatorio.Adicionar(Secao("unica").Linhas({Linha::Titulo("IDENTIFICAÇÃO DO CONTRIBUINTE")}));
    }

    teste::PastaTemporaria pasta;
    Relatorio relatorio;
};

TEST_F(SaidaImpressoraTest, ImprimeAtravesDaVisualizacaoComNomeEPapelDoRelatorio)
{
    const std::string arquivo = (pasta / "impressora.pdf").string();
    VisualizacaoParaPdf visualizacao(arquivo);

    EXPECT_TRUE(SaidaImpressora::Imprimir(relatorio, visualizacao));

    EXPECT_EQ(visualizacao.nomeDocumento, "111.111.111-11-Declaração-ZIRK 2007");
    const std::string texto = LeitorPdf::Texto(arquivo);
    EXPECT_NE(texto.find("IMPOSTO DE RENDA - PESSOA FÍSICA"), std::string::npos) << texto;
    EXPECT_NE(texto.find("IDENTIFICAÇÃO DO CONTRIBUINTE"), std::string::npos);
    EXPECT_NE(texto.find("Página 1 de 1"), std::string::npos);
    EXPECT_EQ(LeitorPdf::TamanhoEmPontos(arquivo), "612 x 792");
}

TEST_F(SaidaImpressoraTest, VisualizacaoDoQtPintaAsPaginasEFechadaSemImprimirRespondeFalso)
{
    // The preview is modal: a timer plays the person who closes it without printing.
    QTimer::singleShot(0, [] {
        if (QWidget *dialogo = QApplication::activeModalWidget()) {
            dialogo->close();
        }
    });
    int pinturas = 0;
    VisualizacaoImpressaoQt visualizacao;
    QPrinter impressora;

    const bool impresso = visualizacao.Exibir(impressora, [&pinturas](QPagedPaintDevice &) { ++pinturas; });

    EXPECT_FALSE(impresso);
    EXPECT_GE(pinturas, 1);
}

// The person presses "Print" in Qt's preview, then "Print" in Qt's print dialog, where the file to
// print to was chosen; answers whether the preview said it printed.
bool ImprimirPelaVisualizacaoDoQt(VisualizacaoImpressaoQt &visualizacao, QPrinter &impressora,
                                  const IVisualizacaoImpressao::Pintura &pintar)
{
    QObject guarda;
    QTimer pessoa;
    bool imprimiu = false;
    int vezes = 0;
    QObject::connect(&pessoa, &QTimer::timeout, &guarda, [&imprimiu, &vezes] {
        QWidget *modal = QApplication::activeModalWidget();
        // Should a dialog stay open, the person closes it, so the run never hangs.
        if (++vezes > 100 && modal) {
            modal->close();
            return;
        }
        if (auto *dialogo = qobject_cast<QPrintDialog *>(modal)) {
            static_cast<QDialog *>(dialogo)->accept();
        } else if (auto *preview = qobject_cast<QPrintPreviewDialog *>(modal); preview && !imprimiu) {
            for (QAction *acao : preview->findChildren<QAction *>())
                if (acao->text() == "Print" || acao->text() == "&Print") {
                    imprimiu = true;
                    // Queued: Qt's print dialog opens from the action and this answer must return
                    // first to answer it in turn.
                    QTimer::singleShot(0, acao, &QAction::trigger);
                    return;
                }
        }
    });
    pessoa.start(50);
    struct Parar
    {
        QTimer &pessoa;
        ~Parar() { pessoa.stop(); }
    } parar {pessoa};
    const bool impresso = visualizacao.Exibir(impressora, pintar);
    EXPECT_TRUE(imprimiu);
    return impresso;
}

// Printing from Qt's preview to a PDF file writes the file whole through the disk's safe write and
// answers that it printed, whether or not the machine has a printer; a disk that fails leaves the
// file that was there as it was and raises, instead of a truncated PDF passing for printed.
TEST_F(SaidaImpressoraTest, VisualizacaoDoQtImprimeEmArquivoPdfPelaGravacaoSegura)
{
    const std::string arquivo = (pasta / "arquivo.pdf").string();
    const Pintura pintar = [this](QPagedPaintDevice &destino) {
        PintorRelatorio::Pintar(relatorio, destino);
    };
    teste::DiscoSimulado disco;
    VisualizacaoImpressaoQt visualizacao(nullptr, ArquivoPdf::Gravacao(disco.Disco()));
    for (const bool cheio : {true, false}) {
        SCOPED_TRACE(cheio ? "disco cheio" : "disco livre");
        pasta.Escrever("arquivo.pdf", "PDF anterior");
        disco.Simular([cheio](const std::string &, GravacaoSegura::Etapa) { return cheio; });
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(QString::fromStdString(arquivo));
        if (cheio) {
            EXPECT_EQ(teste::MensagemDaFalha<std::runtime_error>(
                          [&] { ImprimirPelaVisualizacaoDoQt(visualizacao, impressora, pintar); }),
                      "Não foi possível gravar o arquivo " + arquivo + " (disco cheio).");
            EXPECT_EQ(pasta.Ler("arquivo.pdf"), "PDF anterior");
            continue;
        }
        EXPECT_TRUE(ImprimirPelaVisualizacaoDoQt(visualizacao, impressora, pintar));
        EXPECT_EQ(LeitorPdf::Paginas(arquivo), 1);
        EXPECT_NE(LeitorPdf::Texto(arquivo).find("IDENTIFICAÇÃO DO CONTRIBUINTE"), std::string::npos);
    }
}

TEST_F(SaidaImpressoraTest, FalhaAoPintarNaVisualizacaoDoQtFechaODialogoESaiComoExcecao)
{
    QObject guarda;
    // Should the dialog stay open, this stands for the person who closes it, so the run never hangs.
    QTimer::singleShot(5000, &guarda, [] {
        if (QWidget *dialogo = QApplication::activeModalWidget()) {
            dialogo->close();
        }
    });
    VisualizacaoImpressaoQt visualizacao;
    QPrinter impressora;

    EXPECT_THROW(visualizacao.Exibir(impressora,
                                     [](QPagedPaintDevice &) { throw std::runtime_error("valor ilegível"); }),
                 std::runtime_error);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
} // namespace zirk::relatorio
