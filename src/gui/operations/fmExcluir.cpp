#include "gui/operations/fmExcluir.h"

#include "gui/operations/TfrExcluir.h"

namespace zirk::fmExcluir {

void ExcluirDeclaracoes(QWidget *pai)
{
    TfrExcluir dialogo(pai);
    dialogo.exec();
}

} // namespace zirk::fmExcluir
