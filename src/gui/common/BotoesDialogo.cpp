/*
 * Lays out a dialog's closing buttons: confirming runs the caller's action, cancelling rejects the
 * dialog, and a help button can be added after them.
 */
#include "gui/common/BotoesDialogo.h"

#include "gui/common/AjudaZirk.h"
#include "gui/common/GuardaExcecoes.h"

#include <QDialog>
#include <QHBoxLayout>

namespace zirk {

BotoesDialogo::BotoesDialogo(QDialog *dialogo, const QString &confirmar, const QString &cancelar,
                             std::function<void()> aoConfirmar)
    : QWidget(dialogo)
    , m_confirmar(new QPushButton(confirmar, this))
    , m_cancelar(new QPushButton(cancelar, this))
{
    m_confirmar->setObjectName("bOk");
    m_confirmar->setDefault(true);
    m_cancelar->setObjectName("bCancelar");
    // Nothing here closes the dialog on confirming: the action itself must accept it, and can
    // leave it open.
    connect(m_confirmar, &QPushButton::clicked, this,
            [acao = std::move(aoConfirmar)] { GuardaExcecoes::Executar([&] { acao(); }); });
    connect(m_cancelar, &QPushButton::clicked, dialogo, &QDialog::reject);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    layout->addWidget(m_confirmar);
    layout->addWidget(m_cancelar);
}

QPushButton *BotoesDialogo::AcrescentarAjuda(int contexto)
{
    // The parent, not this row, takes the help context; addWidget then reparents the button into
    // the row.
    QPushButton *ajuda = AjudaZirk::Botao(parentWidget(), contexto);
    layout()->addWidget(ajuda);
    return ajuda;
}

} // namespace zirk
