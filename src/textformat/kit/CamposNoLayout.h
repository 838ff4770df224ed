#pragma once

#include "textformat/kit/CampoTXT.h"
#include "textformat/kit/IndiceCampos.h"

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace zirk {

// A field table resolved against the layout of the records it writes and reads: each entry's field
// is found by name once, at the first record of a compiled layout, and then taken by its place in
// every record of that layout. A record of another layout resolves the table again; one whose fields
// are not a compiled layout's is searched by name, entry by entry. An entry whose field the layout
// lacks fails as the lookup by name does, when the entry is used.
template<class T> class CamposNoLayout
{
public:
    explicit CamposNoLayout(const CamposTXT<T> &campos)
        : m_campos(campos)
    {
    }

    // The fields of the table whose condition holds for the item, in table order.
    void Gravar(TRegistroTXT &registro, const T &item)
    {
        Resolver(registro);
        for (size_t i = 0; i < m_campos.size(); ++i) {
            const CampoTXT<T> &campo = m_campos[i];
            if (!campo.condicao || campo.condicao(item))
                campo.gravar(Campo(registro, i), item);
        }
    }

    // The places of the record's compiled layout that Gravar does not set whatever the item: all
    // but the fields of the entries without a condition whose setters leave nothing of an item
    // before (CampoTXT's `reescrito`). A record of no compiled layout has none.
    const std::vector<int> &NaoReescritos(const TRegistroTXT &registro)
    {
        Resolver(registro);
        return m_naoReescritos;
    }

    // In table order; the first refusal ends the reading.
    void Ler(const TRegistroTXT &registro, T &item)
    {
        Resolver(registro);
        for (size_t i = 0; i < m_campos.size(); ++i)
            LerEntrada(registro, i, item);
    }

    // In table order, each entry in a step of its own: a missing field, an unreadable value or a setter
    // that refuses it leaves that value as the item had it, and the next entry is still read.
    void LerEmPassos(const TRegistroTXT &registro, T &item)
    {
        Resolver(registro);
        for (size_t i = 0; i < m_campos.size(); ++i) {
            try {
                LerEntrada(registro, i, item);
            } catch (const std::exception &) {
            }
        }
    }

    // In the order given, where the item's setters depend on one another (a place before its
    // country). A name the table does not hold is a defect of the caller.
    void Ler(const TRegistroTXT &registro, T &item, std::initializer_list<const char *> ordem)
    {
        Resolver(registro);
        for (const char *nome : ordem) {
            auto campo = std::find_if(m_campos.begin(), m_campos.end(),
                                      [&](const CampoTXT<T> &c) { return c.campo == nome; });
            if (campo == m_campos.end())
                throw EInvalido(std::string("Campo ") + nome + " fora da tabela do registro "
                                + registro.GetCodigo());
            LerEntrada(registro, static_cast<size_t>(campo - m_campos.begin()), item);
        }
    }

private:
    void Resolver(const TRegistroTXT &registro)
    {
        const IndiceCampos *indice = registro.Indice();
        if (indice == m_indice && !m_lugares.empty())
            return;
        m_indice = indice;
        m_lugares.assign(m_campos.size(), IndiceCampos::Ausente);
        m_naoReescritos.clear();
        if (!indice)
            return;
        std::vector<bool> reescritos(registro.GetCampos().size(), false);
        for (size_t i = 0; i < m_campos.size(); ++i) {
            m_lugares[i] = indice->Buscar(m_campos[i].campo);
            if (m_lugares[i] != IndiceCampos::Ausente && m_campos[i].reescrito && !m_campos[i].condicao)
                reescritos[static_cast<size_t>(m_lugares[i])] = true;
        }
        for (size_t lugar = 0; lugar < reescritos.size(); ++lugar)
            if (!reescritos[lugar])
                m_naoReescritos.push_back(static_cast<int>(lugar));
    }

    // The field of the entry in that place of the table, in a record given as it was resolved.
    template<class R> auto &Campo(R &registro, size_t i) const
    {
        const int lugar = m_lugares[i];
        return lugar == IndiceCampos::Ausente ? registro.ObterCampo(m_campos[i].campo)
                                              : registro.CampoNoLugar(static_cast<size_t>(lugar));
    }

    void LerEntrada(const TRegistroTXT &registro, size_t i, T &item) const
    {
        const CampoTXT<T> &campo = m_campos[i];
        if (!campo.ler || (campo.condicao && !campo.condicao(item))
            || (campo.condicaoLeitura && !campo.condicaoLeitura(item)))
            return;
        campo.ler(registro, Campo(registro, i), item);
    }

    const CamposTXT<T> &m_campos;
    // The index of the layout the places were found in; nullptr with places: fields searched by name.
    const IndiceCampos *m_indice = nullptr;
    std::vector<int> m_lugares;
    std::vector<int> m_naoReescritos;
};

// One record through the table (the table resolved for it alone).
template<class T> void GravarCampos(TRegistroTXT &registro, const CamposTXT<T> &campos, const T &item)
{
    CamposNoLayout<T>(campos).Gravar(registro, item);
}

template<class T> void LerCampos(const TRegistroTXT &registro, const CamposTXT<T> &campos, T &item)
{
    CamposNoLayout<T>(campos).Ler(registro, item);
}

template<class T> void LerCamposEmPassos(const TRegistroTXT &registro, const CamposTXT<T> &campos, T &item)
{
    CamposNoLayout<T>(campos).LerEmPassos(registro, item);
}

template<class T>
void LerCampos(const TRegistroTXT &registro, const CamposTXT<T> &campos, T &item,
               std::initializer_list<const char *> ordem)
{
    CamposNoLayout<T>(campos).Ler(registro, item, ordem);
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
    CamposNoLayout<T> noLayout(campos);
    for (const TRegistroTXT *registro : registros.Itens()) {
        if (!lido(*registro))
            continue;
        std::unique_ptr<T> item = criar(*registro);
        noLayout.Ler(*registro, *item);
        itens.push_back(std::move(item));
    }
    return itens;
}

} // namespace zirk
