// A heavy declaration (1,000 assets, 500 payments, 100 dependants, every month of every monthly sheet
// and of the demonstratives) opened, checked and saved through the application facade, beside pugixml alone
// parsing and writing the same three files.
#include "DeclaracaoPesada.h"
#include "facade/FabricaZirk.h"
#include "facade/FachadaZirk.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>

namespace zirk {
namespace {

namespace fs = std::filesystem;

const IdDeclaracao Pesada("bench");
const IdDeclaracao Leve("leve"); // opened between two readings of the heavy one

// A data folder of its own with the heavy declaration and a light one, made once per run.
class Ambiente
{
public:
    Ambiente()
    {
        std::string modelo = (fs::temp_directory_path() / "zirk-bench-XXXXXX").string();
        pasta = ::mkdtemp(modelo.data());
        dados = (pasta / "Dados").string() + "/";
        bench::EscreverDeclaracaoVazia(dados, Pesada);
        bench::EscreverDeclaracaoVazia(dados, Leve);
        fachada = std::make_shared<FachadaZirk>();
        FabricaZirk::MontarFachada(*fachada, dados);
        bench::PreencherDeclaracaoPesada(*fachada, Pesada);
    }
    ~Ambiente()
    {
        fachada.reset();
        fs::remove_all(pasta);
    }

    std::string Arquivo(const char *prefixo) const { return dados + "bench/" + prefixo + "bench.xml"; }

    fs::path pasta;
    std::string dados;
    std::shared_ptr<FachadaZirk> fachada;
};

Ambiente &ObterAmbiente()
{
    static Ambiente ambiente;
    return ambiente;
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
    const std::string &dados = ObterAmbiente().dados;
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
    IFachadaZirk &f = *ObterAmbiente().fachada;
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
    IFachadaZirk &f = *ObterAmbiente().fachada;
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
    const Ambiente &ambiente = ObterAmbiente();
    for (auto _ : state)
        for (const char *prefixo : {"DEC", "GC", "VC"}) {
            pugi::xml_document documento;
            benchmark::DoNotOptimize(documento.load_file(ambiente.Arquivo(prefixo).c_str()));
        }
}
BENCHMARK(BM_Pugixml_LerTresArquivos)->Unit(benchmark::kMillisecond);

// One asset edited and its list saved: the list element rebuilt and the declaration file written
// safely (flushed and renamed over the old one).
void BM_Fachada_SalvarAposEditarUmBem(benchmark::State &state)
{
    IFachadaZirk &f = *ObterAmbiente().fachada;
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
    const Ambiente &ambiente = ObterAmbiente();
    pugi::xml_document documento;
    documento.load_file(ambiente.Arquivo("DEC").c_str());
    std::string destino = ambiente.Arquivo("DEC") + ".pugixml";
    for (auto _ : state)
        benchmark::DoNotOptimize(documento.save_file(destino.c_str(), "", pugi::format_raw));
}
BENCHMARK(BM_Pugixml_GravarDeclaracao)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zirk
