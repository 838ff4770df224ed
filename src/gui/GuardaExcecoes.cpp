/*
 * Sends an exception to the application object as an event, and logs it if the event is not
 * accepted.
 */
#include "gui/GuardaExcecoes.h"

#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"
#include "model/common/TIni.h"

#include <QCoreApplication>

#include <string>

namespace zirk {

void GuardaExcecoes::Tratar(const std::exception &excecao) noexcept
{
    try {
        // sendEvent returns only after delivery, so the event can live on the stack.
        EventoExcecao evento(excecao);
        if (QCoreApplication *aplicacao = QCoreApplication::instance())
            QCoreApplication::sendEvent(aplicacao, &evento);
        if (!evento.isAccepted())
            TClasseStr::GravarLog(TIni::Create(), std::string("EXCEÇÃO ---> ") + excecao.what());
    } catch (const std::exception &falha) {
        // Logs the new failure, since nothing may escape a noexcept function.
        TClasseStr::GravarLog(TIni::Create(), std::string("EXCEÇÃO ---> ") + falha.what());
    } catch (...) {
        TClasseStr::GravarLog(TIni::Create(), "EXCEÇÃO ---> ");
    }
}

void GuardaExcecoes::TratarDesconhecida() noexcept
{
    Tratar(Exception(""));
}

} // namespace zirk
