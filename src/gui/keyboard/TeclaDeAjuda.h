#pragma once

#include <functional>

class QEvent;
class QObject;
class QWidget;

namespace zirk {

// F1 asks for the help of the control that has the focus, in whatever window; the key goes no further. An
// open menu gives the help of its highlighted item, which its window handles: F1 on a menu is left to it.
class TeclaDeAjuda
{
public:
    // Opens the help of a control (its context, else its nearest parent's, else the contents).
    using AbrirAjuda = std::function<void(const QWidget *controle)>;

    explicit TeclaDeAjuda(AbrirAjuda abrir);

    // An event of the application on its way to `objeto`; true when it was F1 and the help was asked.
    bool Tratar(QObject &objeto, const QEvent &evento) const;

private:
    AbrirAjuda m_abrir;
};

} // namespace zirk
