#include "gui/keyboard/MnemonicoImediato.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QShortcutEvent>

namespace zirk {

void MnemonicoImediato::Instalar(QCoreApplication &aplicacao)
{
    aplicacao.installEventFilter(new MnemonicoImediato(&aplicacao));
}

bool MnemonicoImediato::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::Shortcut)
        return Atalho(objeto, *static_cast<const QShortcutEvent *>(evento));
    if (evento->type() == QEvent::KeyPress)
        return LetraDaCaixa(objeto, *static_cast<const QKeyEvent *>(evento));
    return false;
}

bool MnemonicoImediato::Atalho(QObject *objeto, const QShortcutEvent &atalho)
{
    auto *botao = qobject_cast<QAbstractButton *>(objeto);
    if (!botao || atalho.isAmbiguous() || atalho.key() != botao->shortcut())
        return false;
    if (botao->isEnabled())
        Clicar(*botao);
    return true;
}

// The key reaches the box once its focused button has let it go, as Qt's own box takes it.
bool MnemonicoImediato::LetraDaCaixa(QObject *objeto, const QKeyEvent &tecla)
{
    auto *caixa = qobject_cast<QMessageBox *>(objeto);
    if (!caixa || (tecla.modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)))
        return false;
    QAbstractButton *escolhido = nullptr;
    for (QAbstractButton *botao : caixa->buttons()) {
        const QKeySequence atalho = botao->shortcut();
        if (atalho.isEmpty() || atalho[0].key() != tecla.key())
            continue;
        if (escolhido)
            return false;
        escolhido = botao;
    }
    if (!escolhido || !escolhido->isEnabled())
        return false;
    Clicar(*escolhido);
    return true;
}

void MnemonicoImediato::Clicar(QAbstractButton &botao)
{
    // As Qt's own click does: a check box takes the focus, a push button leaves it where it is (the
    // field whose value "A&dicionar" takes keeps it for the next one).
    if (botao.isCheckable() && (botao.focusPolicy() & Qt::ClickFocus))
        botao.setFocus(Qt::ShortcutFocusReason);
    botao.click();
}

} // namespace zirk
