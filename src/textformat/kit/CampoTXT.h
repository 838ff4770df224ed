#pragma once

#include "base/text/DataHora.h"
#include "base/text/NumeroTexto.h"
#include "model/common/Excecoes.h"
#include "textformat/kit/TRegistroTXT.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace zirk {

// One field of a record and the value of an item it holds: how it is written from the item and how
// it is read back, by the same entry, so the field's name is given once beside the layout. A record
// lists its fields in a table, in the order in which they are read back (the columns are the
// layout's). The entry is handed the field itself, which the table finds by name once for the
// records of a layout (CamposNoLayout):
//
//   using C = CampoTXT<Bem>;
//   C::Texto("TX_BEM", &Bem::GetDiscriminacao, &Bem::SetDiscriminacao),
//   C::Valor("VR_ATUAL", &Bem::GetValorAnoAtual, &Bem::SetValorAnoAtual),
template<class T> struct CampoTXT
{
    std::string campo;
    std::function<void(TCampoTXT &, const T &)> gravar;
    // nullptr for a field that is only written (a total the model computes again). The record is
    // given for the messages of a refusal.
    std::function<void(const TRegistroTXT &, const TCampoTXT &, T &)> ler;
    // nullptr: always; else written and read only while this holds for the item (the fields before
    // it already read).
    std::function<bool(const T &)> condicao;
    // nullptr: always; else read only while this holds (written in any case).
    std::function<bool(const T &)> condicaoLeitura;
    // Whether `gravar` sets the whole field for every item, so that nothing of an item before is
    // left in it: the setters of the entries made below do, and refuse a value by raising. An entry
    // made otherwise, or one that swallows a refusal, is not taken to.
    bool reescrito = false;

    CampoTXT Se(std::function<bool(const T &)> quando) const
    {
        CampoTXT copia = *this;
        copia.condicao = std::move(quando);
        return copia;
    }

    CampoTXT LidoSe(std::function<bool(const T &)> quando) const
    {
        CampoTXT copia = *this;
        copia.condicaoLeitura = std::move(quando);
        return copia;
    }

    // A value the field refuses with E when writing leaves the field empty; the line is still
    // written.
    template<class E = std::exception> CampoTXT GravadoSemFalha() const
    {
        CampoTXT copia = *this;
        copia.reescrito = false;
        copia.gravar = [gravar = gravar](TCampoTXT &campo, const T &item) {
            try {
                gravar(campo, item);
            } catch (const E &) {
            }
        };
        return copia;
    }

    template<class G, class S> static CampoTXT Texto(const char *nome, G get, S set)
    {
        return {nome,
                [get](TCampoTXT &c, const T &item) { c.SetConteudo(ComoTexto(std::invoke(get, item))); },
                [set](const TRegistroTXT &, const TCampoTXT &c, T &item) {
                    std::invoke(set, item, c.GetConteudo());
                },
                nullptr,
                nullptr,
                true};
    }

    // A code kept as text in a numeric column (an asset's, a payment's): a negative number read
    // back is the code of no table and is refused.
    template<class G, class S> static CampoTXT Codigo(const char *nome, G get, S set)
    {
        CampoTXT campo = Texto(nome, get, set);
        campo.ler = [nome = std::string(nome), set](const TRegistroTXT &r, const TCampoTXT &c, T &item) {
            std::invoke(set, item, LerCodigo(r, c, nome));
        };
        return campo;
    }

    // The same where the code may stay blank: an empty text leaves the column unset, which the line
    // then holds as zeros, and zeros read back are no value again.
    template<class G, class S> static CampoTXT NumeroOpcional(const char *nome, G get, S set)
    {
        CampoTXT campo = Texto(nome, get, set).template GravadoSemFalha<ENumericoNaoPreenchido>();
        campo.ler = [nome = std::string(nome), set](const TRegistroTXT &r, const TCampoTXT &c, T &item) {
            const std::string texto = LerCodigo(r, c, nome);
            std::invoke(set, item, texto.find_first_not_of('0') == std::string::npos ? std::string() : texto);
        };
        return campo;
    }

    // A number read back is refused when it lies outside [minimo, maximo]: a file never holds such a
    // month, place or key, and the item would point at nothing.
    template<class G, class S>
    static CampoTXT Inteiro(const char *nome, G get, S set, int minimo = 0, int maximo = 999999999)
    {
        return {nome,
                [get](TCampoTXT &c, const T &item) {
                    c.SetConteudoInteiro(static_cast<int>(std::invoke(get, item)));
                },
                [nome = std::string(nome), set, minimo, maximo](const TRegistroTXT &r, const TCampoTXT &c,
                                                                T &item) {
                    std::invoke(set, item, LerInteiroNaFaixa(r, c, nome, minimo, maximo));
                },
                nullptr,
                nullptr,
                true};
    }

    // Money, cut to cents when written.
    template<class G, class S> static CampoTXT Valor(const char *nome, G get, S set)
    {
        return {nome,
                GravarValor(get),
                [set](const TRegistroTXT &, const TCampoTXT &c, T &item) {
                    std::invoke(set, item, c.GetConteudoDecimal());
                },
                nullptr,
                nullptr,
                true};
    }

    // A quotation, a rate or a quantity, with as many decimals as its columns hold.
    template<class G, class S> static CampoTXT Decimal(const char *nome, G get, S set)
    {
        return {nome,
                [get](TCampoTXT &c, const T &item) {
                    c.SetConteudoDecimal(static_cast<double>(std::invoke(get, item)));
                },
                [set](const TRegistroTXT &, const TCampoTXT &c, T &item) {
                    std::invoke(set, item, c.GetConteudoDecimal());
                },
                nullptr,
                nullptr,
                true};
    }

    // Money that the model computes from other values: written, never read.
    template<class G> static CampoTXT Calculado(const char *nome, G get)
    {
        return {nome, GravarValor(get), nullptr, nullptr, nullptr, true};
    }

    template<class G, class S> static CampoTXT Data(const char *nome, G get, S set)
    {
        return {nome,
                [get](TCampoTXT &c, const T &item) { c.SetConteudoData(std::invoke(get, item)); },
                [set](const TRegistroTXT &, const TCampoTXT &c, T &item) {
                    std::invoke(set, item, c.GetConteudoData());
                },
                nullptr,
                nullptr,
                true};
    }

    // A yes/no indicator of a boolean.
    template<class G, class S> static CampoTXT Booleano(const char *nome, G get, S set)
    {
        return {nome,
                [get](TCampoTXT &c, const T &item) { c.SetConteudoBooleano(std::invoke(get, item)); },
                [set](const TRegistroTXT &, const TCampoTXT &c, T &item) {
                    std::invoke(set, item, c.GetConteudoBooleano());
                },
                nullptr,
                nullptr,
                true};
    }

    // A yes/no answer that may be unanswered: 1, 0, anything else blank.
    template<class G, class S> static CampoTXT Logico(const char *nome, G get, S set)
    {
        return {nome,
                [get](TCampoTXT &c, const T &item) { c.SetConteudoLogico(std::invoke(get, item)); },
                [set](const TRegistroTXT &, const TCampoTXT &c, T &item) {
                    std::invoke(set, item, c.GetConteudoLogico());
                },
                nullptr,
                nullptr,
                true};
    }

    // The other kinds written and never read: what the model computes again, or what the line says of
    // the file or the model rather than of the item.
    template<class G> static CampoTXT Texto(const char *nome, G get)
    {
        return SoGravado(Texto(nome, get, Descartar));
    }
    template<class G> static CampoTXT Inteiro(const char *nome, G get)
    {
        return SoGravado(Inteiro(nome, get, Descartar));
    }
    template<class G> static CampoTXT Decimal(const char *nome, G get)
    {
        return SoGravado(Decimal(nome, get, Descartar));
    }
    template<class G> static CampoTXT Data(const char *nome, G get)
    {
        return SoGravado(Data(nome, get, Descartar));
    }
    template<class G> static CampoTXT Booleano(const char *nome, G get)
    {
        return SoGravado(Booleano(nome, get, Descartar));
    }
    // A text the line always holds, whatever the item.
    static CampoTXT Fixo(const char *nome, std::string texto)
    {
        return Texto(nome, [texto = std::move(texto)](const T &) -> const std::string & { return texto; });
    }

private:
    // The setter of an entry that is never read.
    static constexpr auto Descartar = [](T &, const auto &) {
    };

    static CampoTXT SoGravado(CampoTXT campo)
    {
        campo.ler = nullptr;
        return campo;
    }

    // The getter's text as the field takes it: a string the item keeps is not copied first.
    static const std::string &ComoTexto(const std::string &texto) { return texto; }
    static std::string ComoTexto(std::string_view texto) { return std::string(texto); }

    template<class G> static std::function<void(TCampoTXT &, const T &)> GravarValor(G get)
    {
        return [get](TCampoTXT &c, const T &item) {
            c.SetConteudoValor(std::invoke(get, item));
        };
    }

    static EInvalido ForaDaFaixa(const TRegistroTXT &registro, const std::string &nome,
                                 const std::string &valor)
    {
        return EInvalido("Valor " + valor + " fora da faixa no campo " + nome + " do registro "
                         + registro.GetCodigo() + ".");
    }

    static int LerInteiroNaFaixa(const TRegistroTXT &registro, const TCampoTXT &campo,
                                 const std::string &nome, int minimo, int maximo)
    {
        // A number of more digits than the model's integer holds lies outside every range: it is
        // refused naming its field, as a smaller one outside the range is.
        int valor = 0;
        try {
            valor = campo.GetConteudoInteiro();
        } catch (const EConvertError &) {
            throw ForaDaFaixa(registro, nome, campo.GetConteudo());
        }
        if (valor < minimo || valor > maximo)
            throw ForaDaFaixa(registro, nome, NumeroTexto::InteiroParaTexto(valor));
        return valor;
    }

    static std::string LerCodigo(const TRegistroTXT &registro, const TCampoTXT &campo,
                                 const std::string &nome)
    {
        const std::string &texto = campo.GetConteudo();
        if (texto.find('-') != std::string::npos)
            throw ForaDaFaixa(registro, nome, texto);
        return texto;
    }
};

