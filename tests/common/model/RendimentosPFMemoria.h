#pragma once

#include "model/declaration/FamiliaRendimentosPF.h"
#include "model/kit/ItensOrdenados.h"

#include <memory>
#include <vector>

namespace zirk::teste {

// The months of one version of the sheet of incomes from individuals and from abroad kept in memory,
// as the store hands them out: the twelve months present and empty.
class MesesMemoria : public IRepositorioRendPF
{
public:
    MesesMemoria()
    {
        std::vector<std::unique_ptr<RendimentoPFExterior>> meses;
        for (int mes = 1; mes <= 12; ++mes)
            meses.push_back(FamiliaRendimentosPF::NovoNoIndice(mes));
        itens.Carregar(std::move(meses));
    }
    ColecaoRendimentosPF *Recuperar(const IdDeclaracao &) override { return &itens.GetColecao(); }
    void Salvar(const IdDeclaracao &) override { ++salvamentos; }
    bool PodeAbrirDeclaracao(const IdDeclaracao &) override { return true; }

    ItensOrdenados<FamiliaRendimentosPF> itens;
    int salvamentos = 0;
};

} // namespace zirk::teste
