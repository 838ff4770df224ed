#pragma once

#include "model/variableincome/FamiliaRendaVariavelPlanilha.h"
#include "store/kit/RepositorioIndiceFixoXML.h"

namespace zirk {

// The twelve months of the investment-fund worksheet: the list RendaVariaveisPlanilha, right after
// RendaVariaveis. Its messages name the variable-income sheet, which it belongs to.
struct ListaRendaVariavelPlanilhaXML : FamiliaRendaVariavelPlanilha, ListaXMLPadrao
{
    static constexpr const char *Lista = "RendaVariaveisPlanilha";
    static constexpr const char *Elemento = "RendaVariavelPlanilha";
    static constexpr const char *Antecessor = "RendaVariaveis";
    static constexpr bool Ordenavel = false;
    static constexpr bool SemBranco = true;

    static MensagensLista Mensagens() { return MensagensLista::Padrao("Renda Variável", "Renda Variável"); }
    // The month is read like any value; one missing or not a number leaves month 0, which the list drops.
    static std::unique_ptr<RendaVariavelPlanilha> Novo(const IdDeclaracao &) { return NovoNoIndice(0); }

    static const CamposXML<RendaVariavelPlanilha> &Campos()
    {
        using C = CampoXML<RendaVariavelPlanilha>;
        using P = RendaVariavelPlanilha;
        static const CamposXML<RendaVariavelPlanilha> campos {
            C::Inteiro("Mes", &P::GetMes, &P::SetMes),
            C::Real("ResutadoLiqMes", &P::GetResutadoLiqMes, &P::SetResutadoLiqMes),
            C::Real("ResutadoNegMesAnt", &P::GetResutadoNegMesAnt, &P::SetResutadoNegMesAnt),
            C::Real("BaseCalculoImposto", &P::GetBaseCalculoImposto, &P::SetBaseCalculoImposto),
            C::Real("PrejuizoCompensar", &P::GetPrejuizoCompensar, &P::SetPrejuizoCompensar),
            C::Real("AliquotaImposto", &P::GetAliquotaImposto, &P::SetAliquotaImposto),
            C::Real("ImpostoDevido", &P::GetImpostoDevido, &P::SetImpostoDevido),
            C::Real("ImpostoPago", &P::GetImpostoPago, &P::SetImpostoPago),
        };
        return campos;
    }
};

using FabricaRendaVariavelPlanilha = FabricaDe<ListaRendaVariavelPlanilhaXML>;
using FabricaColecaoRendaVariavelPlanilha = FabricaColecao<ListaRendaVariavelPlanilhaXML>;
using RepositorioRendaVariavelPlanilhaXML = RepositorioIndiceFixoXML<ListaRendaVariavelPlanilhaXML>;

// Instantiated once, in RendaVariavelPlanilhaXML.cpp: the files that use the repository only link to it.
extern template class RepositorioIndiceFixoXML<ListaRendaVariavelPlanilhaXML>;

} // namespace zirk
