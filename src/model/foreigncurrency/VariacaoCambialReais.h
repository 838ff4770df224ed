#pragma once

#include "model/foreigncurrency/ApuracaoVCReal.h"
#include "model/foreigncurrency/ComIdentificacaoVC.h"

namespace zirk {

// An asset bought in reais and sold with a foreign-currency value.
class VariacaoCambialReais : public ComIdentificacaoVC<ApuracaoVCReal>
{
};

} // namespace zirk
