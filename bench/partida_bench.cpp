// Cold start to the main window: the program started as a new process until its main window has been
// shown, beside a bare Qt window started the same way. Both run on the offscreen platform unless the
// environment names another.
#include "bench/comum/TabelaRazoes.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char **environ;

namespace {

void Executar(benchmark::State &estado, const std::string &programa, std::vector<std::string> argumentos)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // A run-time folder of its own, so that a running copy of the program does not end the measured one.
    const auto pasta = std::filesystem::temp_directory_path() / "zirk_partida_bench";
    std::filesystem::create_directories(pasta);
    std::filesystem::permissions(pasta, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", pasta.c_str(), 1);
    argumentos.insert(argumentos.begin(), programa);
    std::vector<char *> argv;
    for (std::string &a : argumentos)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    double cpuFilhos = 0;
    for (auto _ : estado) {
        pid_t pid = 0;
        if (posix_spawn(&pid, programa.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            estado.SkipWithError("não foi possível iniciar o programa");
            return;
        }
        int status = 0;
        rusage uso {};
        wait4(pid, &status, 0, &uso);
        cpuFilhos += (uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1e3
            + (uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e3;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            estado.SkipWithError("o programa terminou com erro");
            return;
        }
    }
    // The processor time of the started program itself, steadier than the wall time on a busy machine.
    estado.counters["cpu_programa_ms"]
        = benchmark::Counter(cpuFilhos / static_cast<double>(estado.iterations()));
}

void BM_JanelaVazia(benchmark::State &estado)
{
    Executar(estado, ZIRK_JANELA_VAZIA, {});
}

void BM_JanelaPrincipal(benchmark::State &estado)
{
    Executar(estado, ZIRK_PROGRAMA, {"--sair-apos-mostrar"});
}

} // namespace

BENCHMARK(BM_JanelaVazia)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();
BENCHMARK(BM_JanelaPrincipal)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

int main(int argc, char **argv)
{
    const zirk::bench::TabelaRazoes tabela({
        {"partida até a janela (CPU) / janela vazia",
         {"BM_JanelaPrincipal"},
         {"BM_JanelaVazia"},
         1.4,
         "cpu_programa_ms"},
    });
    return tabela.Executar(argc, argv);
}
