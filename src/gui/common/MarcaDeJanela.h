#pragma once

#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace zirk {

// A mark on the native window of `janela` (an empty `valor` removes it), which the program's keyboard on
// X11 (TeclasEmEspera) reads as it decides where a key goes: the window exists natively from here on.
inline void MarcarJanela(QWidget &janela, const char *propriedade, const QVariant &valor)
{
    janela.winId();
    if (QWindow *nativa = janela.windowHandle())
        nativa->setProperty(propriedade, valor);
}

} // namespace zirk
