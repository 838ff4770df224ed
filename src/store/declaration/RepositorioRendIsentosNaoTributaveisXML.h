/*
 * Describes how the exempt incomes are kept as attributes of one element, for a generic factory
 * and a generic repository. The field table serves both directions, the getters for writing and
 * the setters for reading, while Novo makes the record for a given declaration. The factory and
 * the repository are aliases over the same description, so a change to the table reaches both.
 */
#pragma once

#include "model/declaration/IRepositorioRendIsentosNaoTributaveis.h"
#include "store/kit/DescricaoListaXML.h"
#include "store/kit/RepositorioRegistroXML.h"

namespace zirk {

// The exempt incomes: the element RendimentosIsento after RendsPF, attributes only. The amounts are
// read through the setters, which cut them to cents as the sheet does.
struct RegistroRendIsentosNaoTributaveisXML
{
    using Item = RendIsentosNaoTributaveis;
    static constexpr const char *Elemento = "RendimentosIsento";
    // The exclusively taxed incomes name RendimentosIsento as their own predecessor, so the
    // document's order is RendsPF, this element, then RendTribExclusiva. Changing the element's
    // name here means changing it there too.
    static constexpr const char *Antecessor = "RendsPF";
    static constexpr const char *ErroRecuperando
        = "Repositório XML - Erro recuperando cache local de Rendimentos Isentos e Não Tributáveis";
    // The pieces are joined into one text by the compiler, so the space at the end of a piece is
    // what keeps two words apart.
    static constexpr const char *SalvarAntesDeRecuperar
        = "Repositório XML - Salvar Rendimentos Isentos e não "
          "Tributáveis antes de Recuperar Rendimentos Isentos "
          "e não Tributáveis";
    static constexpr const char *ErroSalvando
        = "Repositório XML - Erro salvando Rendimentos Isentos e não Tributáveis";

    // Built once, at the first call, and handed out by reference to the same constant list.
    static const CamposXML<Item> &Campos()
    {
        using C = CampoXML<Item>;
        using R = RendIsentosNaoTributaveis;
        // One text, then fifteen amounts. A new field needs its line here to be stored: without
        // one it is neither written nor read, and its value is lost when the declaration is loaded
        // again.
        static const CamposXML<Item> campos {
            C::Texto("IsentoDescricao", &R::GetIsentoDescricao, &R::SetIsentoDescricao),
            C::Real("IsentoLucros", &R::GetIsentoLucros, &R::SetIsentoLucros),
            C::Real("IsentoIndenizacao", &R::GetIsentoIndenizacao, &R::SetIsentoIndenizacao),
            C::Real("IsentoPeculio", &R::GetIsentoPeculio, &R::SetIsentoPeculio),
            C::Real("IsentoAposentadoria", &R::GetIsentoAposentadoria, &R::SetIsentoAposentadoria),
            C::Real("IsentoPoupanca", &R::GetIsentoPoupanca, &R::SetIsentoPoupanca),
            C::Real("IsentoPensao", &R::GetIsentoPensao, &R::SetIsentoPensao),
            C::Real("IsentoPatrimonio", &R::GetIsentoPatrimonio, &R::SetIsentoPatrimonio),
            C::Real("IsentoOutros", &R::GetIsentoOutros, &R::SetIsentoOutros),
            C::Real("IsentoSocio", &R::GetIsentoSocio, &R::SetIsentoSocio),
            C::Real("IsentoBolsa", &R::GetIsentoBolsa, &R::SetIsentoBolsa),
            C::Real("AvisoUnico", &R::GetAvisoUnico, &R::SetAvisoUnico),
            C::Real("AvisoMoeda", &R::GetAvisoMoeda, &R::SetAvisoMoeda),
            C::Real("AvisoPequeno", &R::GetAvisoPequeno, &R::SetAvisoPequeno),
            C::Real("AvisoOutros", &R::GetAvisoOutros, &R::SetAvisoOutros),
            C::Real("RendDependentes", &R::GetRendDependentes, &R::SetRendDependentes),
        };
        return campos;
    }

    // The record is tied to its declaration from the start, through the key given to its
    // constructor; the caller owns it.
    static std::unique_ptr<Item> Novo(const IdDeclaracao &id) { return std::make_unique<Item>(id); }
};

using FabricaRendIsentosNaoTributaveis = FabricaPorCampos<RegistroRendIsentosNaoTributaveisXML>;

using RepositorioRendIsentosNaoTributaveisXML
    = RepositorioRegistroXML<RegistroRendIsentosNaoTributaveisXML, IRepositorioRendIsentosNaoTributaveis>;

// Instantiated once, in RepositorioRendIsentosNaoTributaveisXML.cpp: the files that use the repository only
// link to it.
extern template class RepositorioRegistroXML<RegistroRendIsentosNaoTributaveisXML,
                                             IRepositorioRendIsentosNaoTributaveis>;

} // namespace zirk
