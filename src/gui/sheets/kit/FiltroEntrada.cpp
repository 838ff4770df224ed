#include "gui/sheets/kit/FiltroEntrada.h"

#include <QFocusEvent>
#include <QTimer>

#include <utility>

namespace zirk {

FiltroEntrada::FiltroEntrada(QWidget *controle, std::function<void()> acao)
    : QObject(controle)
    , m_acao(std::move(acao))
{
    controle->installEventFilter(this);
}

// The control that lost the focus to another window gets it back when that window closes: no entering.
// A control that the focus reaches as another window closes without having had it before (Tab went to
// it while the leaving of the control before opened a box) is entered, even when the box, as it took
// the activation, told it of a focus it never had.
bool FiltroEntrada::eventFilter(QObject *, QEvent *evento)
{
    if (evento->type() != QEvent::FocusIn && evento->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
    const bool outraJanela = motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason;
    if (evento->type() == QEvent::FocusOut) {
        m_foiAOutraJanela = outraJanela && std::exchange(m_temFoco, false);
        return false;
    }
    m_temFoco = true;
    if (!(outraJanela && std::exchange(m_foiAOutraJanela, false)))
        QTimer::singleShot(0, this, [this] { m_acao(); });
    return false;
}

} // namespace zirk