template<class T> using CamposTXT = std::vector<CampoTXT<T>>;

// The setter of a plain member, for a table over a small struct of values (its getter is the member
// pointer itself): C::Decimal("VR_X", &Linha::x, Atribuir(&Linha::x)).
template<class T, class V> auto Atribuir(V T::*membro)
{
    return [membro](T &item, const V &valor) {
        item.*membro = valor;
    };
}

// A table of a base class's fields for items of a class derived from it: the fields every kind of
// item shares, read and written alike whatever the kind.
template<class D, class B> CamposTXT<D> DaBase(const CamposTXT<B> &campos)
{
    static_assert(std::is_base_of_v<B, D>);
    CamposTXT<D> derivados;
    for (const CampoTXT<B> &c : campos)
        derivados.push_back({c.campo, c.gravar, c.ler, c.condicao, c.condicaoLeitura, c.reescrito});
    return derivados;
}

// A table that begins with the fields of another: those two records share, then its own (as the
// store's field tables do).
template<class T> CamposTXT<T> Acrescentar(CamposTXT<T> campos, std::initializer_list<CampoTXT<T>> proprios)
{
    campos.insert(campos.end(), proprios);
    return campos;
}

// The same with the fields of a third after them, in the middle of a record's own.
template<class T>
CamposTXT<T> Acrescentar(CamposTXT<T> campos, const CamposTXT<T> &outros,
                         std::initializer_list<CampoTXT<T>> proprios)
{
    campos.insert(campos.end(), outros.begin(), outros.end());
    return Acrescentar(std::move(campos), proprios);
}

} // namespace zirk
