#pragma once

#include "model/declaration/FamiliaAlimentandos.h"
#include "store/kit/RepositorioListaXML.h"

namespace zirk {

// The alimentandos: the list Alimentandos, right after Dependentes, in the order of entry only,
// with the counter of running keys on the list element.
struct ListaAlimentandosXML : FamiliaAlimentandos, ListaXMLPadrao
{
    static constexpr const char *Lista = "Alimentandos";
    static constexpr const char *Elemento = "Alimentando";
    static constexpr const char *Antecessor = "Dependentes";
    static constexpr bool Ordenavel = false;

    static const CamposXML<Alimentando> &Campos()
    {
        using C = CampoXML<Alimentando>;
        static const CamposXML<Alimentando> campos {
            C::Inteiro("Chave", &Alimentando::GetChave, &Alimentando::SetChave, C::Leitura::Estrita),
            C::Texto("Nome", &Alimentando::GetNome, &Alimentando::SetNome),
        };
        return campos;
    }
};

using FabricaAlimentando = FabricaDe<ListaAlimentandosXML>;
using FabricaColecaoAlimentandos = FabricaColecao<ListaAlimentandosXML>;
using RepositorioAlimentandoXML = RepositorioListaXML<ListaAlimentandosXML>;

// Instantiated once, in AlimentandosXML.cpp: the files that use the repository only link to it.
extern template class RepositorioListaXML<ListaAlimentandosXML>;

} // namespace zirk
