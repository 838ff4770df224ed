/*
 * Runs the deletion dialog from the stack: the call blocks in exec() until it closes, then
 * destroys it.
 */
#include "gui/operations/fmExcluir.h"

#include "gui/operations/TfrExcluir.h"

namespace zirk::fmExcluir {

void ExcluirDeclaracoes(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
                        QWidget *pai)
{
    TfrExcluir dialogo(std::move(fachada), std::move(configuracao), std::move(mensagens), pai);
    dialogo.exec();
}

} // namespace zirk::fmExcluir
