#pragma once

#include "model/common/DataHora.h"
#include "model/common/Excecoes.h"
#include "model/common/NumeroTexto.h"
#include "model/common/TClasseStr.h"
#include "textformat/TRegistroTXT.h"

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace zirk {

// One field of a record and the value of an item it holds: how it is written from the item and how
// it is read back, by the same entry, so the field's name is given once beside the layout. A record
// lists its fields in a table, in the order in which they are read back (the columns are the
// layout's):
//
//   using C = CampoTXT<Bem>;
//   C::Texto("TX_BEM", &Bem::GetDiscriminacao, &Bem::SetDiscriminacao),
//   C::Valor("VR_ATUAL", &Bem::GetValorAnoAtual, &Bem::SetValorAnoAtual),
template<class T> struct CampoTXT
{
    std::string campo;
    std::function<void(TRegistroTXT &, const T &)> gravar;
    // nullptr for a field that is only written (a total the model computes again).
    std::function<void(const TRegistroTXT &, T &)> ler;
    // nullptr: always; else written and read only while this holds for the item (the fields before
    // it already read).
    std::function<bool(const T &)> condicao;
    // nullptr: always; else read only while this holds (written in any case).
    std::function<bool(const T &)> condicaoLeitura;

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
        copia.gravar = [gravar = gravar](TRegistroTXT &registro, const T &item) {
            try {
                gravar(registro, item);
            } catch (const E &) {
            }
        };
        return copia;
    }

    template<class G, class S> static CampoTXT Texto(const char *nome, G get, S set)
    {
        return {nome,
                [nome, get](TRegistroTXT &r, const T &item) {
                    r.ObterCampo(nome).SetConteudo(std::string(std::invoke(get, item)));
                },
                [nome, set](const TRegistroTXT &r, T &item) {
                    std::invoke(set, item, r.ObterCampo(nome).GetConteudo());
                },
                nullptr, nullptr};
    }

    // A code kept as text in a numeric column (an asset's, a payment's): a negative number read
    // back is the code of no table and is refused.
    template<class G, class S> static CampoTXT Codigo(const char *nome, G get, S set)
    {
        CampoTXT campo = Texto(nome, get, set);
        campo.ler = [nome, set](const TRegistroTXT &r, T &item) {
            std::invoke(set, item, LerCodigo(r, nome));
        };
        return campo;
    }

    // The same where the code may stay blank: an empty text leaves the column unset, which the line
    // then holds as zeros, and zeros read back are no value again.
    template<class G, class S> static CampoTXT NumeroOpcional(const char *nome, G get, S set)
    {
        CampoTXT campo = Texto(nome, get, set).template GravadoSemFalha<ENumericoNaoPreenchido>();
        campo.ler = [nome, set](const TRegistroTXT &r, T &item) {
            const std::string texto = LerCodigo(r, nome);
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
                [nome, get](TRegistroTXT &r, const T &item) {
                    r.ObterCampo(nome).SetConteudoInteiro(static_cast<int>(std::invoke(get, item)));
                },
                [nome, set, minimo, maximo](const TRegistroTXT &r, T &item) {
                    std::invoke(set, item, LerInteiroNaFaixa(r, nome, minimo, maximo));
                },
                nullptr, nullptr};
    }

    // Money, cut to cents when written.
    template<class G, class S> static CampoTXT Valor(const char *nome, G get, S set)
    {
        return {nome, GravarValor(nome, get),
                [nome, set](const TRegistroTXT &r, T &item) {
                    std::invoke(set, item, r.ObterCampo(nome).GetConteudoDecimal());
                },
                nullptr, nullptr};
    }

    // A quotation, a rate or a quantity, with as many decimals as its columns hold.
    template<class G, class S> static CampoTXT Decimal(const char *nome, G get, S set)
    {
        return {nome,
                [nome, get](TRegistroTXT &r, const T &item) {
                    r.ObterCampo(nome).SetConteudoDecimal(static_cast<double>(std::invoke(get, item)));
                },
                [nome, set](const TRegistroTXT &r, T &item) {
                    std::invoke(set, item, r.ObterCampo(nome).GetConteudoDecimal());
                },
                nullptr, nullptr};
    }

    // Money that the model computes from other values: written, never read.
    template<class G> static CampoTXT Calculado(const char *nome, G get)
    {
        return {nome, GravarValor(nome, get), nullptr, nullptr, nullptr};
    }

    template<class G, class S> static CampoTXT Data(const char *nome, G get, S set)
    {
        return {nome,
                [nome, get](TRegistroTXT &r, const T &item) {
                    r.ObterCampo(nome).SetConteudoData(std::invoke(get, item));
                },
                [nome, set](const TRegistroTXT &r, T &item) {
                    std::invoke(set, item, r.ObterCampo(nome).GetConteudoData());
                },
                nullptr, nullptr};
    }

    // A yes/no indicator of a boolean.
    template<class G, class S> static CampoTXT Booleano(const char *nome, G get, S set)
    {
        return {nome,
                [nome, get](TRegistroTXT &r, const T &item) {
                    r.ObterCampo(nome).SetConteudoBooleano(std::invoke(get, item));
                },
                [nome, set](const TRegistroTXT &r, T &item) {
                    std::invoke(set, item, r.ObterCampo(nome).GetConteudoBooleano());
                },
                nullptr, nullptr};
    }

    // A yes/no answer that may be unanswered: 1, 0, anything else blank.
    template<class G, class S> static CampoTXT Logico(const char *nome, G get, S set)
    {
        return {nome,
                [nome, get](TRegistroTXT &r, const T &item) {
                    r.ObterCampo(nome).SetConteudoLogico(std::invoke(get, item));
                },
                [nome, set](const TRegistroTXT &r, T &item) {
                    std::invoke(set, item, r.ObterCampo(nome).GetConteudoLogico());
                },
                nullptr, nullptr};
    }

private:
    template<class G>
    static std::function<void(TRegistroTXT &, const T &)> GravarValor(const char *nome, G get)
    {
        return [nome, get](TRegistroTXT &r, const T &item) {
            r.ObterCampo(nome).SetConteudoDecimal(TClasseStr::TruncarDuasCasas(std::invoke(get, item)));
        };
    }

    static EInvalido ForaDaFaixa(const TRegistroTXT &registro, const char *nome, const std::string &valor)
    {
        return EInvalido("Valor " + valor + " fora da faixa no campo " + nome + " do registro "
                         + registro.GetCodigo() + ".");
    }

    static int LerInteiroNaFaixa(const TRegistroTXT &registro, const char *nome, int minimo, int maximo)
    {
        const int valor = registro.ObterCampo(nome).GetConteudoInteiro();
        if (valor < minimo || valor > maximo)
            throw ForaDaFaixa(registro, nome, NumeroTexto::InteiroParaTexto(valor));
        return valor;
    }

    static std::string LerCodigo(const TRegistroTXT &registro, const char *nome)
    {
        const std::string &texto = registro.ObterCampo(nome).GetConteudo();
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

// A table that begins with the fields of another: those two records share, then its own (as the
// store's field tables do).
template<class T> CamposTXT<T> Acrescentar(CamposTXT<T> campos, std::initializer_list<CampoTXT<T>> proprios)
{
    campos.insert(campos.end(), proprios);
    return campos;
}

template<class T> void GravarCampos(TRegistroTXT &registro, const CamposTXT<T> &campos, const T &item)
{
    for (const CampoTXT<T> &campo : campos)
        if (!campo.condicao || campo.condicao(item))
            campo.gravar(registro, item);
}

template<class T> void LerCampo(const TRegistroTXT &registro, const CampoTXT<T> &campo, T &item)
{
    if (!campo.ler || (campo.condicao && !campo.condicao(item))
        || (campo.condicaoLeitura && !campo.condicaoLeitura(item)))
        return;
    campo.ler(registro, item);
}

// In table order; the first refusal ends the reading.
template<class T> void LerCampos(const TRegistroTXT &registro, const CamposTXT<T> &campos, T &item)
{
    for (const CampoTXT<T> &campo : campos)
        LerCampo(registro, campo, item);
}

// In the order given, where the item's setters depend on one another (a place before its country).
// A name the table does not hold is a defect of the caller.
template<class T>
void LerCampos(const TRegistroTXT &registro, const CamposTXT<T> &campos, T &item,
               std::initializer_list<const char *> ordem)
{
    for (const char *nome : ordem) {
        auto campo = std::find_if(campos.begin(), campos.end(),
                                  [&](const CampoTXT<T> &c) { return c.campo == nome; });
        if (campo == campos.end())
            throw EInvalido(std::string("Campo ") + nome + " fora da tabela do registro "
                            + registro.GetCodigo());
        LerCampo(registro, *campo, item);
    }
}

template<class T> using ItensLidos = std::vector<std::unique_ptr<T>>;

template<class T> std::unique_ptr<T> NovoItem(const TRegistroTXT &)
{
    return std::make_unique<T>();
}

inline bool TodoRegistro(const TRegistroTXT &)
{
    return true;
}

// One new item per record that `lido` accepts, each made by `criar` and then read through the table,
// in the records' order.
template<class T, class Criar = decltype(&NovoItem<T>), class Filtro = decltype(&TodoRegistro)>
ItensLidos<T> LerItens(const ListaRegistros &registros, const CamposTXT<T> &campos,
                       Criar criar = &NovoItem<T>, Filtro lido = &TodoRegistro)
{
    ItensLidos<T> itens;
    for (const TRegistroTXT *registro : registros.Itens()) {
        if (!lido(*registro))
            continue;
        std::unique_ptr<T> item = criar(*registro);
        LerCampos(*registro, campos, *item);
        itens.push_back(std::move(item));
    }
    return itens;
}

} // namespace zirk
