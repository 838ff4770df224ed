#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>

#include <algorithm>

namespace zirk::teste {

// Whether the field shows nothing typed: an empty line or memo, a masked line of only its separators. A
// control that holds no text counts as empty.
inline bool CampoVazio(const QWidget *campo)
{
    if (const auto *linha = qobject_cast<const QLineEdit *>(campo)) {
        const QString texto = linha->text();
        if (linha->inputMask().isEmpty())
            return texto.isEmpty();
        return std::none_of(texto.begin(), texto.end(), [](QChar c) { return c.isLetterOrNumber(); });
    }
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(campo))
        return memo->toPlainText().isEmpty();
    return true;
}

// The presses of Backspace that empty the field from its end: one for each character it shows, a mask's
// blanks and separators included, which is more than a mask needs (Backspace passes over its
// separators).
inline int TeclasParaEsvaziar(const QWidget *campo)
{
    if (const auto *linha = qobject_cast<const QLineEdit *>(campo))
        return static_cast<int>(linha->displayText().size());
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(campo))
        return static_cast<int>(memo->toPlainText().size());
    return 0;
}

} // namespace zirk::teste
