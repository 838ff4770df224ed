/*
 * Builds a question whose three buttons end the dialog with result codes of their own, so the
 * caller reads the answer directly from exec().
 */
#include "gui/operations/TMsgPendencia.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zirk {

TMsgPendencia::TMsgPendencia(QWidget *pai)
    : QDialog(pai)
{
    setObjectName("TMsgPendencia");
    setWindowTitle(QString::fromUtf8(Caption));
    // Asks for a title bar without a close button; Esc still rejects the dialog, which gives the
    // same code as "&Cancelar".
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    auto *texto = new QLabel(QString::fromUtf8(Texto), this);
    texto->setWordWrap(true);
    texto->setMinimumWidth(380);
    layout->addWidget(texto);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    m_bCorrigir = new QPushButton(QString::fromUtf8("C&orrigir"), this);
    m_bCancelar = new QPushButton(QString::fromUtf8("&Cancelar"), this);
    m_bGravar = new QPushButton(QString::fromUtf8("&Gravar"), this);
    m_bGravar->setDefault(true);
    for (QPushButton *botao : {m_bCorrigir, m_bCancelar, m_bGravar})
        botoes->addWidget(botao);
    layout->addLayout(botoes);
    // Corrigir (10) and Gravar (11) stay clear of QDialog's own 0 and 1.
    connect(m_bCorrigir, &QPushButton::clicked, this, [this] { done(Corrigir); });
    connect(m_bCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_bGravar, &QPushButton::clicked, this, [this] { done(Gravar); });
}

} // namespace zirk
