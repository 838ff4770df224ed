#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QString>
#include <QWidget>

namespace zirk::teste {

// Keys as the keyboard gives them to the control, one press and release each.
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
