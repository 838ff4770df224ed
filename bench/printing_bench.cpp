// The heavy declaration described and printed to a PDF file by the declaration report, beside Qt alone
// writing the same pages: the same runs of text in the same fonts and places, the same lines and boxes.
#include "base/files/GravacaoSegura.h"
#include "bench/PaginasGravadas.h"
#include "bench/comum/DeclaracaoPesada.h"
#include "bench/comum/TabelaRazoes.h"
#include "printing/declaration/TfrImpressaoDeclaracao.h"
#include "printing/kit/PintorRelatorio.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include <malloc.h>
#include <sys/resource.h>

namespace zirk {
namespace {

using bench::DeclaracaoPesada;
using bench::PaginasGravadas;

DeclaracaoPesada &ObterAmbiente()
{
    static DeclaracaoPesada ambiente;
    return ambiente;
}

int GravarPdfDaDeclaracao(TfrImpressaoDeclaracao &impressao)
{
    DeclaracaoPesada &ambiente = ObterAmbiente();
    return impressao.GravarPdf(DeclaracaoPesada::Id, nullptr, ambiente.Caminho("declaracao.pdf"),
                               GravacaoSegura {});
}

// The page faults of the process so far: the pages the allocator maps anew (or gives back and maps
// again) are touched for the first time.
double FaltasDePagina()
{
    rusage uso {};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_minflt);
}

benchmark::Counter PorIteracao(double valor)
{
    return benchmark::Counter(valor, benchmark::Counter::kAvgIterations);
}

const PaginasGravadas &PaginasDoRelatorio();

// The pages of the declaration's report, known before either side runs: the repetitions of the two
// run interleaved, Qt's maybe first.
int PaginasDaDeclaracao()
{
    static const int paginas = [] {
        TfrImpressaoDeclaracao impressao(ObterAmbiente().Fachada());
        return GravarPdfDaDeclaracao(impressao);
    }();
    return paginas;
}

// Each side first has the report's pages recorded, once for both, so that whichever runs first, both
// find the fonts, the declaration and Qt's caches as warm.
void BM_Declaracao_GravarPdf(benchmark::State &state)
{
    PaginasDoRelatorio();
    TfrImpressaoDeclaracao impressao(ObterAmbiente().Fachada());
    int paginas = 0;
    const double faltas = FaltasDePagina();
    for (auto _ : state)
        paginas = GravarPdfDaDeclaracao(impressao);
    state.counters["faltas"] = PorIteracao(FaltasDePagina() - faltas);
    state.counters["paginas"] = paginas;
    state.counters["bytes"] = double(std::filesystem::file_size(ObterAmbiente().Caminho("declaracao.pdf")));
}
BENCHMARK(BM_Declaracao_GravarPdf)->Unit(benchmark::kMillisecond);

// What the declaration's report paints on its pages, kept once: the floor writes it again.
const PaginasGravadas &PaginasDoRelatorio()
{
    static const PaginasGravadas paginas = [] {
        TfrImpressaoDeclaracao impressao(ObterAmbiente().Fachada());
        const relatorio::Relatorio relatorio = impressao.Montar(DeclaracaoPesada::Id, nullptr);
        return PaginasGravadas::Gravar(relatorio.LayoutDaPagina(relatorio.GetPapel().Tamanho()),
                                       [&](QPagedPaintDevice &dispositivo) {
                                           relatorio::PintorRelatorio::Pintar(relatorio, dispositivo);
                                       });
    }();
    return paginas;
}

// Qt alone writing the report's pages: each run of text drawn with QPainter::drawText in its font at
// its baseline, each line and box with its pen, on a PDF writer of the report's page layout.
void BM_Qt_MesmasPaginas(benchmark::State &state)
{
    const DeclaracaoPesada &ambiente = ObterAmbiente();
    const PaginasGravadas &paginas = PaginasDoRelatorio();
    const double faltas = FaltasDePagina();
    for (auto _ : state) {
        QPdfWriter pdf(QString::fromStdString(ambiente.Caminho("mesmas.pdf")));
        paginas.Escrever(pdf);
    }
    state.counters["faltas"] = PorIteracao(FaltasDePagina() - faltas);
    state.counters["paginas"] = paginas.Paginas();
    state.counters["textos"] = paginas.Textos();
    state.counters["bytes"] = double(std::filesystem::file_size(ambiente.Caminho("mesmas.pdf")));
}
BENCHMARK(BM_Qt_MesmasPaginas)->Unit(benchmark::kMillisecond);

// Qt alone: as many Letter pages as the declaration took, each with 60 lines of text in one font:
// fewer, longer runs than the report draws (kept for comparison with earlier runs).
void BM_Qt_PdfDeMesmasPaginas(benchmark::State &state)
{
    const DeclaracaoPesada &ambiente = ObterAmbiente();
    const int paginas = PaginasDaDeclaracao();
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
    // Qt's PDF writer takes two buffers of 16 MB for each page it compresses. In a build that keeps the
    // C library's allocator (the programs link jemalloc, which these settings do not reach), the first
    // such buffer freed raises to its size the threshold above which the allocator maps memory on its
    // own, and to twice that the free top it gives back to the system: from then on, whether a page's
    // buffers find the top of the heap still mapped, or grow it again and fault its pages in anew,
    // depends on what else the heap holds at its top, which one side's frees leave for the other and
    // which changes from one process to the next. Fixed thresholds above those buffers give both sides
    // the same heap, in every repetition and in every process.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication aplicacao(argc, argv);
    const zirk::bench::TabelaRazoes tabela({
        {"relatório da declaração em PDF / Qt, as mesmas páginas",
         {"BM_Declaracao_GravarPdf"},
         {"BM_Qt_MesmasPaginas"},
         1.1,
         ""},
        {"relatório da declaração em PDF / Qt, 60 linhas por página",
         {"BM_Declaracao_GravarPdf"},
         {"BM_Qt_PdfDeMesmasPaginas"},
         1.1,
         ""},
    });
    return tabela.Executar(argc, argv);
}
