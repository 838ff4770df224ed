// The heavy declaration opened, checked and saved through the application facade, beside pugixml alone
// parsing and writing the same three files.
#include "bench/comum/DeclaracaoPesada.h"
#include "bench/comum/TabelaRazoes.h"
#include "facade/FabricaZirk.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/capitalgains/FamiliaGanhosCapital.h"
#include "model/common/Pendencia.h"
#include "model/declaration/Bem.h"
#include "model/declaration/CadastroBens.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroDependentes.h"
#include "model/declaration/CadastroPagamentos.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/Declaracao.h"
#include "model/foreigncurrency/CadastroVariacaoCambial.h"
#include "model/foreigncurrency/IIteratorVariacaoCambial.h"
#include "model/kit/Ordenacao.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/variableincome/CadastroRendaVariavel.h"
#include "model/variableincome/CadastroRendaVariavelPlanilha.h"
#include "store/declaration/RepositorioZirkXML.h"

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
    benchmark::DoNotOptimize(f.Lista<CadastroBens>(Pesada).Recuperar(OrdemEntrada)->Quantidade());
    benchmark::DoNotOptimize(f.Lista<CadastroPagamentos>(Pesada).Recuperar(OrdemEntrada)->Quantidade());
    benchmark::DoNotOptimize(f.Lista<CadastroDependentes>(Pesada).Recuperar(OrdemEntrada)->Quantidade());
    benchmark::DoNotOptimize(f.Cadastro<CadastroRendaVariavel>().CalcularGanhosLiquidosRendaVariavel(Pesada));
    benchmark::DoNotOptimize(f.Cadastro<CadastroRendaVariavelPlanilha>().TemValores(Pesada));
    benchmark::DoNotOptimize(f.Cadastro<CadastroRendimentosPFExterior>().CalcularTotalRendPF(Pesada, false));
    benchmark::DoNotOptimize(f.Cadastro<CadastroRendimentosPFExterior>().CalcularTotalRendPF(Pesada, true));
    benchmark::DoNotOptimize(f.Cadastro<CadastroReceitasDespesasAR>().CalcularTotalReceitas(Pesada));
    benchmark::DoNotOptimize(
        f.Cadastro<CadastroVariacaoCambial>().RecuperarVariacoesCambiaisEspecie(Pesada)->Quantidade());
    benchmark::DoNotOptimize(f.Cadastro<CadastroGanhosCapital>().RecuperarBensImoveis(Pesada)->Quantidade());
}

// Another program over the data folder (a facade or a store of its own) reads and writes the
// declarations' files: the run's own facade closes what it holds first, as it would have to, since no
// program writes over files another wrote after it read them.
void DeixarAoOutroPrograma()
{
    ObterAmbiente().Fachada().Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
}

// A program assembled over the data folder opens the declaration and reads every part of it from
// the files; taking the program down is not counted.
void BM_Fachada_Abrir(benchmark::State &state)
{
    const std::string &dados = ObterAmbiente().Dados();
    DeixarAoOutroPrograma();
    for (auto _ : state) {
        auto fachada = FabricaZirk::MontarFachada(dados, DeclaracaoPesada::Tabelas());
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
        f.Lista<CadastroBens>(Leve).Recuperar(OrdemEntrada);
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
        f.Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(Pesada)->VerificarPendencias(pendencias);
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
        Bem *bem = f.Lista<CadastroBens>(Pesada).Recuperar(OrdemAtual)->GetItem(500);
        bem->SetValorAnoAtual(valor += 1);
        f.Lista<CadastroBens>(Pesada).Atualizar(bem);
        f.Lista<CadastroBens>(Pesada).Salvar();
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

// The three documents of each of the two declarations written by the store, as a switch writes the
// one it leaves; the reading is not counted.
void BM_Store_GravarAsDuas(benchmark::State &state)
{
    DeixarAoOutroPrograma();
    RepositorioZirkXML store(ObterAmbiente().Dados());
    for (auto _ : state)
        for (const IdDeclaracao *id : {&Pesada, &Leve}) {
            state.PauseTiming();
            store.AbrirDeclaracao(*id);
            state.ResumeTiming();
            store.SalvarArquivoDeclaracao();
            store.SalvarArquivoGanhosCapital();
            store.SalvarArquivoVariacaoCambial();
        }
    store.FecharDeclaracao();
}
BENCHMARK(BM_Store_GravarAsDuas)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zirk

int main(int argc, char **argv)
{
    using zirk::bench::TabelaRazoes;
    // A switch is measured against the heavy declaration's open (the light one's is left out) and the
    // writing of both declarations' documents.
    const TabelaRazoes tabela({
        {"abrir pela fachada / pugixml lendo", {"BM_Fachada_Abrir"}, {"BM_Pugixml_LerTresArquivos"}, 2.0, ""},
        {"salvar após editar um bem / pugixml gravando",
         {"BM_Fachada_SalvarAposEditarUmBem"},
         {"BM_Pugixml_GravarDeclaracao"},
         2.0,
         ""},
        {"trocar de declaração / abrir + salvar as duas",
         {"BM_Fachada_TrocarDeclaracao"},
         {"BM_Fachada_Abrir", "BM_Store_GravarAsDuas"},
         1.0,
         ""},
    });
    return tabela.Executar(argc, argv);
}
