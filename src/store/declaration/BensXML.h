/*
 * Describes to the generic list repository how assets are kept in the declaration document. The
 * constants give the list's name, its item's name and the list it follows, and the field table
 * says how each attribute is written, read and tested for blankness. The aliases at the end bind
 * the generic factories and repository to this description.
 */
#pragma once

#include "model/declaration/FamiliaBens.h"
#include "store/kit/RepositorioListaXML.h"

namespace zirk {

// The assets: the list Bens, right after Pagamentos.
struct ListaBensXML : FamiliaBens, ListaXMLPadrao
{
    static constexpr const char *Lista = "Bens";
    static constexpr const char *Elemento = "Bem";
    static constexpr const char *Antecessor = "Pagamentos";

    static const CamposXML<Bem> &Campos()
    {
        using C = CampoXML<Bem>;
        // Built on the first call and shared afterwards, so the returned reference stays valid.
        // Localizacao has no blank test: an asset with Localizacao 1 and its other fields empty or
        // 0 still counts as blank.
        static const CamposXML<Bem> campos {
            C::Texto("Discriminacao", &Bem::GetDiscriminacao, &Bem::SetDiscriminacao),
            C::Texto("Codigo", &Bem::GetCodigo, &Bem::SetCodigo),
            C::Inteiro("Localizacao", &Bem::GetLocalizacao, &Bem::SetLocalizacao, C::Leitura::Tolerante,
                       C::Branco::Ignorado),
            C::Inteiro("CodigoPais", &Bem::GetCodigoPais, &Bem::SetCodigoPais),
            C::Real("ValorAnoAnterior", &Bem::GetValorAnoAnterior, &Bem::SetValorAnoAnterior),
            C::Real("ValorAnoAtual", &Bem::GetValorAnoAtual, &Bem::SetValorAnoAtual),
        };
        return campos;
    }
};

using FabricaBem = FabricaDe<ListaBensXML>;
using FabricaColecaoBens = FabricaColecao<ListaBensXML>;
using RepositorioBemXML = RepositorioListaXML<ListaBensXML>;

// Instantiated once, in BensXML.cpp: the files that use the repository only link to it.
extern template class RepositorioListaXML<ListaBensXML>;

} // namespace zirk
