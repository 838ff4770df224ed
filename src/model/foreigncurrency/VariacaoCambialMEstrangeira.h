#pragma once

#include "model/foreigncurrency/ApuracaoVCEstrangeira.h"
#include "model/foreigncurrency/ComIdentificacaoVC.h"

namespace zirk {

// An asset bought in foreign currency.
class VariacaoCambialMEstrangeira : public ComIdentificacaoVC<ApuracaoVCEstrangeira>
{
};

} // namespace zirk
