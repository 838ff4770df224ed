#pragma once

#include <QDialog>
#include <QLabel>
#include <QPushButton>

namespace zirk {

// A yes-or-no question of the spouse sheet; "Não" is the default and the answer of Escape.
class TfmConjugeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit TfmConjugeDlg(const QString &mensagem, QWidget *pai = nullptr);

    // Asks the question modally; true when the answer is "Sim".
    static bool Perguntar(const QString &mensagem, QWidget *pai = nullptr);

    QLabel *lblMsg = new QLabel(this);
    QPushButton *YesBtn = new QPushButton("Sim", this);
    QPushButton *NoBtn = new QPushButton(QString::fromUtf8("Não"), this);
};

} // namespace zirk
