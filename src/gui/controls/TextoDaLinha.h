#pragma once

#include <string>

class QLineEdit;
class QString;

namespace zirk {

// A line's text as the model keeps texts.
std::string TextoDe(const QLineEdit *linha);

// Writes a line's text as the program shows a stored value, without the signals of a person's typing,
// so that no binding takes it for an edit.
void MostrarTexto(QLineEdit *linha, const std::string &texto);

// Writes a line's text as its field is entered (a number without the mask it is shown with), only where
// the text differs: a focus coming back to the field (from its context menu, a box) keeps the selection
// that a paste or a key typed next acts on, and a text selected whole stays selected whole.
void TextoAoEntrar(QLineEdit &linha, const QString &texto);

} // namespace zirk
