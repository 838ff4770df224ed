#pragma once

#include "model/common/TClasseStr.h"

#include <Qt>

class QKeyEvent;
class QLineEdit;

namespace zirk {

// The value cells a grid's keys walk, in the grid's columns and rows.
struct BlocoDeCelulas
{
    int primeiraColuna, ultimaColuna, primeiraLinha, ultimaLinha;
};

// The keys that move out of a cell being typed, the same in every grid of the program. A key that
// leaves the cell stores it first; a cell whose value is refused keeps the cursor, whatever the key.
namespace TeclasDaCelula {

// Whether the key, typed in the line that edits a cell, leaves the cell: Enter, Tab, Shift+Tab, the
// arrows, Page Up and Page Down always (the caret is moved within a cell by Home and End, and Shift with
// an arrow selects in it); Home where the cursor can go no further left (at the start of the text, or
// the text selected whole), End where it can go no further right. With Ctrl or Alt none of the arrows
// and page keys leaves: they are the window's commands.
bool SaiDaCelula(const QKeyEvent &tecla, const QLineEdit &linha);

// The cell the key leaving `celula` goes to: Enter, Tab and Right the next cell to the right, Shift+Tab
// and Left the previous one, Down and Up the next and the previous cell downwards, all wrapping within
// the block; Page Up and Page Down the first and the last cell of the column, Home and End the first and
// the last cell of the row.
CelulaGrade Destino(CelulaGrade celula, int tecla, Qt::KeyboardModifiers modificadores,
                    const BlocoDeCelulas &bloco);

// The key that walks on from a cell the key landed on that cannot be typed (a computed line): the
// same key where it walks, back into the block where it jumps to an edge.
int Passagem(int tecla, Qt::KeyboardModifiers modificadores);

} // namespace TeclasDaCelula
} // namespace zirk
