#pragma once

#include <QStringList>

class QMenu;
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
    // A window's menu bar is among its controls: a menu's title and a field's label sharing a letter reach
    // neither.
    static QStringList Repetidas(const QWidget &janela);
    // Each letter that several items shown in one menu answer: the letter moves between them and opens
    // none.
    static QStringList RepetidasNoMenu(const QMenu &menu);
};

} // namespace zirk
