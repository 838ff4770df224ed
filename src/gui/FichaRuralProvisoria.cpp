#include "gui/FichaRuralProvisoria.h"

#include "gui/TFMPrincipal.h"

namespace zirk {

FichaRuralProvisoria::FichaRuralProvisoria(std::string classe, std::string tituloSemLocal)
    : FichaProvisoria(std::move(classe))
    , m_tituloSemLocal(std::move(tituloSemLocal))
{
}

void FichaRuralProvisoria::Carregar(const IdDeclaracao &id)
{
    SetNomeFicha(m_tituloSemLocal + " - " + TFMPrincipal::LocalDaAtividadeRural());
    FichaProvisoria::Carregar(id);
}

} // namespace zirk
