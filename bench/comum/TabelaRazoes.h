#pragma once

#include <string>
#include <vector>

namespace zirk::bench {

// The ratios the speed goals name, printed after the benchmarks of one run: each figure of the program
// beside the limit it is measured against and the goal. A figure is the sum of the medians of the
// benchmarks named (the mean when the run has no repetitions), in milliseconds, or of one counter of
// theirs when `contador` is given.
class TabelaRazoes
{
public:
    struct Razao
    {
        std::string nome;
        std::vector<std::string> medidos;
        std::vector<std::string> limites;
        double meta; // the ratio must not be above it
        std::string contador; // empty: the time
    };

    explicit TabelaRazoes(std::vector<Razao> razoes);

    // Runs the benchmarks the command line selects, nine repetitions each unless it says otherwise,
    // with the console report, then prints the table.
    int Executar(int argc, char **argv) const;

private:
    std::vector<Razao> m_razoes;
};

} // namespace zirk::bench
