/*
 * Gives a text-print run its system service: the one passed in, or SistemaImpressaoLocal when
 * null.
 */
#include "printing/text/ExecucaoImpTexto.h"

#include "printing/text/SistemaImpressaoLocal.h"

#include <utility>

namespace zirk {

ExecucaoImpTexto::ExecucaoImpTexto(std::shared_ptr<ISistemaImpressao> sistemaDado)
    : sistema(sistemaDado ? std::move(sistemaDado) : std::make_shared<SistemaImpressaoLocal>())
{
}

} // namespace zirk
