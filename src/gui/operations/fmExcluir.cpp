#include "gui/operations/fmExcluir.h"

#include "gui/operations/TfrExcluir.h"

namespace zirk::fmExcluir {

void ExcluirDeclaracoes(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, QWidget *pai)
{
    TfrExcluir dialogo(std::move(fachada), std::move(configuracao), pai);
    dialogo.exec();
}

} // namespace zirk::fmExcluir
