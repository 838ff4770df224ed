/*
 * The constructor marks the window and watches the application's events; the first other dialog to
 * show, or else the destructor, takes the mark off through Desmarcar.
 */
#include "gui/common/TeclasAteAJanela.h"

#include "gui/common/MarcaDeJanela.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>

namespace zirk {

TeclasAteAJanela::TeclasAteAJanela(QWidget &janela)
    : m_janela(&janela)
{
    MarcarJanela(janela, Propriedade, true);
    qApp->installEventFilter(this);
}

TeclasAteAJanela::~TeclasAteAJanela()
{
    Desmarcar();
}

bool TeclasAteAJanela::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::Show && qobject_cast<QDialog *>(objeto) && objeto != m_janela)
        Desmarcar();
    return false;
}

void TeclasAteAJanela::Desmarcar()
{
    qApp->removeEventFilter(this);
    if (m_janela)
        MarcarJanela(*m_janela, Propriedade, QVariant());
    // Cleared so that the destructor's call, after a dialog has shown, finds no window to unmark.
    m_janela = nullptr;
}

} // namespace zirk
