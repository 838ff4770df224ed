#include "Teclado.h"
#include "gui/mainwindow/AplicacaoZirk.h"

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

// The suite runs under the program's own application object, so that the exception guard of the
// event loop is the one tested; it is made before any test asks for a Qt application.
class AplicacaoDoPrograma : public ::testing::Environment
{
public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char nome[] = "zirk_gui_tests";
        static char *argv[] = {nome, nullptr};
        // Never destroyed, like the printing suite's: Qt's globals may be gone at the very end.
        new AplicacaoZirk(argc, argv);
        teclado::AcompanharJanelas();
    }
};

const auto *const Registro = ::testing::AddGlobalTestEnvironment(new AplicacaoDoPrograma);

} // namespace
} // namespace zirk::teste
