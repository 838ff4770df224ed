#pragma once

#include "textformat/TRegistroTXT.h"

#include <functional>
#include <initializer_list>
#include <utility>

namespace zirk {

// The money fields of a record as a table of field and value, so that a record of many totals reads
// as the list of what each field holds.
class ValoresRegistroTXT
{
public:
    struct Valor
    {
        Valor(const char *campo, std::function<double()> calcular)
            : campo(campo)
            , calcular(std::move(calcular))
        {
        }
        const char *campo;
        std::function<double()> calcular;
    };
    struct Passo
    {
        Passo(const char *campo, std::function<void(double)> aplicar)
            : campo(campo)
            , aplicar(std::move(aplicar))
        {
        }
        const char *campo;
        std::function<void(double)> aplicar;
    };

    ValoresRegistroTXT() = delete;

    // In table order, each value cut to cents first: the file keeps what the computation gave, never
    // a cent that rounding would add.
    static void Escrever(TRegistroTXT &registro, std::initializer_list<Valor> valores);
    // In table order, each value in a step of its own: a missing field, an unreadable value or a setter
    // that refuses it skips that step, and the next one still runs.
    static void LerEmPassos(const TRegistroTXT &registro, std::initializer_list<Passo> passos);
};

} // namespace zirk
