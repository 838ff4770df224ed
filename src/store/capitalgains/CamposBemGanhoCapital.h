#pragma once

#include "model/capitalgains/BemComumImovelMovelGanhoCapital.h"
#include "store/kit/CampoXML.h"

#include <initializer_list>

namespace zirk {

// The attributes that every kind of asset of the capital-gains document shares, in groups, so that
// each kind lists its own fields around them in its writing order and each name is written once.
template<class T> struct CamposBemGanhoCapital
{
    using C = CampoXML<T>;
    using B = BemGanhoCapital;

    static CamposXML<T> Juntar(std::initializer_list<CamposXML<T>> grupos)
    {
        CamposXML<T> todos;
        for (const auto &grupo : grupos)
            todos.insert(todos.end(), grupo.begin(), grupo.end());
        return todos;
    }

    // Real estate and movable assets: when the asset was bought and the kind of operation.
    static CamposXML<T> Operacao()
    {
        using M = BemComumImovelMovelGanhoCapital;
        return {
            C::Data("DataAquisicao", &M::GetDataAquisicao, &M::SetDataAquisicao),
            C::Texto("DescricaoOperacao", &M::GetDescricaoOperacao, &M::SetDescricaoOperacao),
        };
    }

    // The person, the buyer and the pages of the asset's demonstrative.
    static CamposXML<T> Identificacao()
    {
        return {
            C::Texto("CPFContribuinte", &B::GetCPFContribuinte, &B::SetCPFContribuinte),
            C::Texto("CGCCPFAdquirente", &B::GetCGCCPFAdquirente, &B::SetCGCCPFAdquirente),
            C::Texto("NomeAdquirente", &B::GetNomeAdquirente, &B::SetNomeAdquirente),
            C::Logico("IndFichaIdentif", &B::GetIndFichaIdentif, &B::SetIndFichaIdentif),
            C::Logico("IndFichaCalculo", &B::GetIndFichaCalculo, &B::SetIndFichaCalculo),
            C::Logico("IndFichaPrazo", &B::GetIndFichaPrazo, &B::SetIndFichaPrazo),
            C::Logico("IndFichaApuracao", &B::GetIndFichaApuracao, &B::SetIndFichaApuracao),
            C::Logico("IndConjuntoBensBaixoVlr", &B::GetIndConjuntoBensBaixoVlr,
                      &B::SetIndConjuntoBensBaixoVlr),
            C::Logico("IndAlienacaoPrazo", &B::GetIndAlienacaoPrazo, &B::SetIndAlienacaoPrazo),
        };
    }

    // The sale and its assessment. The tax withheld and the tax after compensation are written for
    // every kind: without them a property or movable asset would come back from the document with
    // both at zero.
    static CamposXML<T> Apuracao()
    {
        return {
            C::Logico("IndBemIsentoPeqValor", &B::GetIndBemIsentoPeqValor, &B::SetIndBemIsentoPeqValor),
            C::Data("DataAlienacao", &B::GetDataAlienacao, &B::SetDataAlienacao),
            C::Real("Alienacao", &B::GetAlienacao, &B::SetAlienacao),
            C::Real("Custo", &B::GetCusto, &B::SetCusto),
            C::Real("Resultado1", &B::GetResultado1, &B::SetResultado1),
            C::Real("GanhoCapital", &B::GetGanhoCapital, &B::SetGanhoCapital),
            C::Real("ImpostoDevido", &B::GetImpostoDevido, &B::SetImpostoDevido),
            C::Real(ImpostoRendaFonte, &B::GetImpostoRendaFonte, &B::SetImpostoRendaFonte),
            C::Real(ImpostoAposComp, &B::GetImpostoAposComp, &B::SetImpostoAposComp),
            C::Real("Isento", &B::GetIsento, &B::SetIsento),
            C::Real("Exclusivo", &B::GetExclusivo, &B::SetExclusivo),
            C::Real("ImpostoPago", &B::GetImpostoPago, &B::SetImpostoPago),
            C::Real("TotalRecebidoPrazo", &B::GetTotalRecebidoPrazo, &B::SetTotalRecebidoPrazo),
            C::Texto("DescricaoBem", &B::GetDescricaoBem, &B::SetDescricaoBem),
            C::Inteiro("NumeroItem", &B::GetNumeroItem, &B::SetNumeroItem),
            C::Real("Resultado2", &B::GetResultado2, &B::SetResultado2),
        };
    }

    static constexpr const char *ImpostoRendaFonte = "ImpostoRendaFonte";
    static constexpr const char *ImpostoAposComp = "ImpostoAposComp";
};

} // namespace zirk
