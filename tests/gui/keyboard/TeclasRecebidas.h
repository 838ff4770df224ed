#pragma once

#include <QKeyEvent>
#include <QKeySequence>
#include <QObject>

#include <string>

namespace zirk {

// The keys a widget is handed, by their names, in their order: "A", "Esc", "Alt" (the key itself), "Alt+G".
class TeclasRecebidas : public QObject
{
public:
    explicit TeclasRecebidas(QObject &alvo) { alvo.installEventFilter(this); }

    std::string teclas;

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress)
            teclas += (teclas.empty() ? "" : " ") + Nome(*static_cast<QKeyEvent *>(evento));
        return false;
    }

private:
    static std::string Nome(const QKeyEvent &tecla)
    {
        switch (tecla.key()) {
        case Qt::Key_Escape:
            return "Esc";
        case Qt::Key_Alt:
            return "Alt";
        case Qt::Key_Shift:
            return "Shift";
        case Qt::Key_Control:
            return "Ctrl";
        default:
            break;
        }
        const std::string nome = QKeySequence(tecla.key()).toString().toStdString();
        return tecla.modifiers().testFlag(Qt::AltModifier) ? "Alt+" + nome : nome;
    }
};

} // namespace zirk
