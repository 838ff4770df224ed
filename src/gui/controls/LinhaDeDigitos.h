#pragma once

#include <QLineEdit>

namespace zirk {

// A line that takes a number of at most `maximo` digits (a CNPJ or CPF typed without its mask): a key
// that is no digit, or a digit beyond the last, is not taken. A paste, whichever way it comes
// (ColagemNaLinha), is judged as its keys are: a number copied with its punctuation (points, slashes,
// dashes, blanks) gives its digits, and a text with anything else, or with more digits than the line
// takes, is refused whole, with a beep, the line left as it was. The program may show the number with
// its mask while the line is not being typed into.
class LinhaDeDigitos : public QLineEdit
{
    Q_OBJECT

public:
    explicit LinhaDeDigitos(int maximo, QWidget *pai = nullptr);

private:
    void Colar(const QString &texto);

    int m_maximo;
};

} // namespace zirk
