#pragma once

#include "model/declaration/ColecaoFamilia.h"
#include "model/declaration/IRepositorioLista.h"
#include "model/rural/IIteratorReceitasDespesasAR.h"

#include <memory>

namespace zirk {

class ColecaoReceitasDespesasAR;

// The twelve months of the set Brasil, placed by their month.
struct FamiliaReceitasDespesasAR : FamiliaPadrao<ReceitaDespesaAR>
{
    using Iterador = IIteratorReceitasDespesasAR;
    using Colecao = ColecaoReceitasDespesasAR;
    static constexpr int QuantidadeFixa = 12;
    static int Indice(const ReceitaDespesaAR &mes) { return mes.GetMes(); }
    static std::unique_ptr<ReceitaDespesaAR> NovoNoIndice(int mes)
    {
        auto novo = std::make_unique<ReceitaDespesaAR>();
        novo->SetMes(mes);
        return novo;
    }
};

using IRepositorioReceitasDespesasAR = IRepositorioDe<FamiliaReceitasDespesasAR>;

} // namespace zirk

// Whoever keeps the months makes their collection.
#include "model/rural/ColecaoReceitasDespesasAR.h"
