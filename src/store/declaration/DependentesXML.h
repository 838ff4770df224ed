#pragma once

#include "model/declaration/FamiliaDependentes.h"
#include "store/kit/RepositorioListaXML.h"

namespace zirk {

// The dependants: the list Dependentes, right after RendTribExclusiva, with the counter of running
// keys on the list element.
struct ListaDependentesXML : FamiliaDependentes, ListaXMLPadrao
{
    static constexpr const char *Lista = "Dependentes";
    static constexpr const char *Elemento = "Dependente";
    static constexpr const char *Antecessor = "RendTribExclusiva";

    static const CamposXML<Dependente> &Campos()
    {
        using C = CampoXML<Dependente>;
        static const CamposXML<Dependente> campos {
            C::Texto("Codigo", &Dependente::GetCodigo, &Dependente::SetCodigo),
            // The key that payments point at: a row without it fails the load.
            C::Inteiro("ChaveBeneficiario", &Dependente::GetChaveBeneficiario,
                       &Dependente::SetChaveBeneficiario, C::Leitura::Estrita, C::Branco::Ignorado),
            C::Texto("CPF", &Dependente::GetCPF, &Dependente::SetCPF),
            C::Texto("Nome", &Dependente::GetNome, &Dependente::SetNome),
            // A row counts as blank only with the date at day 0: a new dependant holds the empty
            // date and is written, its key with it.
            C::Data("DataNascimento", &Dependente::GetDataNascimento, &Dependente::SetDataNascimento),
        };
        return campos;
    }

    static std::unique_ptr<Dependente> Novo(const IdDeclaracao &id)
    {
        return std::make_unique<Dependente>(id.GetCPF());
    }
};

using FabricaDependente = FabricaDe<ListaDependentesXML>;
using FabricaColecaoDependentes = FabricaColecao<ListaDependentesXML>;
using RepositorioDependenteXML = RepositorioListaXML<ListaDependentesXML>;

// Instantiated once, in DependentesXML.cpp: the files that use the repository only link to it.
extern template class RepositorioListaXML<ListaDependentesXML>;

} // namespace zirk
