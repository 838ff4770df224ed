// The heavy declaration opened, checked and saved through the application facade, beside pugixml alone
// parsing and writing the same three files.
#include "bench/comum/DeclaracaoPesada.h"
#include "facade/FabricaZirk.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <filesystem>

namespace zirk {
namespace {

using bench::DeclaracaoPesada;

const IdDeclaracao &Pesada = DeclaracaoPesada::Id;
const IdDeclaracao Leve("leve"); // opened between two readings of the heavy one

// The heavy declaration and a light one, made once per run.
DeclaracaoPesada &ObterAmbiente()
{
    static DeclaracaoPesada ambiente({Leve.GetIDDeclaracao()});
    return ambiente;
}

std::string Arquivo(const char *prefixo)
{
    return ObterAmbiente().Dados() + "bench/" + prefixo + "bench.xml";
}

// Everything a session reads of the declaration: every list, every monthly sheet and the
// demonstratives.
void LerTudo(IFachadaZirk &f)
{
    benchmark::DoNotOptimize(f.RecuperarBens(Pesada, OrdemEntrada)->Quantidade());
    benchmark::DoNotOptimize(f.RecuperarPagamentos(Pesada, OrdemEntrada)->Quantidade());
    benchmark::DoNotOptimize(f.RecuperarDependentes(Pesada, OrdemEntrada)->Quantidade());
    benchmark::DoNotOptimize(f.CalcularGanhosLiquidosRendaVariavel(Pesada));
    benchmark::DoNotOptimize(f.TemValoresRendaVariavelPlanilha(Pesada));
    benchmark::DoNotOptimize(f.CalcularTotalRendPF(Pesada, false));
    benchmark::DoNotOptimize(f.CalcularTotalRendPF(Pesada, true));
    benchmark::DoNotOptimize(f.CalcularTotalReceitaBrutaAR(Pesada));
    benchmark::DoNotOptimize(f.RecuperarVariacoesCambiaisEspecie(Pesada)->Quantidade());
    benchmark::DoNotOptimize(f.RecuperarBensImoveis(Pesada)->Quantidade());
}

// A program assembled over the data folder opens the declaration and reads every part of it from
// the files; taking the program down is not counted.
void BM_Fachada_Abrir(benchmark::State &state)
{
    const std::string &dados = ObterAmbiente().Dados();
    for (auto _ : state) {
        auto fachada = std::make_shared<FachadaZirk>();
        FabricaZirk::MontarFachada(*fachada, dados);
        LerTudo(*fachada);
        state.PauseTiming();
        fachada.reset();
        state.ResumeTiming();
    }
}

// Switching from another declaration: the open one's documents are written before the heavy one is
// read again.
void BM_Fachada_TrocarDeclaracao(benchmark::State &state)
{
    IFachadaZirk &f = ObterAmbiente().Fachada();
    for (auto _ : state) {
        f.RecuperarBens(Leve, OrdemEntrada);
        LerTudo(f);
    }
}
BENCHMARK(BM_Fachada_TrocarDeclaracao)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Fachada_Abrir)->Unit(benchmark::kMillisecond);

// The whole pending-issue check of the open declaration.
void BM_Fachada_VerificarPendencias(benchmark::State &state)
{
    IFachadaZirk &f = ObterAmbiente().Fachada();
    LerTudo(f);
    for (auto _ : state) {
        ListaPendencias pendencias;
        f.RecuperarDeclaracao(Pesada)->VerificarPendencias(pendencias);
        benchmark::DoNotOptimize(pendencias.size());
    }
}
BENCHMARK(BM_Fachada_VerificarPendencias)->Unit(benchmark::kMillisecond);

void BM_Pugixml_LerTresArquivos(benchmark::State &state)
{
    for (auto _ : state)
        for (const char *prefixo : {"DEC", "GC", "VC"}) {
            pugi::xml_document documento;
            benchmark::DoNotOptimize(documento.load_file(Arquivo(prefixo).c_str()));
        }
}
BENCHMARK(BM_Pugixml_LerTresArquivos)->Unit(benchmark::kMillisecond);

// One asset edited and its list saved: the list element rebuilt and the declaration file written
// safely (flushed and renamed over the old one).
void BM_Fachada_SalvarAposEditarUmBem(benchmark::State &state)
{
    IFachadaZirk &f = ObterAmbiente().Fachada();
    LerTudo(f);
    double valor = 0;
    for (auto _ : state) {
        Bem *bem = f.RecuperarBens(Pesada, OrdemAtual)->GetItem(500);
        bem->SetValorAnoAtual(valor += 1);
        f.AtualizarBem(Pesada, bem);
        f.SalvarBens(Pesada);
    }
}
BENCHMARK(BM_Fachada_SalvarAposEditarUmBem)->Unit(benchmark::kMillisecond);

void BM_Pugixml_GravarDeclaracao(benchmark::State &state)
{
    pugi::xml_document documento;
    documento.load_file(Arquivo("DEC").c_str());
    std::string destino = Arquivo("DEC") + ".pugixml";
    for (auto _ : state)
        benchmark::DoNotOptimize(documento.save_file(destino.c_str(), "", pugi::format_raw));
}
BENCHMARK(BM_Pugixml_GravarDeclaracao)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zirk
