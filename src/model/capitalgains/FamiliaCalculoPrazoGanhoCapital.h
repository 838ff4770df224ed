#pragma once

#include "model/capitalgains/CalculoPrazoGanhoCapital.h"
#include "model/kit/FamiliaLista.h"

#include <memory>

namespace zirk {

// The twelve monthly rows of a sale in instalments, placed by their month of receipt.
struct FamiliaCalculoPrazoGanhoCapital : FamiliaPadrao<CalculoPrazoGanhoCapital>
{
    using Iterador = IIteradorIndiceFixo<CalculoPrazoGanhoCapital>;
    static constexpr int QuantidadeFixa = 12;
    static int Indice(const CalculoPrazoGanhoCapital &linha) { return linha.GetMesRecebimento(); }
    static std::unique_ptr<CalculoPrazoGanhoCapital> NovoNoIndice(int mes)
    {
        auto linha = std::make_unique<CalculoPrazoGanhoCapital>();
        linha->SetMesRecebimento(mes);
        return linha;
    }
};

} // namespace zirk
