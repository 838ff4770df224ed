#include "bench/comum/TabelaRazoes.h"

#include <benchmark/benchmark.h>

#include <sched.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zirk::bench {

namespace {

double EmMilissegundos(double valor, benchmark::TimeUnit unidade)
{
    switch (unidade) {
    case benchmark::kNanosecond:
        return valor / 1e6;
    case benchmark::kMicrosecond:
        return valor / 1e3;
    case benchmark::kMillisecond:
        return valor;
    case benchmark::kSecond:
        return valor * 1e3;
    }
    return valor;
}

// The console report, keeping each benchmark's time and counters: the median of its repetitions
// when there are any, else its single run.
class ColetorResultados : public benchmark::ConsoleReporter
{
public:
    struct Resultado
    {
        double milissegundos = 0;
        double cpu = 0;
        std::map<std::string, double> contadores;
    };

    // Without colours, so that a report kept in a file reads plainly.
    ColetorResultados()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run> &execucoes) override
    {
        ConsoleReporter::ReportRuns(execucoes);
        for (const Run &execucao : execucoes) {
            if (execucao.error_occurred)
                continue;
            const bool mediana
                = execucao.run_type == Run::RT_Aggregate && execucao.aggregate_name == "median";
            if (execucao.run_type == Run::RT_Aggregate && !mediana)
                continue;
            const std::string nome = execucao.run_name.function_name;
            if (!mediana && m_medianas.count(nome))
                continue;
            Resultado &resultado = m_resultados[nome];
            resultado.milissegundos = EmMilissegundos(execucao.GetAdjustedRealTime(), execucao.time_unit);
            resultado.cpu = EmMilissegundos(execucao.GetAdjustedCPUTime(), execucao.time_unit);
            for (const auto &[contador, valor] : execucao.counters)
                resultado.contadores[contador] = valor.value;
            if (mediana)
                m_medianas.insert(nome);
        }
    }

    // The real time, the processor time (`cpu`) or the counter named.
    std::optional<double> Somar(const std::vector<std::string> &nomes, const std::string &contador,
                                bool cpu = false) const
    {
        double soma = 0;
        for (const std::string &nome : nomes) {
            auto resultado = m_resultados.find(nome);
            if (resultado == m_resultados.end())
                return std::nullopt;
            if (contador.empty()) {
                soma += cpu ? resultado->second.cpu : resultado->second.milissegundos;
                continue;
            }
            auto valor = resultado->second.contadores.find(contador);
            if (valor == resultado->second.contadores.end())
                return std::nullopt;
            soma += valor->second;
        }
        return soma;
    }

private:
    std::map<std::string, Resultado> m_resultados;
    std::set<std::string> m_medianas;
};

// Keeps the process on the processor it runs on. Each of this machine's virtual processors runs at
// a speed of its own, which moves over tens of seconds by as much as 1.4x, so the two sides of a ratio
// moved from one processor to another read the processors' speeds as much as their own. On one, both
// meet the same speed: the same binary's PDF ratio read 0.83x to 1.48x moved about, and 1.07x to 1.08x
// kept on one processor. Every thread the process has so far is kept there (a thread only gives its
// own to the threads and the child processes it starts later).
void FicarNoProcessador()
{
    const int processador = sched_getcpu();
    if (processador < 0)
        return;
    cpu_set_t conjunto;
    CPU_ZERO(&conjunto);
    CPU_SET(processador, &conjunto);
    for (const auto &tarefa : std::filesystem::directory_iterator("/proc/self/task")) {
        const pid_t fio = std::stoi(tarefa.path().filename().string());
        if (sched_setaffinity(fio, sizeof conjunto, &conjunto) != 0)
            std::perror("sched_setaffinity");
    }
}

} // namespace

TabelaRazoes::TabelaRazoes(std::vector<Razao> razoes)
    : m_razoes(std::move(razoes))
{
}

int TabelaRazoes::Executar(int argc, char **argv) const
{
    // Run once each, a side and its floor ran some seconds apart, and a change of the machine's load
    // between them moved a ratio by a third from one run to the next. So each takes nine repetitions,
    // in random order one among the other, so that the load weighs on both sides of a ratio alike,
    // and the table reads their medians, shown alone. The same flags given on the command line come
    // later and win.
    std::string repeticoes = "--benchmark_repetitions=9";
    std::string soAgregados = "--benchmark_display_aggregates_only=true";
    std::string intercalar = "--benchmark_enable_random_interleaving=true";
    std::vector<char *> argumentos(argv, argv + argc);
    argumentos.insert(argumentos.begin() + (argc > 0 ? 1 : 0),
                      {repeticoes.data(), soAgregados.data(), intercalar.data()});
    FicarNoProcessador();
    int quantos = static_cast<int>(argumentos.size());
    benchmark::Initialize(&quantos, argumentos.data());
    if (benchmark::ReportUnrecognizedArguments(quantos, argumentos.data()))
        return 1;
    ColetorResultados coletor;
    benchmark::RunSpecifiedBenchmarks(&coletor);
    benchmark::Shutdown();

    // The goal is judged on the real time; the ratio of the processor times is shown beside it, as
    // the writes that wait for the disk make the real time vary on a busy machine.
    std::printf("\n%-44s %12s %12s %8s %8s %6s\n", "razão", "programa", "limite", "razão", "(CPU)", "meta");
    bool todas = true;
    for (const Razao &razao : m_razoes) {
        std::optional<double> medido = coletor.Somar(razao.medidos, razao.contador);
        std::optional<double> limite = coletor.Somar(razao.limites, razao.contador);
        if (!medido || !limite || *limite <= 0) {
            std::printf("%-44s %12s\n", razao.nome.c_str(), "(não medida)");
            continue;
        }
        const double valor = *medido / *limite;
        const bool atinge = valor <= razao.meta;
        todas = todas && atinge;
        char cpu[16] = "";
        if (razao.contador.empty())
            std::snprintf(cpu, sizeof cpu, "%7.2fx",
                          *coletor.Somar(razao.medidos, "", true) / *coletor.Somar(razao.limites, "", true));
        std::printf("%-44s %9.3f ms %9.3f ms %7.2fx %8s %5.2fx %s\n", razao.nome.c_str(), *medido, *limite,
                    valor, cpu, razao.meta, atinge ? "ok" : "ACIMA");
    }
    std::printf("%s\n", todas ? "todas as razões medidas dentro da meta" : "alguma razão acima da meta");
    return 0;
}

} // namespace zirk::bench
