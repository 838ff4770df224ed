#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace zirk {

// A control that opens a window of its own as it is entered (a box that explains it, a dialog) opens it
// once the focus event is over, and the window manager may hand the program a key typed at once for that
// window in the same batch as the activation that entered the control: the key would reach the control
// before the window is on the screen. While this object lives the keys typed into `janela` wait below Qt
// (on X11, TeclasEmEspera reads the mark this object puts on the window); they go on as soon as another
// window of the program shows (the one the entering opens, which they reach once it has the keyboard), or
// to the control's window when this object ends with none shown.
class TeclasAteAJanela : public QObject
{
public:
    static constexpr const char *Propriedade = "zirkTeclasAteAJanela";

    explicit TeclasAteAJanela(QWidget &janela);
    ~TeclasAteAJanela() override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Desmarcar();

    QPointer<QWidget> m_janela;
};

} // namespace zirk
