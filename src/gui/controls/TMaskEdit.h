#pragma once

#include <QLineEdit>

namespace zirk {

// A line with an input mask (a CPF, a date) that takes the keys wherever the focus came from. Qt puts
// the cursor on the mask's first position only when Tab brings the focus; focused by the program (a
// sheet's first control, a pending field, the focus given back after a box) the cursor stays at the
// end of the text the field was given, where a mask takes no key. Here the first key typed after the
// focus came finds a free position, and Tab selects the whole text, as it does in a line without a mask.
// A paste, whichever way it comes (ColagemNaLinha), is judged as its digits typed in turn would be: a
// number copied with the mask's punctuation ("123.456.789-09", "03/04/2001") gives its digits; one with
// anything else, or with more digits than the mask has places left from where it goes, is refused whole,
// with a beep (Qt's own mask would drop the digits past its end, and the rest, silently).
class TMaskEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TMaskEdit(const QString &mascara = QString(), QWidget *pai = nullptr);

protected:
    void focusInEvent(QFocusEvent *evento) override;
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void Colar(const QString &texto);
    // The first key typed since the focus came goes where the mask has room for it.
    void PosicionarPrimeiraTecla();
    // The first blank of the mask at or after `inicio`, -1 when none.
    int PosicaoLivre(int inicio) const;
    // The places the mask takes a character in, from `inicio` to its end.
    int LugaresAPartirDe(int inicio) const;

    // No key typed since the focus came by the keyboard or from the program (not by a click, which
    // puts the cursor where the user wants it).
    bool m_primeiraTecla = false;
};

} // namespace zirk
