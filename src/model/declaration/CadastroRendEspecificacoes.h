#pragma once

#include "model/declaration/FamiliaRendEspecificacoes.h"
#include "model/kit/CadastroListasPorChave.h"
#include "model/kit/NaDeclaracao.h"

namespace zirk {

// The registry of all nineteen itemised income lists; each operation names its list.
class CadastroRendEspecificacoes : public CadastroListasPorChave<FamiliaRendEspecificacoes, std::string>
{
public:
    using CadastroListasPorChave::CadastroListasPorChave;
};

// The itemised lines of the exempt and exclusive incomes have no check: the line they add up to is
// checked with its record.
template<> struct NaDeclaracao<CadastroRendEspecificacoes> : SemVerificacao
{
};

} // namespace zirk
