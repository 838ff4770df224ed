#pragma once

#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/kit/IRepositorioRegistro.h"

namespace zirk {

// The repository of the exempt incomes' record.
class IRepositorioRendIsentosNaoTributaveis : public IRepositorioRegistro<RendIsentosNaoTributaveis>
{
public:
    // Without effect in the XML store.
    virtual void SetIgnorarErroChecksum(bool ignorar) = 0;
    virtual bool GetIgnorarErroChecksum() const = 0;
};

} // namespace zirk
