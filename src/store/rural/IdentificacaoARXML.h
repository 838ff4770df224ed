#pragma once

#include "model/rural/FamiliaIdentificacaoAR.h"
#include "store/rural/FabricaItemAR.h"
#include "store/rural/ListaConjuntosARXML.h"

namespace zirk {

// The explored properties of each set: the list IdsAR of the set element. A list already held keeps
// the order it is shown in: a check of all properties numbers them as the sheet shows them.
struct ListaIdentificacaoARXML : FamiliaIdentificacaoAR, ListaConjuntosARXML
{
    using Chave = ListaConjuntosARXML::Chave;
    // The lookup by code is the family's: the description's Chave names the set.
    using Colecao = ColecaoIdentificacaoAR;
    using Fabrica = FabricaItemAR<ListaIdentificacaoARXML>;
    static constexpr const char *Lista = "IdsAR";
    static constexpr const char *Elemento = "IdAR";
    static constexpr bool RecuperarOrdenaSoNaCarga = true;

    static DescricaoListaPorChave Descrever(bool exterior)
    {
        const std::string conjunto = AtividadeRural::Pais(exterior);
        const std::string singular = "Identificação de Imóvel Rural " + conjunto;
        MensagensLista mensagens
            = MensagensLista::Padrao("Identificação de Imóveis Rurais " + conjunto, singular);
        // The operations before a load name one property.
        const MensagensLista doImovel = MensagensLista::Padrao(singular, singular);
        mensagens.excluirAntes = doImovel.excluirAntes;
        mensagens.atualizarAntes = doImovel.atualizarAntes;
        mensagens.salvarAntes = doImovel.salvarAntes;
        return {FabricaAtividadeRural::Conjunto(exterior).Dentro(Lista), mensagens};
    }

    static const CamposXML<IdentificacaoAR> &Campos()
    {
        using C = CampoXML<IdentificacaoAR>;
        using I = IdentificacaoAR;
        static const CamposXML<IdentificacaoAR> campos {
            C::Texto("Pais", &I::GetPais, &I::SetPais, C::Branco::Ignorado),
            C::Texto("Codigo", &I::GetCodigo, &I::SetCodigo, C::Branco::AparadoVazio),
            C::Texto("NomeImovel", &I::GetNomeImovel, &I::SetNomeImovel, C::Branco::AparadoVazio),
            C::Texto("LocalizacaoImovel", &I::GetLocalizacaoImovel, &I::SetLocalizacaoImovel,
                     C::Branco::AparadoVazio),
            C::Real("Area", &I::GetArea, &I::SetArea),
            C::Real("Participacao", &I::GetParticipacao, &I::SetParticipacao),
            C::Texto("CondicaoExploracao", &I::GetCondicaoExploracao, &I::SetCondicaoExploracao,
                     C::Branco::AparadoVazio),
            C::Texto("NumeroDVN", &I::GetNumeroDVN, &I::SetNumeroDVN, C::Branco::AparadoVazio),
        };
        return campos;
    }
};

using FabricaIdentificacaoAR = FabricaDe<ListaIdentificacaoARXML>;
using FabricaColecaoIdentificacaoAR = FabricaColecao<ListaIdentificacaoARXML>;
using RepositorioIdentificacaoARXML = RepositorioListasXML<ListaIdentificacaoARXML>;

// Instantiated once, in IdentificacaoARXML.cpp: the files that use the repository only link to it.
extern template class RepositorioListasXML<ListaIdentificacaoARXML>;

} // namespace zirk
