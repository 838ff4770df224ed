#pragma once

#include <string>

class QLineEdit;

namespace zirk {

// A line's text as the model keeps texts.
std::string TextoDe(const QLineEdit *linha);

// Writes a line's text as the program shows a stored value, without the signals of a person's typing,
// so that no binding takes it for an edit.
void MostrarTexto(QLineEdit *linha, const std::string &texto);

} // namespace zirk
