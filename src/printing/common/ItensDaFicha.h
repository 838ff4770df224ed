#pragma once

#include "facade/IFachadaZirk.h"
#include "model/common/IdDeclaracao.h"

namespace zirk {

// How a printed list reaches its items: through the family's door, in the order its sheet shows them
// now. The sheet shares the list, so a print that asked another order would also reorder the sheet;
// and both prints read the items from here, so the report and the text mode cannot walk a list in two
// orders. `chave` picks one list of a family kept as several (the holder's or the dependants', Brasil
// or abroad). The facade must outlive the reader.
template<class Cadastro, class... Chave>
auto ItensDaFicha(IFachadaZirk &fachada, const IdDeclaracao &id, Chave... chave)
{
    return [&fachada, id, chave...] {
        return fachada.Lista<Cadastro>(id, chave...).Recuperar();
    };
}

} // namespace zirk
