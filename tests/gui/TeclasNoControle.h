#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace zirk::teste {

// Keys handed straight to one control, one press and release each, past the X server, the window
// manager and the application's routing: for the unit tests of a single widget, which show how the
// control itself handles a key. Where a person's key goes is shown with the keyboard of Teclado.h.
inline void Tecla(QWidget *controle, int tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier,
                  const QString &texto = QString())
{
    QKeyEvent pressao(QEvent::KeyPress, tecla, modificadores, texto);
    QCoreApplication::sendEvent(controle, &pressao);
    QKeyEvent soltura(QEvent::KeyRelease, tecla, modificadores, texto);
    QCoreApplication::sendEvent(controle, &soltura);
}

inline void Digitar(QWidget *controle, const QString &texto)
{
    for (QChar c : texto)
        Tecla(controle, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

} // namespace zirk::teste
