#pragma once

#include <QLineEdit>

namespace zirk {

// A line with an input mask (a CPF, a date) that takes the keys wherever the focus came from. Qt puts
// the cursor on the mask's first position only when Tab brings the focus; focused by the program (a
// sheet's first control, a pending field, the focus given back after a box) the cursor would stay at
// the end of the text it was given, where a mask takes no key. Here typing always finds a free position.
class TMaskEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TMaskEdit(const QString &mascara = QString(), QWidget *pai = nullptr);

protected:
    void focusInEvent(QFocusEvent *evento) override;

private:
    // The first blank of the mask at or after `inicio`, -1 when none.
    int PosicaoLivre(int inicio) const;
};

} // namespace zirk
