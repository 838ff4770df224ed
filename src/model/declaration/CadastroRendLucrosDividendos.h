#pragma once

#include "model/declaration/CadastroListasPorChave.h"
#include "model/declaration/FamiliaRendLucrosDividendos.h"

namespace zirk {

class CadastroRendLucrosDividendos : public CadastroListasPorChave<FamiliaRendLucrosDividendos, std::string>
{
public:
    using CadastroListasPorChave::CadastroListasPorChave;

    // Checks every line in list order, numbered from 1: on the exempt-income sheet for the complete
    // model (`isento`), on the other-income sheets for the simplified one.
    void Validar(const IdDeclaracao &id, ListaPendencias &pendencias, bool isento)
    {
        ValidarCadaItem(*Recuperar(id, FamiliaRendLucrosDividendos::Lista), pendencias, isento);
    }
};

} // namespace zirk
