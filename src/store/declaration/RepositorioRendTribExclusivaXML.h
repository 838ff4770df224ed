/*
 * Describes how the exclusively taxed incomes are kept as attributes of one element. The generic
 * factory takes the field table from this description, and the repository takes from it the
 * element's place and the error texts as well. Novo supplies the record for a declaration, which
 * the setters in the table can then fill.
 */
#pragma once

#include "model/declaration/IRepositorioRendTribExclusiva.h"
#include "store/kit/DescricaoListaXML.h"
#include "store/kit/RepositorioRegistroXML.h"

namespace zirk {

// The exclusively taxed incomes: the element RendTribExclusiva after RendimentosIsento, attributes
// only.
struct RegistroRendTribExclusivaXML
{
    using Item = RendTribExclusiva;
    static constexpr const char *Elemento = "RendTribExclusiva";
    // Must stay equal to the Elemento of the exempt incomes, since the place of this element is
    // found by that name.
    static constexpr const char *Antecessor = "RendimentosIsento";
    static constexpr const char *ErroRecuperando
        = "Repositório XML - Erro recuperando cache local de Rendimentos Sujeitos à Tributação Exclusiva";
    static constexpr const char *SalvarAntesDeRecuperar
        = "Repositório XML - Salvar Rendimentos Sujeitos à Tributação Exclusiva antes de Recuperar "
          "Rendimentos Sujeitos à Tributação Exclusiva";
    static constexpr const char *ErroSalvando
        = "Repositório XML - Erro salvando Rendimentos Sujeitos à Tributação Exclusiva";

    static const CamposXML<Item> &Campos()
    {
        using C = CampoXML<Item>;
        using R = RendTribExclusiva;
        // RendDependentes is also an attribute name of the exempt incomes; the two do not clash,
        // as each belongs to its own element. DescricaoOutros is the only text here, so it goes
        // through C::Texto.
        static const CamposXML<Item> campos {
            C::Real("RendAplicacoesFinanceiras", &R::GetRendAplicacoesFinanceiras,
                    &R::SetRendAplicacoesFinanceiras),
            C::Real("Outros", &R::GetOutros, &R::SetOutros),
            C::Texto("DescricaoOutros", &R::GetDescricaoOutros, &R::SetDescricaoOutros),
            C::Real("RendDependentes", &R::GetRendDependentes, &R::SetRendDependentes),
        };
        return campos;
    }

    // Gives the caller a new record of its own, made with the declaration's key.
    static std::unique_ptr<Item> Novo(const IdDeclaracao &id) { return std::make_unique<Item>(id); }
};

using FabricaRendTribExclusiva = FabricaPorCampos<RegistroRendTribExclusivaXML>;

using RepositorioRendTribExclusivaXML
    = RepositorioRegistroXML<RegistroRendTribExclusivaXML, IRepositorioRendTribExclusiva>;

// Instantiated once, in RepositorioRendTribExclusivaXML.cpp: the files that use the repository only link to
// it.
extern template class RepositorioRegistroXML<RegistroRendTribExclusivaXML, IRepositorioRendTribExclusiva>;

} // namespace zirk
