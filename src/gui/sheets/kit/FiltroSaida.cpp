#include "gui/sheets/kit/FiltroSaida.h"

#include "gui/controls/FocoDevolvido.h"
#include "gui/sheets/kit/FocoDeOutraJanela.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPointer>

namespace zirk {

namespace {

// Qt tells the control being left before the one the focus goes to, and a box that the leaving shows
// runs inside that telling. When the window manager gives the window back its activation before the
// box's loop has returned, the window hands the focus to that control at once (an entering, by the
// activation); Qt's own notice of the focus change then comes late, after the box, and would enter the
// control a second time (its box shown twice, a money field's text selected under the keys typed
// since). Watching the control while the leaving runs tells the two apart; the late notice is dropped.
class EntradaAtrasada : public QObject
{
public:
    explicit EntradaAtrasada(QWidget *destino)
        : m_destino(destino)
    {
        destino->installEventFilter(this);
    }

    // The leaving is over: when the control was entered meanwhile, the notice that follows is dropped;
    // otherwise it is the control's entering and goes through.
    void Concluir()
    {
        if (m_entrou && m_destino && QApplication::focusWidget() == m_destino)
            m_descartar = true;
        // Qt sends the notice as soon as the leaving returns; should it not come, nothing is dropped later.
        deleteLater();
    }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (objeto != m_destino || evento->type() != QEvent::FocusIn)
            return false;
        if (!m_descartar) {
            m_entrou = true;
            return false;
        }
        m_descartar = false;
        return true;
    }

private:
    QPointer<QWidget> m_destino;
    bool m_entrou = false;
    bool m_descartar = false;
};

} // namespace

FiltroSaida::FiltroSaida(AoSair aoSair, AoEntrar aoEntrar)
    : m_aoSair(std::move(aoSair))
    , m_aoEntrar(std::move(aoEntrar))
{
}

void FiltroSaida::Observar(QWidget *controle)
{
    controle->installEventFilter(this);
    // The buttons of a group box lose the focus themselves.
    for (QWidget *filho : controle->findChildren<QWidget *>())
        filho->installEventFilter(this);
}

void FiltroSaida::Devolver(QWidget *controle)
{
    m_devolvendo = true;
    DevolverFocoAoCampo(*controle);
    m_devolvendo = false;
}

bool FiltroSaida::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusIn && !m_devolvendo)
        m_aoEntrar(static_cast<QWidget *>(objeto));
    if (evento->type() != QEvent::FocusOut || m_devolvendo)
        return false;
    if (FocoDeOutraJanela(static_cast<QFocusEvent *>(evento)->reason()))
        return false;
    // Into the control's own pop-up (the grid of a code box) is no leaving either.
    for (QObject *destino = QApplication::focusWidget(); destino; destino = destino->parent())
        if (destino == objeto)
            return false;
    auto *controle = static_cast<QWidget *>(objeto);
    QWidget *seguinte = QApplication::focusWidget();
    auto *atrasada = seguinte && seguinte != objeto ? new EntradaAtrasada(seguinte) : nullptr;
    m_aoSair(controle);
    if (atrasada)
        atrasada->Concluir();
    return Devolvido(*controle);
}

// The leaving turned back: its check gave the focus back to the control (a value refused, or told and
// to be typed again). Qt's notice of the leaving comes after the check, and would undo what the giving
// back did (a line's selection dropped, a money field's value shown anew): the control was not left,
// and the notice goes no further. Its text is selected, for the correction typed at once to replace it.
bool FiltroSaida::Devolvido(QWidget &controle)
{
    if (controle.window()->focusWidget() != &controle)
        return false;
    SelecionarTextoDoCampo(controle);
    return true;
}

} // namespace zirk
