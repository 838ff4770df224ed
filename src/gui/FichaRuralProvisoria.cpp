/*
 * Rebuilds the title from its base text and the current place at every load.
 */
#include "gui/FichaRuralProvisoria.h"

namespace zirk {

FichaRuralProvisoria::FichaRuralProvisoria(std::string classe, std::string tituloSemLocal)
    : FichaProvisoria(std::move(classe))
    , m_tituloSemLocal(std::move(tituloSemLocal))
{
}

void FichaRuralProvisoria::Carregar(const IdDeclaracao &id)
{
    // Must precede the base Carregar, which shows this name.
    SetNomeFicha(m_tituloSemLocal + " - " + GetLocal());
    FichaProvisoria::Carregar(id);
}

} // namespace zirk
