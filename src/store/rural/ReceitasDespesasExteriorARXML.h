#pragma once

#include "model/rural/FamiliaReceitasDespesasExteriorAR.h"
#include "store/kit/RepositorioListaXML.h"
#include "store/rural/FabricaAtividadeRural.h"

namespace zirk {

// The countries of the set Exterior: the list RDsAR of ATIVIDADERURAL_EXTERIOR, in the order of
// entry; a country with no code and no value is not written. Nothing is written when the repository
// goes away.
struct ListaReceitasDespesasExteriorARXML : FamiliaReceitasDespesasExteriorAR, ListaXMLPadrao
{
    static constexpr const char *Lista = "RDsAR";
    static constexpr const char *Elemento = "RDAR";
    static constexpr bool Ordenavel = false;

    static LocalXML Local() { return FabricaAtividadeRural::Conjunto(true).Dentro(Lista); }
    // Two texts name another list: they are the ones the users have always seen.
    static MensagensLista Mensagens()
    {
        const std::string paises = "Receitas e Despesas Rurais Exterior";
        MensagensLista mensagens = MensagensLista::Padrao(paises, paises);
        mensagens.incluindo = "Repositório XML - Erro ao incluir " + paises + " no repositório";
        mensagens.atualizarAntes = MensagensLista::Padrao("Bens", "Bem").atualizarAntes;
        mensagens.salvarAntes
            = "Repositório XML - Salvar Receitas e Despesas Rurais Brasil antes de Recuperar " + paises;
        return mensagens;
    }

    static const CamposXML<ReceitaDespesaExteriorAR> &Campos()
    {
        using C = CampoXML<ReceitaDespesaExteriorAR>;
        using R = ReceitaDespesaExteriorAR;
        static const CamposXML<ReceitaDespesaExteriorAR> campos {
            C::Inteiro("CodigoPais", &R::GetCodigoPais, &R::SetCodigoPais),
            C::Real("ReceitaBrutaTotal", &R::GetReceitaBrutaTotal, &R::SetReceitaBrutaTotal),
            C::Real("DespesaCusteioInvestimento", &R::GetDespesaCusteioInvestimento,
                    &R::SetDespesaCusteioInvestimento),
            C::Real("ResultadoDolar", &R::GetResultadoDolar, &R::SetResultadoDolar),
        };
        return campos;
    }
};

using FabricaReceitaDespesaExteriorAR = FabricaDe<ListaReceitasDespesasExteriorARXML>;
using FabricaColecaoReceitasDespesasExteriorAR = FabricaColecao<ListaReceitasDespesasExteriorARXML>;
using RepositorioReceitasDespesasExteriorARXML = RepositorioListaXML<ListaReceitasDespesasExteriorARXML>;

// Instantiated once, in ReceitasDespesasExteriorARXML.cpp: the files that use the repository only link to it.
extern template class RepositorioListaXML<ListaReceitasDespesasExteriorARXML>;

} // namespace zirk
