#pragma once

#include "facade/IFachadaZirk.h"

#include <functional>
#include <type_traits>

namespace zirk {

// A total of the facade shown by a sheet.
using TotalLista = std::function<double(IFachadaZirk &, const IdDeclaracao &)>;

// A total of registry C, which computes each of its totals in one place; a total of a part of the
// registry (the holder's or the dependants' lines) takes the arguments that choose it.
template<class C, class... Argumentos>
TotalLista TotalDe(double (C::*total)(const IdDeclaracao &, Argumentos...),
                   std::type_identity_t<Argumentos>... argumentos)
{
    return [total, argumentos...](IFachadaZirk &f, const IdDeclaracao &id) {
        return (f.Cadastro<C>().*total)(id, argumentos...);
    };
}

} // namespace zirk
