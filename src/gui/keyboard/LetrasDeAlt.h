#pragma once

#include <QStringList>

class QWidget;

namespace zirk {

// The Alt letters of a window: each letter a control shown in it answers (a button's, a check box's or an
// answer's underlined letter, a label's for its field, a group's or a tab's), so that one letter takes a
// person to one control. A letter two controls share only moves the focus between them: the keys typed
// after it reach the wrong one.
class LetrasDeAlt
{
public:
    LetrasDeAlt() = delete;

    // Each letter that several controls shown in `janela` answer, with their captions
    // ("V: &Visualizar a impressão, Arqui&vo:"); empty when every letter is one control's.
    static QStringList Repetidas(const QWidget &janela);
};

} // namespace zirk
