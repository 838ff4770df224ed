#include "gui/common/GuardaExcecoes.h"

#include "model/common/ERepositorio.h"
#include "model/common/Excecoes.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <typeinfo>

namespace zirk {

Q_LOGGING_CATEGORY(CategoriaFalhas, "zirk.excecoes", QtWarningMsg)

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

bool GuardaExcecoes::DoPrograma(const std::exception &excecao) noexcept
{
    return dynamic_cast<const Ezirk *>(&excecao) || dynamic_cast<const EInvalido *>(&excecao)
        || dynamic_cast<const ERepositorio *>(&excecao) || dynamic_cast<const EInOutBasesError *>(&excecao);
}

void GuardaExcecoes::AnunciarFalha(const std::exception &excecao) noexcept
{
    try {
        qCWarning(CategoriaFalhas).noquote()
            << "falha" << typeid(excecao).name() << QString::fromUtf8(excecao.what());
    } catch (...) {
    }
}

void GuardaExcecoes::TratarDesconhecida() noexcept
{
    Tratar(Exception(""));
}

} // namespace zirk
