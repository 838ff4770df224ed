#pragma once

#include "model/rural/FamiliaReceitasDespesasAR.h"
#include "store/kit/RepositorioIndiceFixoXML.h"
#include "store/kit/RepositorioListaXML.h"
#include "store/rural/FabricaAtividadeRural.h"

namespace zirk {

// The twelve months of the set Brasil: the list RDsAR of ATIVIDADERURAL_BRASIL, one row per month,
// each written even when both values are 0. The sheet changes the months in place and saves them;
// nothing is written when the repository goes away.
struct ListaReceitasDespesasARXML : FamiliaReceitasDespesasAR, ListaXMLPadrao
{
    static constexpr const char *Lista = "RDsAR";
    static constexpr const char *Elemento = "RDAR";
    static constexpr bool Ordenavel = false;
    static constexpr bool SemBranco = true;

    static LocalXML Local()
    {
        return FabricaAtividadeRural::Conjunto(false).Dentro(Lista).PreenchidoCom(
            PreencherLinhasNovas<ListaReceitasDespesasARXML>);
    }
    static MensagensLista Mensagens()
    {
        return MensagensLista::Padrao("Receitas e Despesas Rurais Brasil",
                                      "Receitas e Despesas Rurais Brasil");
    }

    static const CamposXML<ReceitaDespesaAR> &Campos()
    {
        using C = CampoXML<ReceitaDespesaAR>;
        using R = ReceitaDespesaAR;
        static const CamposXML<ReceitaDespesaAR> campos {
            C::Inteiro("Mes", &R::GetMes, &R::SetMes),
            C::Real("ReceitaBrutaMensal", &R::GetReceitaBrutaMensal, &R::SetReceitaBrutaMensal),
            C::Real("DespesaCusteioInvestimento", &R::GetDespesaCusteioInvestimento,
                    &R::SetDespesaCusteioInvestimento),
        };
        return campos;
    }
};

using FabricaReceitaDespesaAR = FabricaDe<ListaReceitasDespesasARXML>;
using FabricaColecaoReceitasDespesasAR = FabricaColecao<ListaReceitasDespesasARXML>;
using RepositorioReceitasDespesasARXML = RepositorioListaXML<ListaReceitasDespesasARXML>;

// Instantiated once, in ReceitasDespesasARXML.cpp: the files that use the repository only link to it.
extern template class RepositorioListaXML<ListaReceitasDespesasARXML>;

} // namespace zirk
