#include "gui/common/TeclasDuranteTrabalho.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QWidget>

namespace zirk {

TeclasDuranteTrabalho::TeclasDuranteTrabalho(QWidget &janela)
    : m_janela(janela)
{
    qApp->installEventFilter(this);
}

TeclasDuranteTrabalho::~TeclasDuranteTrabalho()
{
    qApp->removeEventFilter(this);
    if (QWidget *foco = QApplication::focusWidget())
        Entregar(*foco);
}

bool TeclasDuranteTrabalho::DaJanela(const QObject &objeto) const
{
    return objeto.isWidgetType() && static_cast<const QWidget &>(objeto).window() == &m_janela;
}

bool TeclasDuranteTrabalho::eventFilter(QObject *objeto, QEvent *evento)
{
    const QEvent::Type tipo = evento->type();
    // A box or dialog: the window that takes the keys next (a tool tip shown meanwhile does not).
    if (tipo == QEvent::Show && qobject_cast<QDialog *>(objeto) && objeto != &m_janela) {
        Entregar(*objeto);
        return false;
    }
    if ((tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) || !DaJanela(*objeto))
        return false;
    const auto &tecla = *static_cast<QKeyEvent *>(evento);
    if (tecla.key() == Qt::Key_Escape)
        return false;
    m_retidas.push_back(std::unique_ptr<QKeyEvent>(tecla.clone()));
    return true;
}

// Posted, so that they come after the window has shown and taken its focus, in their order.
void TeclasDuranteTrabalho::Entregar(QObject &destino)
{
    for (auto &tecla : m_retidas)
        QCoreApplication::postEvent(&destino, tecla.release());
    m_retidas.clear();
}

} // namespace zirk
