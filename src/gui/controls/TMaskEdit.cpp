#include "gui/controls/TMaskEdit.h"

#include "gui/controls/ColagemNaLinha.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

namespace zirk {

namespace {

// The characters of a Qt input mask that stand for a place to type in; the others are separators, or
// (before the ';') switches of case and of blanks that take no place.
constexpr const char *LugaresDeMascara = "AaNnXx90Dd#HhBb";
constexpr const char *ChavesDeMascara = "!<>";

} // namespace

TMaskEdit::TMaskEdit(const QString &mascara, QWidget *pai)
    : QLineEdit(pai)
{
    if (!mascara.isEmpty())
        setInputMask(mascara);
    ColagemNaLinha::Instalar(*this, [this](const QString &texto) { Colar(texto); });
}

// Entered by Tab or Shift+Tab the whole text is selected, as in a line without a mask (Qt would put the
// cursor on the mask's first blank, where Delete takes one digit and what is typed goes after the digits
// already there): what is typed replaces the value, from the mask's first position.
void TMaskEdit::focusInEvent(QFocusEvent *evento)
{
    QLineEdit::focusInEvent(evento);
    m_primeiraTecla = evento->reason() != Qt::MouseFocusReason;
    if (evento->reason() == Qt::TabFocusReason || evento->reason() == Qt::BacktabFocusReason)
        selectAll();
}

void TMaskEdit::keyPressEvent(QKeyEvent *evento)
{
    const bool caractere = !evento->text().isEmpty() && evento->text().at(0).isPrint()
        && !(evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (caractere)
        PosicionarPrimeiraTecla();
    QLineEdit::keyPressEvent(evento);
}

// The first character typed goes to the first blank when the cursor has none after it, or to the first
// position of a mask already full (typed over, as after Tab). A cursor inside a text being typed is
// left where it is, and a text selected (the focus given back after a box) is replaced.
void TMaskEdit::PosicionarPrimeiraTecla()
{
    if (std::exchange(m_primeiraTecla, false) && !inputMask().isEmpty() && !hasSelectedText()
        && PosicaoLivre(cursorPosition()) < 0)
        setCursorPosition(std::max(PosicaoLivre(0), 0));
}

void TMaskEdit::Colar(const QString &texto)
{
    if (inputMask().isEmpty()) {
        insert(ColagemNaLinha::EmUmaLinha(texto));
        return;
    }
    PosicionarPrimeiraTecla();
    const std::optional<QString> digitos = ColagemNaLinha::Digitos(texto);
    const int inicio = hasSelectedText() ? selectionStart() : cursorPosition();
    if (!digitos || digitos->size() > LugaresAPartirDe(inicio)) {
        QApplication::beep();
        return;
    }
    insert(*digitos);
}

int TMaskEdit::PosicaoLivre(int inicio) const
{
    const QString mascara = inputMask();
    const qsizetype separador = mascara.lastIndexOf(';');
    const QChar branco
        = separador >= 0 && separador + 1 < mascara.size() ? mascara.at(separador + 1) : QChar(' ');
    const QString mostrado = displayText();
    for (qsizetype i = inicio; i < mostrado.size(); ++i)
        if (mostrado.at(i) == branco)
            return static_cast<int>(i);
    return -1;
}

int TMaskEdit::LugaresAPartirDe(int inicio) const
{
    QString mascara = inputMask().section(';', 0, 0);
    for (const char chave : std::string_view(ChavesDeMascara))
        mascara.remove(QChar::fromLatin1(chave));
    int lugares = 0;
    for (qsizetype i = inicio; i < mascara.size(); ++i)
        if (QString::fromLatin1(LugaresDeMascara).contains(mascara.at(i)))
            ++lugares;
    return lugares;
}

} // namespace zirk
