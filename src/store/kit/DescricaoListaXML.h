#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/kit/FamiliaLista.h"
#include "store/core/DocumentoXML.h"
#include "store/kit/CampoXML.h"
#include "store/kit/LocalXML.h"
#include "store/kit/MensagensLista.h"

#include <concepts>
#include <memory>
#include <string_view>
#include <type_traits>

namespace zirk {

// How a list family lives in the store: the model's family description extended with XML facts
// only. A description derives from the family and from ListaXMLPadrao and names
//   static constexpr const char *Lista, *Elemento;   the list element and its items' element
//   static constexpr const char *Antecessor;         the root's child after which the list stands
//   static const CamposXML<Item> &Campos();          the attributes of an item, in writing order
// and may replace a default:
//   static LocalXML Local();                         in place of (Lista, Antecessor): nested,
//                                                    grouped, pre-filled, must-exist, another document
//   static MensagensLista Mensagens();               in place of the words Lista and Elemento
//   using Fabrica = ...;                             a hand-written item factory in place of Campos
//   static std::unique_ptr<Item> Novo(const IdDeclaracao &);   the item a reader fills
//   the flags of ListaXMLPadrao
struct ListaXMLPadrao
{
    static constexpr bool Ordenavel = true; // offers the orderings 0, 1 and 2
    static constexpr bool OrdenarAoAtualizar = false; // Atualizar applies the current ordering again
    static constexpr bool OrdenarSoNaCarga = false; // ordering 2 once after each load, never on request
    // Recuperar applies the asked ordering only when it reads the list: a list already held keeps the
    // order it is shown in until MudarOrdenacao.
    static constexpr bool RecuperarOrdenaSoNaCarga = false;
    static constexpr bool SemBranco = false; // every item is written, none counts as blank
    static constexpr const char *AtributoNroOrdem = "ultimoNroOrdem";
};

// What every description says of its items. A family kept as several lists gives each list's place
// through Descrever (RepositorioListasXML.h) and needs nothing more.
template<class D>
concept DescricaoItensXML = FamiliaDeLista<D> && requires
{
    {
        D::Elemento
        } -> std::convertible_to<const char *>;
    requires requires
    {
        typename D::Fabrica;
    } || requires
    {
        D::Campos();
    };
};

// A description of a single list: its items and its place (its slot in the store's cache is its own,
// tipocache::De).
template<class D>
concept DescricaoListaXML = DescricaoItensXML<D> && requires
{
    requires requires
    {
        D::Local();
    } || requires
    {
        {
            D::Lista
            } -> std::convertible_to<const char *>;
        {
            D::Antecessor
            } -> std::convertible_to<const char *>;
    };
};

template<class D> LocalXML LocalDe()
{
    if constexpr (requires { D::Local(); })
        return D::Local();
    else
        return LocalXML::Filho(D::Lista, D::Antecessor);
}

template<class D> MensagensLista MensagensDe()
{
    if constexpr (requires { D::Mensagens(); })
        return D::Mensagens();
    else
        return MensagensLista::Padrao(D::Lista, D::Elemento);
}

template<class D> std::unique_ptr<typename D::Item> NovoItemDe(const IdDeclaracao &id)
{
    if constexpr (requires { D::Novo(id); })
        return D::Novo(id);
    else
        return std::make_unique<typename D::Item>();
}

// The item factory of a family described by its field table.
template<class D> class FabricaPorCampos
{
public:
    using Item = typename D::Item;

    // A new loose element of the scratch document; the fields written when there is an item.
    static pugi::xml_node GerarElemento(const Item *item, const std::string &nome,
                                        pugi::xml_document *documento, const std::string &uri)
    {
        pugi::xml_node no = DocumentoXML::NovoElemento(documento, nome, uri);
        if (!no || !item)
            return no;
        GravarCampos(no, *item);
        return no;
    }

    // A new item (made for the declaration `id`); an empty node leaves it as made.
    static std::unique_ptr<Item> LerElemento(pugi::xml_node no, const IdDeclaracao &id)
    {
        auto item = NovoItemDe<D>(id);
        if (!no)
            return item;
        LeitorAtributos atributos(no);
        LerCampos(atributos, *item);
        return item;
    }

    // The attributes alone, for a hand-written factory that adds children or makes its own item.
    static void GravarCampos(pugi::xml_node no, const Item &item)
    {
        // On an element without attributes of its own yet (a new one, at most with its namespace
        // declared), each field's attribute is new: appended without a search for one of its name.
        static const bool nomesUnicos = NomesUnicos();
        const ValoresXML::Atributo atributo
            = nomesUnicos && SoNamespace(no) ? ValoresXML::Atributo::Novo : ValoresXML::Atributo::Procurar;
        for (const auto &campo : D::Campos())
            if (!campo.condicao || campo.condicao(item))
                campo.gravar(no, item, atributo);
    }
    static void LerCampos(LeitorAtributos &atributos, Item &item)
    {
        for (const auto &campo : D::Campos())
            if (!campo.condicao || campo.condicao(item))
                campo.ler(campo, atributos.Valor(campo.atributo, campo.tamanhoAtributo), item);
    }

private:
    // Each field's attribute has a name of its own, other than the namespace declaration's.
    static bool NomesUnicos()
    {
        const auto &campos = D::Campos();
        for (size_t i = 0; i < campos.size(); ++i) {
            if (std::string_view(campos[i].atributo) == DocumentoXML::AtributoNamespace)
                return false;
            for (size_t j = 0; j < i; ++j)
                if (std::string_view(campos[i].atributo) == campos[j].atributo)
                    return false;
        }
        return true;
    }
    static bool SoNamespace(pugi::xml_node no)
    {
        const pugi::xml_attribute primeiro = no.first_attribute();
        return !primeiro
            || (!primeiro.next_attribute()
                && std::string_view(primeiro.name()) == DocumentoXML::AtributoNamespace);
    }

public:
    // Every field that is looked at is blank; a family without such fields has no blank items.
    static bool EhVazio(const Item &item)
    {
        bool algumOlhado = false;
        for (const auto &campo : D::Campos()) {
            if (!campo.branco)
                continue;
            algumOlhado = true;
            if (!campo.branco(item))
                return false;
        }
        return algumOlhado && !D::SemBranco;
    }
};

template<class D> struct FabricaDoItem
{
    using Tipo = FabricaPorCampos<D>;
};
template<class D>
requires requires
{
    typename D::Fabrica;
}
struct FabricaDoItem<D>
{
    using Tipo = typename D::Fabrica;
};
template<class D> using FabricaDe = typename FabricaDoItem<D>::Tipo;

} // namespace zirk
