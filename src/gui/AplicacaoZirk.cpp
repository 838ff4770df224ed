#include "gui/AplicacaoZirk.h"

#include "facade/FabricaZirk.h"
#include "gui/AjudaZirk.h"
#include "gui/FmPendenciaU.h"
#include "gui/GuardaExcecoes.h"
#include "gui/TFMPrincipal.h"

namespace zirk {

AplicacaoZirk::AplicacaoZirk(int &argc, char **argv)
    : QApplication(argc, argv)
{
    AjudaZirk::InstalarTeclaF1();
    // The windows never reach the program's facade themselves: the main window and the pending-issue
    // windows are told where it comes from, and the main window hands it to each sheet and dialog.
    TFMPrincipal::SetFonteFachada(&FabricaZirk::ObterFachada);
    FmPendenciaU::SetFonteFachada(&FabricaZirk::ObterFachada);
}

bool AplicacaoZirk::notify(QObject *destino, QEvent *evento)
{
    bool tratado = false;
    GuardaExcecoes::Executar([&] { tratado = QApplication::notify(destino, evento); });
    return tratado;
}

} // namespace zirk
