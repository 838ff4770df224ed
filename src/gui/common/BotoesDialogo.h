#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>

#include <functional>

class QDialog;

namespace zirk {

// The row of a dialog's two buttons at its lower right: the default one, which confirms by running
// `aoConfirmar` through the exception guard, and the one that cancels (rejects) the dialog.
class BotoesDialogo : public QWidget
{
public:
    BotoesDialogo(QDialog *dialogo, const QString &confirmar, const QString &cancelar,
                  std::function<void()> aoConfirmar);

    QPushButton *Confirmar() const { return m_confirmar; }
    QPushButton *Cancelar() const { return m_cancelar; }
    // "&Ajuda" after the two, opening the dialog's help context.
    QPushButton *AcrescentarAjuda(int contexto);

private:
    QPushButton *m_confirmar;
    QPushButton *m_cancelar;
};

} // namespace zirk
