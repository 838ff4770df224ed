/*
 * Builds a record of a given code by preparing it under that code, then adding the fields its
 * layout lists.
 */
#include "textformat/foreigncurrency/TRegistroVCTXT.h"

#include "textformat/foreigncurrency/LayoutsVC.h"

namespace zirk {

TRegistroVCTXT::TRegistroVCTXT(int tipo, const std::string &codigo)
{
    DefinirLayout(tipo, codigo);
}

void TRegistroVCTXT::DefinirLayout(int, const std::string &codigo)
{
    IniciarLayout(codigo);
    LayoutsVC::Tabela().Buscar(codigo).Montar(*this, false, true);
}

} // namespace zirk
