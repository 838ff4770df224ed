#pragma once

#include "model/common/Excecoes.h"
#include "model/common/Texto.h"
#include "store/core/ValoresXML.h"

#include <pugixml.hpp>

#include <functional>
#include <initializer_list>
#include <string>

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

    const char *atributo;
    std::function<void(pugi::xml_node, const T &)> gravar;
    std::function<void(LeitorAtributos &, T &)> ler;
    // nullptr when the field is not looked at.
    std::function<bool(const T &)> branco;
    // nullptr: always; else the field is written and read only when this holds for the item (the
    // fields before it already read).
    std::function<bool(const T &)> condicao;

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
        campo.gravar = [gravar = gravar, quando = std::move(quando)](pugi::xml_node no, const T &item) {
            if (quando(item))
                gravar(no, item);
        };
        return campo;
    }

    template<class G, class S>
    static CampoXML Texto(const char *nome, G get, S set, Branco regra = Branco::Vazio)
    {
        auto valor = [get](const T &item) {
            return std::string(std::invoke(get, item));
        };
        std::function<bool(const T &)> branco;
        if (regra == Branco::Vazio)
            branco = [valor](const T &item) {
                return valor(item).empty();
            };
        else if (regra == Branco::AparadoVazio)
            branco = [valor](const T &item) {
                return zirk::Texto::Aparar(valor(item)).empty();
            };
        return {nome,
                [nome, valor](pugi::xml_node no, const T &item) {
                    ValoresXML::GravarTexto(no, nome, valor(item));
                },
                [nome, set](LeitorAtributos &l, T &item) { std::invoke(set, item, l.Texto(nome)); }, branco,
                nullptr};
    }

    template<class G, class S>
    static CampoXML Inteiro(const char *nome, G get, S set, Leitura leitura = Leitura::Tolerante,
                            Branco regra = Branco::Vazio)
    {
        return {nome,
                [nome, get](pugi::xml_node no, const T &item) {
                    ValoresXML::GravarInteiro(no, nome, std::invoke(get, item));
                },
                [nome, get, set, leitura](LeitorAtributos &l, T &item) {
                    if (leitura == Leitura::Estrita)
                        std::invoke(set, item, l.InteiroEstrito(nome));
                    else
                        std::invoke(set, item, l.Inteiro(nome, std::invoke(get, item)));
                },
                Zero(get, regra), nullptr};
    }

    template<class G, class S>
    static CampoXML Real(const char *nome, G get, S set, Branco regra = Branco::Vazio)
    {
        return {nome,
                [nome, get](pugi::xml_node no, const T &item) {
                    ValoresXML::GravarReal(no, nome, std::invoke(get, item));
                },
                [nome, get, set](LeitorAtributos &l, T &item) {
                    std::invoke(set, item, l.Real(nome, std::invoke(get, item)));
                },
                Zero(get, regra), nullptr};
    }

    // A date not later than the empty date is left out unless `vazia` says otherwise.
    template<class G, class S>
    static CampoXML Data(const char *nome, G get, S set, Branco regra = Branco::Vazio,
                         ValoresXML::DataVaziaXML vazia = ValoresXML::DataVaziaXML::Omitir)
    {
        return {nome,
                [nome, get, vazia](pugi::xml_node no, const T &item) {
                    ValoresXML::GravarData(no, nome, std::invoke(get, item), vazia);
                },
                [nome, get, set](LeitorAtributos &l, T &item) {
                    std::invoke(set, item, l.Data(nome, std::invoke(get, item)));
                },
                Zero(get, regra), nullptr};
    }

    template<class G, class S>
    static CampoXML Logico(const char *nome, G get, S set, Branco regra = Branco::Ignorado)
    {
        return {nome,
                [nome, get](pugi::xml_node no, const T &item) {
                    ValoresXML::GravarLogico(no, nome, std::invoke(get, item));
                },
                [nome, set](LeitorAtributos &l, T &item) { std::invoke(set, item, l.Logico(nome)); },
                regra == Branco::Ignorado ? nullptr : std::function<bool(const T &)>([get](const T &item) {
                    return !std::invoke(get, item);
                }),
                nullptr};
    }

    template<class G, class S> static CampoXML TriEstado(const char *nome, G get, S set)
    {
        return {nome,
                [nome, get](pugi::xml_node no, const T &item) {
                    ValoresXML::GravarTriEstado(no, nome, std::invoke(get, item));
                },
                [nome, set](LeitorAtributos &l, T &item) { std::invoke(set, item, l.TriEstado(nome)); },
                nullptr, nullptr};
    }

private:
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
