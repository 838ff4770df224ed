#pragma once

#include "model/rural/FamiliaBensAR.h"
#include "store/rural/FabricaItemAR.h"
#include "store/rural/ListaConjuntosARXML.h"

namespace zirk {

// The assets of the activity of each set: the list BensAR of the set element. A list already held
// keeps the order it is shown in: a check of all assets numbers them as the sheet shows them.
struct ListaBensARXML : FamiliaBensAR, ListaConjuntosARXML
{
    using Chave = ListaConjuntosARXML::Chave;
    // The lookup by code is the family's: the description's Chave names the set.
    using Colecao = ColecaoBensAR;
    using Fabrica = FabricaItemAR<ListaBensARXML>;
    static constexpr const char *Lista = "BensAR";
    static constexpr const char *Elemento = "BemAR";
    static constexpr bool RecuperarOrdenaSoNaCarga = true;

    static DescricaoListaPorChave Descrever(bool exterior)
    {
        const std::string conjunto = AtividadeRural::Pais(exterior);
        return {FabricaAtividadeRural::Conjunto(exterior).Dentro(Lista),
                MensagensLista::Padrao("Bens Rurais " + conjunto, "Bem Rural " + conjunto)};
    }

    // The asset's country is not looked at for a blank item, nor is its set.
    static const CamposXML<BemAR> &Campos()
    {
        using C = CampoXML<BemAR>;
        static const CamposXML<BemAR> campos {
            C::Texto("Pais", &BemAR::GetPais, &BemAR::SetPais, C::Branco::Ignorado),
            C::Inteiro("PaisBem", &BemAR::GetPaisBem, &BemAR::SetPaisBem, C::Leitura::Tolerante,
                       C::Branco::Ignorado),
            C::Texto("Discriminacao", &BemAR::GetDiscriminacao, &BemAR::SetDiscriminacao,
                     C::Branco::AparadoVazio),
            C::Texto("Codigo", &BemAR::GetCodigo, &BemAR::SetCodigo, C::Branco::AparadoVazio),
            C::Real("ValorAnoAtual", &BemAR::GetValorAnoAtual, &BemAR::SetValorAnoAtual),
        };
        return campos;
    }
};

using FabricaBemAR = FabricaDe<ListaBensARXML>;
using FabricaColecaoBensAR = FabricaColecao<ListaBensARXML>;
using RepositorioBensARXML = RepositorioListasXML<ListaBensARXML>;

// Instantiated once, in BensARXML.cpp: the files that use the repository only link to it.
extern template class RepositorioListasXML<ListaBensARXML>;

} // namespace zirk
