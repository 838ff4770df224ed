#pragma once

#include "model/declaration/FamiliaEleicoes.h"
#include "store/kit/RepositorioListaXML.h"

namespace zirk {

// The election donations: the list Eleicoes, right after Bens.
struct ListaEleicoesXML : FamiliaEleicoes, ListaXMLPadrao
{
    static constexpr const char *Lista = "Eleicoes";
    static constexpr const char *Elemento = "Eleicao";
    static constexpr const char *Antecessor = "Bens";

    static const CamposXML<Eleicao> &Campos()
    {
        using C = CampoXML<Eleicao>;
        static const CamposXML<Eleicao> campos {
            C::Texto("Descricao", &Eleicao::GetDescricao, &Eleicao::SetDescricao),
            C::Texto("NI", &Eleicao::GetNI, &Eleicao::SetNI),
            C::Real("ValorDoacao", &Eleicao::GetValorDoacao, &Eleicao::SetValorDoacao),
        };
        return campos;
    }
};

using FabricaEleicao = FabricaDe<ListaEleicoesXML>;
using FabricaColecaoEleicoes = FabricaColecao<ListaEleicoesXML>;
using RepositorioEleicaoXML = RepositorioListaXML<ListaEleicoesXML>;

// Instantiated once, in EleicoesXML.cpp: the files that use the repository only link to it.
extern template class RepositorioListaXML<ListaEleicoesXML>;

} // namespace zirk
