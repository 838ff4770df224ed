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
        auto linhas = Recuperar(id, FamiliaRendLucrosDividendos::Lista);
        for (int i = 0; i < linhas->Quantidade(); ++i)
            linhas->GetItem(i)->Validar(pendencias, i + 1, isento);
    }
};

} // namespace zirk
