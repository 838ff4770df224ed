/*
 * Sums values per key and ranks the sums, with linear searches over a small unsorted list.
 */
#include "model/declaration/TFonte.h"

#include <algorithm>

namespace zirk {

void AcumularFonte(std::vector<TFonte> &fontes, const std::string &ni, double valor)
{
    for (TFonte &fonte : fontes)
        if (fonte.NI == ni) {
            fonte.Valor += valor;
            return;
        }
    fontes.push_back({ni, valor});
}

std::string ClassificarFonte(const std::vector<TFonte> &fontes, int posicao)
{
    std::vector<std::string> colocados;
    for (int p = 1; p <= posicao; ++p) {
        if (p > 1 && static_cast<int>(fontes.size()) < p)
            return "";
        std::string escolhido;
        double maior = 0;
        // Strict comparison keeps the earlier key on a tie: with A 50, B 80 and C 80, place 1 is
        // B, place 2 is C and place 3 is A.
        for (const TFonte &fonte : fontes)
            if (fonte.Valor > maior
                && std::find(colocados.begin(), colocados.end(), fonte.NI) == colocados.end()) {
                maior = fonte.Valor;
                escolhido = fonte.NI;
            }
        // An empty choice is recorded too, so the last entry always answers the latest place.
        colocados.push_back(escolhido);
    }
    return colocados.back();
}

} // namespace zirk
