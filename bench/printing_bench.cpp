// The heavy declaration described and printed to a PDF file by the declaration report, beside Qt alone
// writing a PDF of as many pages filled with as many lines of text.
#include "bench/comum/DeclaracaoPesada.h"
#include "printing/declaracao/TfrImpressaoDeclaracao.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace zirk {
namespace {

using bench::DeclaracaoPesada;

DeclaracaoPesada &ObterAmbiente()
{
    static DeclaracaoPesada ambiente;
    return ambiente;
}

int paginasDaDeclaracao = 0;

void BM_Declaracao_GravarPdf(benchmark::State &state)
{
    DeclaracaoPesada &ambiente = ObterAmbiente();
    TfrImpressaoDeclaracao impressao(ambiente.Fachada());
    for (auto _ : state)
        paginasDaDeclaracao
            = impressao.GravarPdf(DeclaracaoPesada::Id, nullptr, ambiente.Caminho("declaracao.pdf"));
    state.counters["paginas"] = paginasDaDeclaracao;
}
BENCHMARK(BM_Declaracao_GravarPdf)->Unit(benchmark::kMillisecond);

// Qt alone: as many Letter pages as the declaration took, each with 60 lines of text.
void BM_Qt_PdfDeMesmasPaginas(benchmark::State &state)
{
    const DeclaracaoPesada &ambiente = ObterAmbiente();
    const int paginas = paginasDaDeclaracao > 0 ? paginasDaDeclaracao : 20;
    for (auto _ : state) {
        QPdfWriter pdf(QString::fromStdString(ambiente.Caminho("qt.pdf")));
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        QPainter pintor(&pdf);
        pintor.setFont(QFont("DejaVu Sans", 8));
        const int altura = pdf.height() / 62;
        for (int pagina = 0; pagina < paginas; ++pagina) {
            if (pagina > 0)
                pdf.newPage();
            for (int linha = 0; linha < 60; ++linha)
                pintor.drawText(0, (linha + 1) * altura,
                                QString("Empresa Contratante Número %1 Ltda   11.222.333/0001-81   35.000,50")
                                    .arg(pagina * 60 + linha));
        }
    }
    state.counters["paginas"] = paginas;
}
BENCHMARK(BM_Qt_PdfDeMesmasPaginas)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zirk

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
