/*
 * Decides what a key does when it is typed inside a grid cell's line. SaiDaCelula says whether the
 * key leaves the cell, judging by its modifiers and the line's caret and selection; Destino turns
 * the key into a cell of the block; Passagem gives the key to go on with when that cell cannot be
 * typed. The functions keep no state, so the caller passes in the key, the line and the block.
 */
#include "gui/controls/TeclasDaCelula.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace zirk::TeclasDaCelula {

namespace {

// Shift+Tab can arrive as Key_Backtab or as Key_Tab with Shift held, so both count as going back.
bool Recua(int tecla, Qt::KeyboardModifiers modificadores)
{
    return tecla == Qt::Key_Backtab || tecla == Qt::Key_Left
        || (tecla == Qt::Key_Tab && (modificadores & Qt::ShiftModifier));
}

} // namespace

bool SaiDaCelula(const QKeyEvent &tecla, const QLineEdit &linha)
{
    const Qt::KeyboardModifiers comando
        = tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // The keypad flag is dropped, so an arrow on the numeric keypad counts as plain. Shift is not
    // dropped, which keeps Shift with Left or Right in the cell.
    const bool semModificador = (tecla.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int tamanho = static_cast<int>(linha.text().size());
    const bool tudo = linha.hasSelectedText() && linha.selectedText().size() == tamanho;
    const bool semSelecao = !linha.hasSelectedText();
    switch (tecla.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return comando == Qt::NoModifier;
    case Qt::Key_Left:
    case Qt::Key_Right:
        return semModificador;
    case Qt::Key_Home:
        // A partial selection fails both tests, so Home stays in the line. In an empty line the
        // caret is at 0 and the length is 0, so Home and End both leave.
        return semModificador && (tudo || (semSelecao && linha.cursorPosition() == 0));
    case Qt::Key_End:
        return semModificador && (tudo || (semSelecao && linha.cursorPosition() == tamanho));
    default:
        return false;
    }
}

CelulaGrade Destino(CelulaGrade celula, int tecla, Qt::KeyboardModifiers modificadores,
                    const BlocoDeCelulas &b)
{
    const int c = celula.coluna;
    const int l = celula.linha;
    switch (tecla) {
    case Qt::Key_Up:
        return TClasseStr::RecuarCelulaVertical(c, l, b.primeiraColuna, b.ultimaColuna, b.primeiraLinha,
                                                b.ultimaLinha);
    case Qt::Key_Down:
        return TClasseStr::AvancarCelulaVertical(c, l, b.primeiraColuna, b.ultimaColuna, b.primeiraLinha,
                                                 b.ultimaLinha);
    case Qt::Key_PageUp:
        return {c, b.primeiraLinha};
    case Qt::Key_PageDown:
        return {c, b.ultimaLinha};
    case Qt::Key_Home:
        return {b.primeiraColuna, l};
    case Qt::Key_End:
        return {b.ultimaColuna, l};
    default:
        break;
    }
    // Enter, Tab and Right are not named here: they fall through to the forward walk.
    if (Recua(tecla, modificadores))
        return TClasseStr::RecuarCelulaHorizontal(c, l, b.primeiraColuna, b.ultimaColuna, b.primeiraLinha,
                                                  b.ultimaLinha);
    return TClasseStr::AvancarCelulaHorizontal(c, l, b.primeiraColuna, b.ultimaColuna, b.primeiraLinha,
                                               b.ultimaLinha);
}

int Passagem(int tecla, Qt::KeyboardModifiers modificadores)
{
    switch (tecla) {
    case Qt::Key_PageUp:
        // Page Up lands on the first row, so the way on into the block is down; the other three
        // jumps turn round likewise.
        return Qt::Key_Down;
    case Qt::Key_PageDown:
        return Qt::Key_Up;
    case Qt::Key_Home:
        return Qt::Key_Right;
    case Qt::Key_End:
        return Qt::Key_Left;
    default:
        return Recua(tecla, modificadores) ? Qt::Key_Left : tecla;
    }
}

} // namespace zirk::TeclasDaCelula
