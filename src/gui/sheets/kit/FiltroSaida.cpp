#include "gui/sheets/kit/FiltroSaida.h"

#include "gui/controls/FocoDeOutraJanela.h"
#include "gui/controls/FocoDevolvido.h"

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
// A control reached by Tab (or Shift+Tab) is entered as Tab enters it, its text selected, however the
// focus comes to it after the box: by the late notice, or by the activation only, when the window manager
// gives it back after the box's loop (Qt then sends no notice of the Tab at all).
class EntradaAtrasada : public QObject
{
public:
    EntradaAtrasada(QWidget *destino, Qt::FocusReason motivo)
        : m_destino(destino)
        , m_peloTab(motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason)
    {
        destino->installEventFilter(this);
    }

    // The leaving is over: when the control was entered meanwhile, the notice that follows is dropped;
    // otherwise it is the control's entering and goes through. A box the leaving showed whose window has
    // not the activation back yet leaves the control to be entered by that activation.
    void Concluir()
    {
        if (m_entrou && m_destino && QApplication::focusWidget() == m_destino)
            m_descartar = true;
        else if (m_peloTab && m_destino && QApplication::focusWidget() != m_destino
                 && m_destino->window()->focusWidget() == m_destino)
            DevolverFocoAoCampo(*m_destino);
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
        if (m_peloTab)
            SelecionarTextoDoCampo(*m_destino);
        return true;
    }

private:
    QPointer<QWidget> m_destino;
    bool m_peloTab;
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
    const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
    auto *atrasada = seguinte && seguinte != objeto ? new EntradaAtrasada(seguinte, motivo) : nullptr;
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
