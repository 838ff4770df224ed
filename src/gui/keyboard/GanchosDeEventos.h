#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace zirk {

// What a part of the program asks to see of an event before the event reaches its object: true when it took
// the event, which then goes no further.
using GanchoDeEventos = std::function<bool(QObject &objeto, QEvent &evento)>;

// Hooks that see the events of one object while this object lives, each in its turn until one takes the
// event. On the application object they see every event of the program: TecladoDoPrograma, the one place
// that hooks every window, makes those. Qt asks an object's filters from the last installed: the hooks go
// before those installed earlier and after those installed later (the keys a work holds, which it installs
// on the application as it starts). On a control they see only that control's events, the concern of one
// window (its tree's focus, its buttons' clicks).
class GanchosDeEventos : public QObject
{
public:
    GanchosDeEventos(QObject &observado, std::vector<GanchoDeEventos> ganchos);
    ~GanchosDeEventos() override;
    GanchosDeEventos(const GanchosDeEventos &) = delete;
    GanchosDeEventos &operator=(const GanchosDeEventos &) = delete;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // A control may go before its hooks (the window's children go after its members).
    QPointer<QObject> m_observado;
    std::vector<GanchoDeEventos> m_ganchos;
};

} // namespace zirk
