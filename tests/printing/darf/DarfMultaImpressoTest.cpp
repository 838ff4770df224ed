#include "../EntregaTransmitidaDeTeste.h"
#include "base/files/GravacaoSegura.h"
#include "common/SaidaDeTeste.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/LeitorPdf.h"
#include "model/common/Excecoes.h"
#include "printing/darf/TfrImpressaoDarfMultaRB.h"
#include "printing/kit/IVisualizacaoImpressao.h"
#include "printing/receipt/TfrImpressaoReciboRB.h"

#include <QPrinter>

#include <filesystem>
#include <set>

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

class DarfMultaImpressoTest : public EntregaTransmitidaDeTeste
{
protected:
    DarfMultaImpressoTest()
    {
        AplicacaoQt::Garantir();
        GravarEntrega();
    }

    static int Vezes(const std::string &texto, const std::string &procurado)
    {
        int vezes = 0;
        for (auto p = texto.find(procurado); p != std::string::npos; p = texto.find(procurado, p + 1))
            ++vezes;
        return vezes;
    }
};

// Both copies carry the fine's value and due date, the fixed period and code, and the declarant of
// the delivery file.
TEST_F(DarfMultaImpressoTest, DuasViasComAMultaDoRecibo)
{
    GravarRecibo(NomeBase + ".REC", {}, Multa);
    const std::string pdf = Pasta() + "darf-multa.pdf";
    ASSERT_EQ(TfrImpressaoDarfMultaRB::GravarPdf("111.444.777-35", Pasta(), NomeBase + ".DEC", pdf,
                                                 GravacaoSegura {}),
              1);
    // A copy in the suite's folder under the build, for a person to look at.
    fs::copy_file(pdf, ArquivoDeSaida("darf-multa.pdf"), fs::copy_options::overwrite_existing);
    EXPECT_EQ(
        TfrImpressaoDarfMultaRB::Montar("111.444.777-35", Pasta(), NomeBase + ".DEC").GetNomeDocumento(),
        "111.444.777-35-Darf-Multa por atraso-ZIRK 2007");
    const std::string texto = LeitorPdf::Texto(pdf);
    for (const char *procurado :
         {"ANA DE SOUZA", "11 32345678", "111.444.777-35", "02/05/2007", "5320", "15/06/2007", "175,74"})
        EXPECT_EQ(Vezes(texto, procurado), 2) << procurado << "\n" << texto;
    EXPECT_EQ(Vezes(texto, "quota"), 0);
}

// The person at Qt's print dialog, printing to a PDF file of the folder under the name the dialog proposes
// (the print job's document name).
class PdfComONomeProposto : public relatorio::IVisualizacaoImpressao
{
public:
    explicit PdfComONomeProposto(fs::path pasta)
        : m_pasta(std::move(pasta))
    {
    }

    bool Exibir(QPrinter &impressora, const Pintura &pintar) override
    {
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(
            QString::fromStdString((m_pasta / impressora.docName().toStdString()).string()));
        pintar(impressora);
        return true;
    }

    bool ImprimirExterno(QPrinter &impressora, const ImpressaoExterna &imprimir) override
    {
        return imprimir({{}, (m_pasta / impressora.docName().toStdString()).string()});
    }

private:
    fs::path m_pasta;
};

// The fine's DARF and the receipt of one CPF, each printed to PDF into one folder under the name the print
// dialog proposes: two files, the second never in the first's place.
TEST_F(DarfMultaImpressoTest, DarfDaMultaEReciboDoMesmoCpfSaoDoisArquivos)
{
    GravarRecibo(NomeBase + ".REC", {}, Multa);
    const fs::path destino = fs::path(Pasta()) / "impressos";
    fs::create_directory(destino);
    PdfComONomeProposto visualizacao(destino);
    ASSERT_TRUE(
        TfrImpressaoReciboRB::ImprimirRecibo("111.444.777-35", Pasta(), NomeBase + ".DEC", visualizacao));
    ASSERT_TRUE(TfrImpressaoDarfMultaRB::ImprimirDarfMulta("111.444.777-35", Pasta(), NomeBase + ".DEC",
                                                           visualizacao));
    std::set<std::string> arquivos;
    for (const fs::directory_entry &arquivo : fs::directory_iterator(destino))
        arquivos.insert(arquivo.path().filename().string());
    EXPECT_EQ(arquivos,
              (std::set<std::string> {"111.444.777-35-Darf-Multa por atraso-ZIRK 2007.pdf",
                                      "111.444.777-35-Recibo-ZIRK 2007.pdf"}));
    EXPECT_EQ(
        Vezes(LeitorPdf::Texto((destino / "111.444.777-35-Darf-Multa por atraso-ZIRK 2007.pdf").string()),
              "175,74"),
        2);
}

// A receipt without a notice, or with a notice line that has only its fiscal-action digit, prints
// nothing and says why.
TEST_F(DarfMultaImpressoTest, ReciboSemNotificacaoRealNaoImprime)
{
    for (const std::optional<CamposRC> &multa :
         {std::optional<CamposRC>(), std::optional<CamposRC>(CamposRC {{"IN_ACAOFISCAL", "1"}})}) {
        GravarRecibo(NomeBase + ".REC", {}, multa);
        const std::string pdf = Pasta() + "nada.pdf";
        try {
            TfrImpressaoDarfMultaRB::GravarPdf("111.444.777-35", Pasta(), NomeBase + ".DEC", pdf,
                                               GravacaoSegura {});
            ADD_FAILURE() << "impresso sem notificação";
        } catch (const EInvalido &erro) {
            EXPECT_STREQ(erro.what(), TfrImpressaoDarfMultaRB::SemNotificacao);
        }
        EXPECT_FALSE(fs::exists(pdf));
    }
}

} // namespace
} // namespace zirk::teste
