/*
 * Reads and writes the text of a QLineEdit for the model, controlling which signals and which
 * selection a write leaves behind.
 */
#include "gui/controls/TextoDaLinha.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QString>

namespace zirk {

std::string TextoDe(const QLineEdit *linha)
{
    return linha->text().toStdString();
}

void MostrarTexto(QLineEdit *linha, const std::string &texto)
{
    QSignalBlocker bloqueio(linha);
    linha->setText(QString::fromStdString(texto));
}

void TextoAoEntrar(QLineEdit &linha, const QString &texto)
{
    if (linha.text() == texto)
        return;
    // Has to be read before setText, which drops the selection.
    const bool tudo = linha.hasSelectedText() && linha.selectedText() == linha.text();
    linha.setText(texto);
    if (tudo)
        linha.selectAll();
}

} // namespace zirk
