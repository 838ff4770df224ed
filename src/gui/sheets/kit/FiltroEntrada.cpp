#include "gui/sheets/kit/FiltroEntrada.h"

#include "gui/controls/FocoDeOutraJanela.h"
#include "gui/keyboard/TeclasAdiante.h"

#include <QFocusEvent>
#include <QTimer>

#include <memory>
#include <utility>

namespace zirk {

namespace {

// On a control whose next focus is no entering.
constexpr const char *SemEntrar = "zirkVoltaSemEntrar";

} // namespace

void FiltroEntrada::VoltarSemEntrar(QWidget &controle)
{
    controle.setProperty(SemEntrar, true);
}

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
bool FiltroEntrada::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() != QEvent::FocusIn && evento->type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
    const bool outraJanela = FocoDeOutraJanela(motivo);
    if (evento->type() == QEvent::FocusOut) {
        // Told once more while it is out (the menu bar taking the focus from the menu that took it from
        // the control): where the focus first went stands.
        if (std::exchange(m_temFoco, false))
            m_foiAOutraJanela = outraJanela;
        return false;
    }
    m_temFoco = true;
    auto &controle = *static_cast<QWidget *>(objeto);
    const bool semEntrar = controle.property(SemEntrar).toBool();
    controle.setProperty(SemEntrar, QVariant());
    const bool deVolta = (outraJanela && m_foiAOutraJanela) || semEntrar;
    m_foiAOutraJanela = false;
    if (!deVolta) {
        // The keys typed from the entering on are for the window the action opens.
        auto teclas
            = std::make_shared<TeclasAdiante>(*controle.window(), TeclasAdiante::AteAProximaJanela {});
        QTimer::singleShot(0, this, [this, teclas]() mutable {
            m_acao();
            teclas.reset();
        });
    }
    return false;
}

} // namespace zirk
