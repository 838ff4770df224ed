#include "gui/AplicacaoZirk.h"

#include "gui/AjudaZirk.h"
#include "gui/GuardaExcecoes.h"

namespace zirk {

AplicacaoZirk::AplicacaoZirk(int &argc, char **argv)
    : QApplication(argc, argv)
{
    AjudaZirk::InstalarTeclaF1();
}

bool AplicacaoZirk::notify(QObject *destino, QEvent *evento)
{
    bool tratado = false;
    GuardaExcecoes::Executar([&] { tratado = QApplication::notify(destino, evento); });
    return tratado;
}

} // namespace zirk
