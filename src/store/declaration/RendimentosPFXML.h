#pragma once

#include "model/declaration/ColecaoRendimentosPF.h"
#include "store/declaration/RepositorioRendimentosPFXML.h"
#include "store/kit/FabricaColecao.h"

#include <string>
#include <vector>

namespace zirk {

// The holder's twelve months of incomes from individuals and from abroad: the element RendsPF right
// after RendsPJ, made already holding the twelve months. Every month is written, even when all 0.
struct ListaRendimentosPFXML : FamiliaRendimentosPF, ListaXMLPadrao
{
    static constexpr const char *Lista = "RendsPF";
    static constexpr const char *Elemento = "RendimentoPFExterior";
    static constexpr const char *Antecessor = "RendsPJ";
    static constexpr bool Ordenavel = false;
    static constexpr bool SemBranco = true;

    static LocalXML Local() { return LocalDosMeses(Lista, Antecessor); }
    // Both versions raise the same texts.
    static MensagensLista Mensagens() { return MensagensLista::Padrao("Rendimentos PF", "Rendimento PF"); }
    static const CamposXML<RendimentoPFExterior> &Campos();

protected:
    static LocalXML LocalDosMeses(const char *lista, const char *antecessor);
};

// The dependants' months: the element RendsPFDependente right after RendsPF, whose months are
// followed by one CPFDependente per CPF of the dependants whose incomes they sum.
struct ListaRendimentosPFDependenteXML : ListaRendimentosPFXML
{
    static constexpr const char *Lista = "RendsPFDependente";
    static constexpr const char *Antecessor = "RendsPF";
    static constexpr const char *ElementoCPF = "CPFDependente";

    static LocalXML Local() { return LocalDosMeses(Lista, Antecessor); }

    // One child per CPF that is not empty, in list order.
    static void GerarListaCPF(const std::vector<std::string> &cpfs, pugi::xml_node lista);
    // The CPF of each child CPFDependente, in document order.
    static std::vector<std::string> LerListaCPF(pugi::xml_node lista);
};

using FabricaRendimentoPFExterior = FabricaDe<ListaRendimentosPFXML>;
using FabricaColecaoRendimentosPF = FabricaColecao<ListaRendimentosPFXML>;
using RepositorioRendPFXML = RepositorioRendimentosPFXML<ListaRendimentosPFXML>;
using RepositorioRendPFDependenteXML = RepositorioRendimentosPFXML<ListaRendimentosPFDependenteXML>;

// Instantiated once, in RendimentosPFXML.cpp: the files that use the repository only link to it.
extern template class RepositorioRendimentosPFXML<ListaRendimentosPFXML>;
extern template class RepositorioRendimentosPFXML<ListaRendimentosPFDependenteXML>;

} // namespace zirk
