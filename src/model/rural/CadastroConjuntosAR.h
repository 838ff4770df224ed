#pragma once

#include "model/kit/CadastroListasPorChave.h"
#include "model/rural/AtividadeRural.h"

namespace zirk {

// The registry of a rural family kept as two lists, the sets Brasil (false) and Exterior (true).
template<FamiliaDeLista F> class CadastroConjuntosAR : public CadastroListasPorChave<F, bool>
{
public:
    using CadastroListasPorChave<F, bool>::CadastroListasPorChave;

    // The records of Brasil, then those of Exterior, each set numbered from 1; `extras` go to each
    // record's check (the reference tables of the families whose codes are in a table).
    template<class... Extras>
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias, const Extras &...extras)
    {
        for (bool exterior : {false, true})
            this->ValidarItens(id, exterior, pendencias, extras...);
    }

protected:
    // A record belongs to the set whose list holds it, whatever `Pais` it was read or made with: its
    // checks and sheet title follow the set.
    void AoRecuperar(typename F::Iterador &itens, const bool &exterior) override
    {
        for (int i = 0; i < itens.Quantidade(); ++i)
            itens.GetItem(i)->SetPais(AtividadeRural::Pais(exterior));
    }
};

} // namespace zirk
