/*
 * Sorts out the event by type, then key, then the field's class, so other events leave at the
 * first test.
 */
#include "gui/controls/DesfazerPeloAlt.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace zirk {

bool DesfazerPeloAlt(QObject &objeto, const QEvent &evento)
{
    if (evento.type() != QEvent::KeyPress)
        return false;
    const auto &tecla = static_cast<const QKeyEvent &>(evento);
    // The keypad flag is masked out and the rest must equal Alt alone: Ctrl+Alt+Backspace is not
    // taken.
    if (tecla.key() != Qt::Key_Backspace || (tecla.modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier)
        return false;
    if (auto *linha = qobject_cast<QLineEdit *>(&objeto); linha && !linha->isReadOnly()) {
        linha->undo();
        return true;
    }
    if (auto *texto = qobject_cast<QPlainTextEdit *>(&objeto); texto && !texto->isReadOnly()) {
        texto->undo();
        return true;
    }
    return false;
}

} // namespace zirk
