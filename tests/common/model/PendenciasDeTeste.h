#pragma once

#include "model/common/Pendencia.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zirk::teste {

// A pending issue as (error?, field, message), for comparing whole lists in one expectation.
struct PendenciaVista
{
    bool erro;
    std::string campo, mensagem;
    bool operator==(const PendenciaVista &) const = default;
};

inline std::ostream &operator<<(std::ostream &os, const PendenciaVista &p)
{
    return os << (p.erro ? "erro" : "aviso") << " [" << p.campo << "] " << p.mensagem;
}

// The issues that the entity's Validar appends as row `item`; each must name the entity's sheet and
// that row. `extras` follow the row number (a reference date).
template<class T, class... Extras>
std::vector<PendenciaVista> PendenciasDe(const T &entidade, int item, const Extras &...extras)
{
    ListaPendencias lista;
    entidade.Validar(lista, item, extras...);
    std::vector<PendenciaVista> vistas;
    for (const auto &p : lista) {
        EXPECT_EQ(p.Ficha, T::Ficha);
        EXPECT_EQ(p.Item, item);
        vistas.push_back({p.Erro, p.Campo, p.Mensagem});
    }
    return vistas;
}

} // namespace zirk::teste
