#pragma once

#include "base/text/Texto.h"
#include "model/common/Excecoes.h"
#include "store/core/ValoresXML.h"

#include <pugixml.hpp>

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zirk {

// One attribute of an element and the field it holds: written and read by the same entry, so the
// attribute's name is given once and reading and writing can never disagree. A family lists its
// fields in a table, in the order in which the attributes are written:
//
//   using C = CampoXML<Bem>;
//   C::Texto("Codigo", &Bem::GetCodigo, &Bem::SetCodigo),
//   C::Real("ValorAnoAtual", &Bem::GetValorAnoAtual, &Bem::SetValorAnoAtual),
template<class T> struct CampoXML
{
    // How the field counts when the writer asks whether an item is blank (never written).
    enum class Branco {
        Vazio, // text empty, number 0
        AparadoVazio, // text empty after removing the blanks at both ends
        Ignorado, // not looked at
    };
    // A reader that fails the whole load on a bad value, beside the ones that keep the default.
    enum class Leitura { Tolerante, Estrita };

    // Reads the attribute's text ("" when the element has no such attribute) into the item.
    using Leitor = void (*)(const CampoXML &campo, const char *valor, T &item);

    const char *atributo;
    size_t tamanhoAtributo; // its bytes, the terminator not counted: the reader compares it without a call
    // Writes the field's attribute, found as the argument says (ValoresXML::Atributo).
    using Gravacao = std::function<void(pugi::xml_node, const T &, ValoresXML::Atributo)>;
    Gravacao gravar;
    // A plain function over the getter and setter kept in the entry: a list of thousands of items
    // is read without a call through std::function per field.
    Leitor ler;
    // nullptr when the field is not looked at.
    std::function<bool(const T &)> branco;
    // nullptr: always; else the field is written and read only when this holds for the item (the
    // fields before it already read).
    std::function<bool(const T &)> condicao;
    // The getter and setter of the entry (member function pointers, plain functions or lambdas
    // without state), copied in as they are: the reader reaches them without an allocation or an
    // indirection.
    static constexpr size_t TamanhoAcesso = 4 * sizeof(void *);
    alignas(std::max_align_t) std::array<unsigned char, TamanhoAcesso> acesso {};

    // Written and read only while `quando` holds.
    CampoXML Se(std::function<bool(const T &)> quando) const
    {
        CampoXML campo = *this;
        campo.condicao = std::move(quando);
        return campo;
    }

    // Written only while `quando` holds for the item, read always: a missing attribute reads as
    // the field's default (a flag written only when it is set).
    CampoXML GravadoSe(std::function<bool(const T &)> quando) const
    {
        CampoXML campo = *this;
        campo.gravar = [gravar = gravar, quando = std::move(quando)](pugi::xml_node no, const T &item,
                                                                     ValoresXML::Atributo atributo) {
            if (quando(item))
                gravar(no, item, atributo);
        };
        return campo;
    }

    // The text goes to the setter from one buffer kept for every text read: the setters copy their
    // argument, and a long text then costs the one allocation of its copy.
    template<class G, class S>
    static CampoXML Texto(const char *nome, G get, S set, Branco regra = Branco::Vazio)
    {
        // A getter that gives a reference is read where the text stands, without a copy.
        std::function<bool(const T &)> branco;
        if (regra == Branco::Vazio)
            branco = [get](const T &item) {
                decltype(auto) texto = std::invoke(get, item);
                return std::string_view(texto).empty();
            };
        else if (regra == Branco::AparadoVazio)
            branco = [get](const T &item) {
                decltype(auto) texto = std::invoke(get, item);
                return zirk::Texto::Aparado(texto).empty();
            };
        return Montar(
            nome, get, set,
            [nome, get](pugi::xml_node no, const T &item, ValoresXML::Atributo atributo) {
                decltype(auto) texto = std::invoke(get, item);
                ValoresXML::GravarTexto(no, nome, texto, atributo);
            },
            [](const CampoXML &campo, const char *texto, T &item) {
                thread_local std::string lido;
                // Appended to the emptied buffer: the plainest copy, in the room it already has.
                lido.clear();
                lido.append(texto);
                std::invoke(campo.template Acesso<G, S>().set, item, std::as_const(lido));
            },
            branco);
    }

    template<class G, class S>
    static CampoXML Inteiro(const char *nome, G get, S set, Leitura leitura = Leitura::Tolerante,
                            Branco regra = Branco::Vazio)
    {
        Leitor ler;
        if (leitura == Leitura::Estrita)
            ler = [](const CampoXML &campo, const char *texto, T &item) {
                std::invoke(campo.template Acesso<G, S>().set, item,
                            LeitorAtributos::ComoInteiroEstrito(texto));
            };
        else
            ler = [](const CampoXML &campo, const char *texto, T &item) {
                Converter(campo.template Acesso<G, S>(), item, LeitorAtributos::ComoInteiro(texto));
            };
        return Montar(
            nome, get, set,
            [nome, get](pugi::xml_node no, const T &item, ValoresXML::Atributo atributo) {
                ValoresXML::GravarInteiro(no, nome, std::invoke(get, item), atributo);
            },
            ler, Zero(get, regra));
    }

    template<class G, class S>
    static CampoXML Real(const char *nome, G get, S set, Branco regra = Branco::Vazio)
    {
        return Montar(
            nome, get, set,
            [nome, get](pugi::xml_node no, const T &item, ValoresXML::Atributo atributo) {
                ValoresXML::GravarReal(no, nome, std::invoke(get, item), atributo);
            },
            [](const CampoXML &campo, const char *texto, T &item) {
                Converter(campo.template Acesso<G, S>(), item, LeitorAtributos::ComoReal(texto));
            },
            Zero(get, regra));
    }

    // A date not later than the empty date is left out unless `vazia` says otherwise.
    template<class G, class S>
    static CampoXML Data(const char *nome, G get, S set, Branco regra = Branco::Vazio,
                         ValoresXML::DataVaziaXML vazia = ValoresXML::DataVaziaXML::Omitir)
    {
        return Montar(
            nome, get, set,
            [nome, get, vazia](pugi::xml_node no, const T &item, ValoresXML::Atributo atributo) {
                ValoresXML::GravarData(no, nome, std::invoke(get, item), vazia, atributo);
            },
            [](const CampoXML &campo, const char *texto, T &item) {
                Converter(campo.template Acesso<G, S>(), item, LeitorAtributos::ComoData(texto));
            },
            Zero(get, regra));
    }

    template<class G, class S>
    static CampoXML Logico(const char *nome, G get, S set, Branco regra = Branco::Ignorado)
    {
        return Montar(
            nome, get, set,
            [nome, get](pugi::xml_node no, const T &item, ValoresXML::Atributo atributo) {
                ValoresXML::GravarLogico(no, nome, std::invoke(get, item), atributo);
            },
            [](const CampoXML &campo, const char *texto, T &item) {
                std::invoke(campo.template Acesso<G, S>().set, item, LeitorAtributos::ComoLogico(texto));
            },
            regra == Branco::Ignorado ? nullptr : std::function<bool(const T &)>([get](const T &item) {
                return !std::invoke(get, item);
            }));
    }

    template<class G, class S> static CampoXML TriEstado(const char *nome, G get, S set)
    {
        return Montar(
            nome, get, set,
            [nome, get](pugi::xml_node no, const T &item, ValoresXML::Atributo atributo) {
                ValoresXML::GravarTriEstado(no, nome, std::invoke(get, item), atributo);
            },
            [](const CampoXML &campo, const char *texto, T &item) {
                std::invoke(campo.template Acesso<G, S>().set, item, LeitorAtributos::ComoTriEstado(texto));
            },
            nullptr);
    }

private:
    template<class G, class S> struct Acessores
    {
        G get;
        S set;
    };

    template<class G, class S> const Acessores<G, S> &Acesso() const
    {
        return *std::launder(reinterpret_cast<const Acessores<G, S> *>(acesso.data()));
    }

    // A value read gives the field; a text that does not convert keeps the field's own value, handed
    // to its setter again (the getter is called only then, not for every field read).
    template<class G, class S, class V>
    static void Converter(const Acessores<G, S> &acessores, T &item, const std::optional<V> &lido)
    {
        if (lido)
            std::invoke(acessores.set, item, *lido);
        else
            std::invoke(acessores.set, item, std::invoke(acessores.get, item));
    }

    template<class G, class S>
    static CampoXML Montar(const char *nome, G get, S set, Gravacao gravar, Leitor ler,
                           std::function<bool(const T &)> branco)
    {
        using A = Acessores<G, S>;
        static_assert(sizeof(A) <= TamanhoAcesso && alignof(A) <= alignof(std::max_align_t),
                      "o getter e o setter de um campo cabem na entrada");
        static_assert(std::is_trivially_copyable_v<A> && std::is_trivially_destructible_v<A>,
                      "o getter e o setter de um campo são copiados como bytes");
        CampoXML campo {
            nome, std::char_traits<char>::length(nome), std::move(gravar), ler, std::move(branco), nullptr};
        new (campo.acesso.data()) A {get, set};
        return campo;
    }

    template<class G> static std::function<bool(const T &)> Zero(G get, Branco regra)
    {
        if (regra == Branco::Ignorado)
            return nullptr;
        return [get](const T &item) {
            return std::invoke(get, item) == 0;
        };
    }
};

template<class T> using CamposXML = std::vector<CampoXML<T>>;

// A table that begins with the fields of another: those a derived class shares with its base,
// written first, then its own.
template<class T> CamposXML<T> Acrescentar(CamposXML<T> campos, std::initializer_list<CampoXML<T>> proprios)
{
    campos.insert(campos.end(), proprios);
    return campos;
}

} // namespace zirk
