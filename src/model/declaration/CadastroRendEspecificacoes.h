#pragma once

#include "model/declaration/CadastroListasPorChave.h"
#include "model/declaration/FamiliaRendEspecificacoes.h"

namespace zirk {

// The registry of all nineteen itemised income lists; each operation names its list.
class CadastroRendEspecificacoes : public CadastroListasPorChave<FamiliaRendEspecificacoes, std::string>
{
public:
    using CadastroListasPorChave::CadastroListasPorChave;
};

} // namespace zirk
