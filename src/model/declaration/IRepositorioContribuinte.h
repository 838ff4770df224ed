#pragma once

#include "model/declaration/Contribuinte.h"
#include "model/kit/IRepositorioRegistro.h"

namespace zirk {

class IRepositorioContribuinte : public IRepositorioRegistro<Contribuinte>
{
public:
    // Without effect in the XML store.
    virtual void SetIgnorarErroChecksum(bool ignorar) = 0;
    virtual bool GetIgnorarErroChecksum() const = 0;
};

} // namespace zirk
