#pragma once

#include "model/common/IdDeclaracao.h"
#include "model/common/Pendencia.h"

namespace zirk {

// The way back from a pending issue to its sheet and field; the main window answers it.
class IMostraCampos
{
public:
    virtual ~IMostraCampos() = default;
    virtual void MostrarCampo(const IdDeclaracao &id, const Pendencia &pendencia) = 0;
};

} // namespace zirk
