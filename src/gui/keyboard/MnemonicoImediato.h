#pragma once

#include <QObject>

class QAbstractButton;
class QCoreApplication;
class QKeyEvent;
class QShortcutEvent;

namespace zirk {

// A button's Alt key (the underlined letter of its caption) clicks the button at once, in every window
// of the program. Qt clicks it only once a moment's animation is over (a tenth of a second), and the
// keys a person types on meanwhile reach the step being left: the first letters of a wizard's next page
// went to the page the button closes, a Shift+Tab went from the button's old step. A letter that two
// buttons of the window share is left to Qt, which moves the focus between them. A message box takes its
// buttons' letters without Alt too ("N" for "&Não"), and clicks them at once as well.
class MnemonicoImediato : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Watches every window of the application.
    static void Instalar(QCoreApplication &aplicacao);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    static bool Atalho(QObject *objeto, const QShortcutEvent &atalho);
    static bool LetraDaCaixa(QObject *objeto, const QKeyEvent &tecla);
    static void Clicar(QAbstractButton &botao);
};

} // namespace zirk
