/*
 * Cuts a caption at each line feed and adds the piece after the last one, so an empty caption
 * still gives one empty line.
 */
#include "printing/common/LinhaDeValor.h"

namespace zirk {

std::vector<std::string> LinhaDeValor::Linhas(const std::string &rotulo)
{
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    for (std::size_t fim; (fim = rotulo.find('\n', inicio)) != std::string::npos; inicio = fim + 1)
        linhas.push_back(rotulo.substr(inicio, fim - inicio));
    linhas.push_back(rotulo.substr(inicio));
    return linhas;
}

} // namespace zirk
