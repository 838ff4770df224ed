/*
 * Holds a line to digits on two paths: the validator judges what is typed, and Colar judges a
 * pasted text whole before any of it goes in.
 */
#include "gui/controls/LinhaDeDigitos.h"

#include "gui/controls/ColagemNaLinha.h"

#include <QApplication>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace zirk {

LinhaDeDigitos::LinhaDeDigitos(int maximo, QWidget *pai)
    : QLineEdit(pai)
    , m_maximo(maximo)
{
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(maximo)), this));
    ColagemNaLinha::Instalar(*this, [this](const QString &texto) { Colar(texto); });
}

void LinhaDeDigitos::Colar(const QString &texto)
{
    const std::optional<QString> digitos = ColagemNaLinha::Digitos(texto);
    // What stays of the line around the paste, a selection typed over gone.
    QString resto = text();
    if (hasSelectedText())
        resto.remove(selectionStart(), selectedText().size());
    // With a maximum of 14, a line of 10 digits with 4 selected keeps 6: a paste of 8 fits, one of
    // 9 is refused. Punctuation left outside the selection refuses it too.
    const bool soDigitos = QRegularExpression(QStringLiteral("^\\d*$")).match(resto).hasMatch();
    if (!digitos || !soDigitos || digitos->size() + resto.size() > m_maximo) {
        QApplication::beep();
        return;
    }
    insert(*digitos);
}

} // namespace zirk
