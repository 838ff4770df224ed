#pragma once

#include "facade/ControladoresFwd.h"
#include "model/common/IdDeclaracao.h"
#include "model/tables/IIteratorTabela.h"

#include <memory>
#include <string>
#include <vector>

namespace zirk {

class IFachadaZirk;

// The facade's operations under their established names, declared from the one list of
// NomesDaFachada.inc: each is one call through a door of IFachadaZirk, which derives from this class.
// Nothing here is virtual; a test or another facade changes what the doors reach, never the names.
class NomesDaFachada
{
public:
    virtual ~NomesDaFachada() = default;

#define ZIRK_NOME(Tipo, Nome, Parametros, Porta) Tipo Nome Parametros;
#include "facade/NomesDaFachada.inc"
#undef ZIRK_NOME

protected:
    NomesDaFachada() = default;
    NomesDaFachada(const NomesDaFachada &) = default;
    NomesDaFachada &operator=(const NomesDaFachada &) = default;

private:
    IFachadaZirk &Fachada();
};

} // namespace zirk
