#include "gui/controls/PalavraApagada.h"

#include "base/text/EscalaDoNumero.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace zirk {

namespace {

// The line a field edits its text in: the field itself, or the line inside a number with arrows or an
// editable box, which has the field's keys.
const QLineEdit *LinhaDoCampo(const QObject &objeto)
{
    if (const auto *linha = qobject_cast<const QLineEdit *>(&objeto))
        return linha;
    if (qobject_cast<const QAbstractSpinBox *>(&objeto) || qobject_cast<const QComboBox *>(&objeto))
        return objeto.findChild<const QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

// A grid's cell is typed in a line inside the grid: there Ctrl+Delete is the window's command (the month
// emptied, or nothing at all), which the cell's own editing leaves the cell untouched by.
bool LinhaDeCelula(const QLineEdit &linha)
{
    for (const QWidget *pai = linha.parentWidget(); pai; pai = pai->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(pai))
            return true;
    return false;
}

} // namespace

PalavraApagada ApagarPalavra(const QLineEdit &linha, const QKeyEvent &tecla)
{
    // The run a person would see go: the selection, else the word the key takes, which a copy of the line
    // marks as the key would.
    QLineEdit copia(linha.text());
    if (linha.hasSelectedText()) {
        copia.setSelection(linha.selectionStart(), linha.selectionLength());
    } else {
        copia.setCursorPosition(linha.cursorPosition());
        if (tecla.matches(QKeySequence::DeleteStartOfWord))
            copia.cursorWordBackward(true);
        else
            copia.cursorWordForward(true);
    }
    QString texto = linha.text();
    if (!copia.hasSelectedText())
        return {texto, true};
    const int inicio = copia.selectionStart();
    const int fim = inicio + copia.selectionLength();
    texto.remove(inicio, fim - inicio);
    return {texto,
            EscalaMantida(linha.text().toStdString(), static_cast<size_t>(inicio), static_cast<size_t>(fim))};
}

bool PalavraSobreASelecao(QObject &objeto, const QEvent &evento)
{
    if (evento.type() != QEvent::KeyPress)
        return false;
    const auto &tecla = static_cast<const QKeyEvent &>(evento);
    const bool paraTras = tecla.matches(QKeySequence::DeleteStartOfWord);
    if (!paraTras && !tecla.matches(QKeySequence::DeleteEndOfWord))
        return false;
    const QLineEdit *linha = LinhaDoCampo(objeto);
    if (!linha || linha->isReadOnly() || !linha->hasSelectedText() || (!paraTras && LinhaDeCelula(*linha)))
        return false;
    QKeyEvent simples(QEvent::KeyPress, paraTras ? Qt::Key_Backspace : Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(&objeto, &simples);
    return true;
}

} // namespace zirk
