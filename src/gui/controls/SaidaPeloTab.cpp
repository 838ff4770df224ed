/*
 * Walks the window's focus chain from a control to the next one that Tab could reach, focuses it
 * and scrolls each scroll area around it.
 */
#include "gui/controls/SaidaPeloTab.h"

#include <QScrollArea>
#include <QWidget>

namespace zirk {

void SairPeloTab(QWidget &controle, bool adiante)
{
    // Qt::StrongFocus passes the mask, as it includes the Tab bit; Qt::ClickFocus alone does not.
    const auto tabulavel = [&controle](const QWidget *outro) {
        return outro->window() == controle.window() && !controle.isAncestorOf(outro) && outro->isVisible()
            && outro->isEnabled() && (outro->focusPolicy() & Qt::TabFocus);
    };
    QWidget *proximo = &controle;
    // The chain is a ring: with no other control to take, the walk ends back at `controle`.
    do
        proximo = adiante ? proximo->nextInFocusChain() : proximo->previousInFocusChain();
    while (proximo != &controle && !tabulavel(proximo));
    if (proximo == &controle)
        return;
    proximo->setFocus(adiante ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // As Tab does in a scroll area, the control taken comes into sight.
    for (QWidget *pai = proximo->parentWidget(); pai; pai = pai->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(pai))
            area->ensureWidgetVisible(proximo);
}

} // namespace zirk
