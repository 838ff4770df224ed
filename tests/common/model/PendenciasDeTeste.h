#pragma once

#include "model/common/Pendencia.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace zirk::teste {

// A pending issue as (error?, field, message), for comparing whole lists in one expectation.
struct ResumoPendencia
{
    bool erro;
    std::string campo, mensagem;
    bool operator==(const ResumoPendencia &) const = default;
};

inline std::ostream &operator<<(std::ostream &os, const ResumoPendencia &p)
{
    return os << (p.erro ? "erro" : "aviso") << " [" << p.campo << "] " << p.mensagem;
}

// The issues of a list, each expected on the given sheet and row.
inline std::vector<ResumoPendencia> Resumir(const ListaPendencias &lista, const std::string &ficha, int item)
{
    std::vector<ResumoPendencia> resumo;
    for (const auto &p : lista) {
        EXPECT_EQ(p.Ficha, ficha) << p.Campo;
        EXPECT_EQ(p.Item, item) << p.Campo;
        resumo.push_back({p.Erro, p.Campo, p.Mensagem});
    }
    return resumo;
}

// The issues that the entity's Validar appends as row `item`, each expected on the entity's own
// sheet (T::Ficha) and that row. `extras` follow the row number (a reference date).
template<class T, class... Extras>
std::vector<ResumoPendencia> PendenciasDe(const T &entidade, int item, const Extras &...extras)
{
    ListaPendencias lista;
    entidade.Validar(lista, item, extras...);
    return Resumir(lista, T::Ficha, item);
}

// The same for a record whose sheet depends on its data (the Brasil or Exterior set).
template<class T, class... Extras>
std::vector<ResumoPendencia> PendenciasNaFicha(const T &registro, const std::string &ficha, int item = 1,
                                               const Extras &...extras)
{
    ListaPendencias lista;
    registro.Validar(lista, item, extras...);
    return Resumir(lista, ficha, item);
}

} // namespace zirk::teste
