#pragma once

#include <QFont>
#include <QString>

class QFontMetrics;
class QLabel;
class QLineEdit;

namespace zirk {

class TBevelLabel;

// The room a money value takes on the screen, the one measure of every control that shows money (the
// money fields, the read-only values and totals, the grids' value columns and total rows): the widest
// value such a control holds, 11 integer digits with their sign, thousands points, comma and two
// decimals ("-99.999.999.999,99"), written with the widest digit of the font it is shown in. A control
// at least that wide shows every value it takes whole. A value beyond it (a total of many values) is
// shown whole all the same, in a smaller font (FonteQueCabe), never cut at its leading digits.
class LarguraDeValor
{
public:
    LarguraDeValor() = delete;

    static constexpr int DigitosInteiros = 11;
    static constexpr int Decimais = 2;

    // The widest money text, in the font's widest digit.
    static QString MaisLargo(const QFontMetrics &medidas);
    // Its width in that font.
    static int Texto(const QFontMetrics &medidas);

    // The control's own font, whatever smaller one Caber has it show.
    static QFont FonteBase(const QWidget &controle);

    // The width at which the field shows the widest value whole in its own font: the text, the line's own
    // margins and frame, and its cursor.
    static int DoCampo(const QLineEdit &campo);
    // The room a line has for its text at its width.
    static int EspacoDoCampo(const QLineEdit &campo);
    // The width at which a read-only value (a label, its frame and margins) shows the widest value whole.
    static int DoRotulo(const QLabel &rotulo);
    static int EspacoDoRotulo(const QLabel &rotulo);
    // The same for the program's framed value, its borders around its label.
    static int DoValor(const TBevelLabel &valor);
    // A grid's value column in the grid's font, `margens` being the painter's room around the text.
    static int DaColuna(const QFontMetrics &medidas, int margens);

    // A label that shows a value (a dialog's) at least as wide as the widest value. The money fields and
    // the framed values ask for that width themselves (their size hints).
    static void Ajustar(QLabel &rotulo);

    // The font `texto` fits `largura` in: `fonte` itself when it fits, else the largest smaller size of it
    // that does (however small: every digit is shown).
    static QFont FonteQueCabe(const QFont &fonte, const QString &texto, int largura);
    // The line's or the label's font as its text asks: its own while the text fits its room, smaller while
    // it does not (called as the text or the width changes).
    static void Caber(QLineEdit &campo);
    static void Caber(QLabel &rotulo);
};

} // namespace zirk
