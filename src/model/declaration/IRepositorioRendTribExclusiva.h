#pragma once

#include "model/declaration/IRepositorioRegistro.h"
#include "model/declaration/RendTribExclusiva.h"

namespace zirk {

// The repository of the exclusively taxed incomes: it hands the registries whose results the sheet
// shows to every record it loads. The composition root sets them once, before the first load.
class IRepositorioRendTribExclusiva : public IRepositorioRegistro<RendTribExclusiva>
{
public:
    // Not owned.
    virtual void SetCadastroRendPJ(CadastroRendPJ *cadastro) = 0;
    virtual void SetCadastroRendaVariavel(CadastroRendaVariavel *cadastro) = 0;
    virtual void SetCadastroRendaVariavelPlanilha(CadastroRendaVariavelPlanilha *cadastro) = 0;
    virtual void SetCadastroGanhosCapital(CadastroGanhosCapital *cadastro) = 0;
    virtual void SetCadastroVariacaoCambial(CadastroVariacaoCambial *cadastro) = 0;
};

} // namespace zirk
