#include "gui/controls/LinhaDeDigitos.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace zirk {

LinhaDeDigitos::LinhaDeDigitos(int maximo, QWidget *pai)
    : QLineEdit(pai)
    , m_maximo(maximo)
{
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(maximo)), this));
}

void LinhaDeDigitos::keyPressEvent(QKeyEvent *evento)
{
    if (evento->matches(QKeySequence::Paste) && !isReadOnly()) {
        Colar(QApplication::clipboard()->text());
        evento->accept();
        return;
    }
    QLineEdit::keyPressEvent(evento);
}

void LinhaDeDigitos::Colar(const QString &texto)
{
    const QRegularExpression Pontuacao(QStringLiteral("[\\s./-]"));
    const QRegularExpression SoDigitos(QStringLiteral("^\\d*$"));
    QString digitos = texto;
    digitos.remove(Pontuacao);
    // What stays of the line around the paste, a selection typed over gone.
    QString resto = text();
    if (hasSelectedText())
        resto.remove(selectionStart(), selectedText().size());
    if (digitos.isEmpty() || !SoDigitos.match(digitos + resto).hasMatch()
        || digitos.size() + resto.size() > m_maximo) {
        QApplication::beep();
        return;
    }
    insert(digitos);
}

} // namespace zirk
