#include "gui/common/GuardaExcecoes.h"

#include "model/common/Excecoes.h"

#include <QCoreApplication>

namespace zirk {

// The handlers log their own failures (the main window's) or only log (the application object's):
// a failure that still comes back here goes no further.
void GuardaExcecoes::Tratar(const std::exception &excecao) noexcept
{
    try {
        EventoExcecao evento(excecao);
        if (QCoreApplication *aplicacao = QCoreApplication::instance())
            QCoreApplication::sendEvent(aplicacao, &evento);
    } catch (...) {
    }
}

void GuardaExcecoes::TratarDesconhecida() noexcept
{
    Tratar(Exception(""));
}

} // namespace zirk
