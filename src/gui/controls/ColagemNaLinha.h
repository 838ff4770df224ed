#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QContextMenuEvent;
class QLineEdit;

namespace zirk {

// Every way a text is pasted into a line reaches the line's one rule: Ctrl+V and Shift+Insert, the
// context menu's "Colar" (opened by the right button or by the Menu key), the middle button's paste of
// the text selected elsewhere, and a text dropped on the line. Qt's line takes each of them on a path of
// its own, past keyPressEvent, and a validator would only drop silently what it refuses; here the rule is
// handed the text as pasted and puts in what the line takes (QLineEdit::insert, which Ctrl+Z takes back
// as one edit), or refuses it.
class ColagemNaLinha : public QObject
{
    Q_OBJECT

public:
    using Regra = std::function<void(const QString &colado)>;

    // The rule, for as long as the line lives.
    static void Instalar(QLineEdit &linha, Regra regra);
    // A line of text (a name, an address): the line breaks and tabs of a text copied from several lines
    // or cells become blanks, as in a description, those at its ends (a line copied whole ends in one)
    // nothing; the line cuts what goes past its length, as it does with keys.
    static void ComoTexto(QLineEdit &linha);
    // A line that holds a number or a code typed as text (a bank's branch, an account): a blank stands
    // in no such number, so a paste that holds a line break or a tab between its characters is refused
    // whole, with a beep; those around it (a cell copied from a spreadsheet ends in one) are left out. A
    // number with more characters than the line holds is no number the line takes: refused whole, never
    // cut to a shorter one.
    static void ComoNumero(QLineEdit &linha);
    // A code box: the blanks, line breaks and tabs around a code copied are left out, and the line cuts
    // what goes past the code's length, as its keys would.
    static void ComoCodigo(QLineEdit &linha);

    // The text as one line: each run of line breaks and tabs becomes one blank, those at its ends are
    // left out.
    static QString EmUmaLinha(QString texto);
    // The digits of a number copied with its punctuation (points, slashes, dashes, blanks), and with the
    // line breaks and tabs around it; none when it holds anything else (a tab or a line break between its
    // characters, which parts two values), or no digit.
    static std::optional<QString> Digitos(QString texto);

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    ColagemNaLinha(QLineEdit &linha, Regra regra);

    void MenuDeContexto(const QContextMenuEvent &evento);
    // The ways a text comes to be pasted; the line is asked nothing of the other events, some of which
    // come as it is destroyed (the focus it gives up), when it is a line no more.
    static bool DeColagem(const QEvent &evento);

    // The line as an object, known while it is no line (compared, never called).
    const QObject *m_objeto;
    QLineEdit &m_linha;
    Regra m_regra;
};

} // namespace zirk
