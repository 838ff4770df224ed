#pragma once

#include "model/declaration/RendimentoPFExterior.h"
#include "model/kit/ColecaoFamilia.h"
#include "model/kit/DeclaracaoFwd.h"
#include "model/kit/IRepositorioRegistro.h"

#include <memory>

namespace zirk {

// The twelve months of the incomes from individuals and from abroad, one row per month in month
// order, kept for the holder and for the dependants together.
struct FamiliaRendimentosPF : FamiliaPadrao<RendimentoPFExterior>
{
    using Iterador = IIteratorRendimentoPF;
    using Colecao = ColecaoRendimentosPF;
    static constexpr int QuantidadeFixa = 12;
    static int Indice(const RendimentoPFExterior &mes) { return mes.GetMes(); }
    static std::unique_ptr<RendimentoPFExterior> NovoNoIndice(int mes)
    {
        auto novo = std::make_unique<RendimentoPFExterior>();
        novo->SetMes(mes);
        return novo;
    }
};

// The repository hands out the whole collection of the months, which stays its own; the sheet
// changes the months in place and asks for Salvar.
using IRepositorioRendPF = IRepositorioRegistro<ColecaoRendimentosPF>;
using IRepositorioRendPFDependente = IRepositorioRendPF;

} // namespace zirk
