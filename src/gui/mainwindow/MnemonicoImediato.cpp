#include "gui/mainwindow/MnemonicoImediato.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QShortcutEvent>

namespace zirk {

void MnemonicoImediato::Instalar(QCoreApplication &aplicacao)
{
    aplicacao.installEventFilter(new MnemonicoImediato(&aplicacao));
}

bool MnemonicoImediato::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::Shortcut)
        return false;
    auto *botao = qobject_cast<QAbstractButton *>(objeto);
    const auto *atalho = static_cast<const QShortcutEvent *>(evento);
    if (!botao || atalho->isAmbiguous() || atalho->key() != botao->shortcut())
        return false;
    if (!botao->isEnabled())
        return true;
    // As Qt's own click does: a check box takes the focus, a push button leaves it where it is (the
    // field whose value "A&dicionar" takes keeps it for the next one).
    if (botao->isCheckable() && (botao->focusPolicy() & Qt::ClickFocus))
        botao->setFocus(Qt::ShortcutFocusReason);
    botao->click();
    return true;
}

} // namespace zirk
