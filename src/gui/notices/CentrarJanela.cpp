/*
 * Fits a window to its contents and moves it so that both centres meet.
 */
#include "gui/notices/CentrarJanela.h"

#include <QWidget>

namespace zirk {

void CentrarJanela(QWidget &janela, const QWidget *principal)
{
    // Sized first, because the move below uses the final width and height.
    janela.adjustSize();
    if (!principal)
        return;
    janela.move(principal->frameGeometry().center() - QPoint(janela.width() / 2, janela.height() / 2));
}

} // namespace zirk
