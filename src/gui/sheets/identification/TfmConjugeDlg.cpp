/*
 * Builds a fixed-width modal question box and turns its outcome into a bool: the two buttons end
 * the dialog through accept and reject, and Perguntar, which blocks until then, compares the
 * result code.
 */
#include "gui/sheets/identification/TfmConjugeDlg.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zirk {

TfmConjugeDlg::TfmConjugeDlg(const QString &mensagem, QWidget *pai)
    : QDialog(pai)
{
    setObjectName("TfmConjugeDlg");
    setWindowTitle(QString::fromUtf8("Informação"));
    // The flags are spelled out so that the title bar has no close button; the dialog ends by a
    // button or the keyboard.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    lblMsg->setObjectName("lblMsg");
    lblMsg->setWordWrap(true);
    lblMsg->setText(mensagem);
    YesBtn->setObjectName("YesBtn");
    NoBtn->setObjectName("NoBtn");
    NoBtn->setDefault(true);
    connect(YesBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(NoBtn, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblMsg);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(YesBtn);
    botoes->addWidget(NoBtn);
    botoes->addStretch();
    layout->addLayout(botoes);
    setFixedWidth(420);
}

bool TfmConjugeDlg::Perguntar(const QString &mensagem, QWidget *pai)
{
    TfmConjugeDlg dialogo(mensagem, pai);
    return dialogo.exec() == QDialog::Accepted;
}

} // namespace zirk
