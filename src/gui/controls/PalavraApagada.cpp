#include "gui/controls/PalavraApagada.h"

#include "base/text/EscalaDoNumero.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace zirk {

namespace {

// A line handed a key straight, as the line's own handling takes it: no filter sees it, nothing else
// hears it.
class LinhaDeEnsaio : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

    void Tecla(QKeyEvent &tecla) { keyPressEvent(&tecla); }
};

} // namespace

PalavraApagada ApagarPalavra(const QLineEdit &linha, const QKeyEvent &tecla)
{
    // The key asked of a copy of the line, its selection kept with its anchor (the end the cursor is not
    // at): what Qt takes away there is what the person would see go.
    LinhaDeEnsaio copia(linha.text());
    if (linha.hasSelectedText()) {
        const int inicio = linha.selectionStart();
        const int tamanho = linha.selectionLength();
        if (linha.cursorPosition() == inicio)
            copia.setSelection(inicio + tamanho, -tamanho);
        else
            copia.setSelection(inicio, tamanho);
    } else {
        copia.setCursorPosition(linha.cursorPosition());
    }
    QKeyEvent copiaDaTecla(tecla.type(), tecla.key(), tecla.modifiers(), tecla.text(), tecla.isAutoRepeat(),
                           static_cast<ushort>(tecla.count()));
    copia.Tecla(copiaDaTecla);
    return {copia.text(), EscalaMantida(linha.text().toStdString(), copia.text().toStdString())};
}

} // namespace zirk
