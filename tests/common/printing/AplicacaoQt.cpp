#include "common/printing/AplicacaoQt.h"

#include <QApplication>

namespace zirk::teste {

void AplicacaoQt::Garantir()
{
    if (QApplication::instance()) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char nome[] = "zirk_printing_tests";
    static char *argv[] = {nome, nullptr};
    // Never destroyed: at the end of the run Qt's own globals may already be gone, and the process
    // frees everything anyway.
    new QApplication(argc, argv);
}

} // namespace zirk::teste
