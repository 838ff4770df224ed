/*
 * Takes over the ways text is pasted into a line edit (paste key, context menu, middle button,
 * drop) and passes the text to one rule, which decides what goes into the line. Instalar attaches
 * the filter, and ComoTexto, ComoNumero and ComoCodigo attach it with ready-made rules.
 * eventFilter recognises the event, fetches the text from the clipboard, the selection or the
 * drop, calls the rule and stops the event, so that Qt does not paste as well.
 */
#include "gui/controls/ColagemNaLinha.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>

#include <utility>

namespace zirk {

namespace {

QString TextoDaAreaDeTransferencia(QClipboard::Mode modo = QClipboard::Clipboard)
{
    return QApplication::clipboard()->text(modo);
}

// Qt names no item of a line's standard menu: its paste is the one of Qt's own text for it ("C&olar"),
// the shortcut after a tab.
QAction *ItemColar(const QMenu &menu)
{
    const QString colar = QLineEdit::tr("&Paste");
    for (QAction *acao : menu.actions())
        if (acao->text().section('\t', 0, 0) == colar)
            return acao;
    return nullptr;
}

} // namespace

ColagemNaLinha::ColagemNaLinha(QLineEdit &linha, Regra regra)
    : QObject(&linha)
    , m_objeto(&linha)
    , m_linha(linha)
    , m_regra(std::move(regra))
{
    linha.installEventFilter(this);
}

void ColagemNaLinha::Instalar(QLineEdit &linha, Regra regra)
{
    // Not kept anywhere: the filter is a child of the line and is deleted with it, which also
    // bounds the life of the reference the rules below capture.
    new ColagemNaLinha(linha, std::move(regra));
}

void ColagemNaLinha::ComoTexto(QLineEdit &linha)
{
    Instalar(linha, [&linha](const QString &colado) { linha.insert(EmUmaLinha(colado)); });
}

void ColagemNaLinha::ComoNumero(QLineEdit &linha)
{
    Instalar(linha, [&linha](const QString &colado) {
        const QString aparado = colado.trimmed();
        // The selected text does not count, as insert replaces it. With "12345" in the line, "34"
        // selected and a limit of 6, three characters remain; pasting "6789" would make 7, so it
        // is refused with a beep. Left to insert, the number would be cut short and become another
        // value.
        const qsizetype restante = linha.text().size() - linha.selectedText().size();
        if (aparado.contains(QRegularExpression(QStringLiteral("[\\r\\n\\t]")))
            || restante + aparado.size() > linha.maxLength()) {
            QApplication::beep();
            return;
        }
        linha.insert(aparado);
    });
}

void ColagemNaLinha::ComoCodigo(QLineEdit &linha)
{
    Instalar(linha, [&linha](const QString &colado) { linha.insert(colado.trimmed()); });
}

QString ColagemNaLinha::EmUmaLinha(QString texto)
{
    static const QRegularExpression pontas(QStringLiteral("^[\\r\\n\\t]+|[\\r\\n\\t]+$"));
    static const QRegularExpression quebras(QStringLiteral("[\\r\\n\\t]+"));
    // The ends go first, or their breaks would turn into spaces: "\nA\r\n\tB\n" becomes "A\r\n\tB"
    // and then "A B", a run of breaks giving one space.
    return texto.remove(pontas).replace(quebras, QStringLiteral(" "));
}

std::optional<QString> ColagemNaLinha::Digitos(QString texto)
{
    // Those around the number are left out (a cell copied from a spreadsheet ends in a line break); one
    // between its characters parts two values.
    texto = texto.trimmed();
    if (texto.contains(QRegularExpression(QStringLiteral("[\\r\\n\\t]"))))
        return std::nullopt;
    // Spaces and the punctuation of formatted numbers go: "12.345/6-7" gives "1234567". The test
    // for inner breaks has to come before, since \s would remove them too and join two values into
    // one.
    texto.remove(QRegularExpression(QStringLiteral("[\\s./-]")));
    if (texto.isEmpty() || !QRegularExpression(QStringLiteral("^\\d+$")).match(texto).hasMatch())
        return std::nullopt;
    return texto;
}

bool ColagemNaLinha::DeColagem(const QEvent &evento)
{
    switch (evento.type()) {
    case QEvent::KeyPress:
    case QEvent::ContextMenu:
    case QEvent::MouseButtonRelease:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

bool ColagemNaLinha::eventFilter(QObject *objeto, QEvent *evento)
{
    // A read-only line keeps Qt's own handling, its context menu included.
    if (objeto != m_objeto || !DeColagem(*evento) || m_linha.isReadOnly())
        return QObject::eventFilter(objeto, evento);
    switch (evento->type()) {
    case QEvent::KeyPress:
        // Other keys leave the switch and reach the line as usual.
        if (!static_cast<QKeyEvent *>(evento)->matches(QKeySequence::Paste))
            break;
        m_regra(TextoDaAreaDeTransferencia());
        return true;
    case QEvent::ContextMenu:
        MenuDeContexto(*static_cast<QContextMenuEvent *>(evento));
        return true;
    case QEvent::MouseButtonRelease:
        // The line has put the cursor where the button was pressed.
        if (static_cast<QMouseEvent *>(evento)->button() != Qt::MiddleButton
            || !QApplication::clipboard()->supportsSelection())
            break;
        m_regra(TextoDaAreaDeTransferencia(QClipboard::Selection));
        return true;
    case QEvent::Drop: {
        auto &solto = *static_cast<QDropEvent *>(evento);
        if (!solto.mimeData()->hasText())
            break;
        // The rules insert at the cursor and over a selection, so the selection is cleared and the
        // cursor moved to the drop point before the rule runs.
        m_linha.deselect();
        m_linha.setCursorPosition(m_linha.cursorPositionAt(solto.position().toPoint()));
        // Copied, never moved: a refused text stays where it was dragged from.
        solto.setDropAction(Qt::CopyAction);
        solto.accept();
        m_linha.setFocus(Qt::OtherFocusReason);
        m_regra(solto.mimeData()->text());
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(objeto, evento);
}

// The line's own menu, its "Colar" held to the rule.
void ColagemNaLinha::MenuDeContexto(const QContextMenuEvent &evento)
{
    QMenu *menu = m_linha.createStandardContextMenu();
    if (!menu)
        return;
    if (QAction *colar = ItemColar(*menu)) {
        // Qt's own paste is disconnected first; otherwise the item would also insert the raw text,
        // past the rule.
        disconnect(colar, &QAction::triggered, nullptr, nullptr);
        connect(colar, &QAction::triggered, this, [this] { m_regra(TextoDaAreaDeTransferencia()); });
    }
    // The menu belongs to the caller, and popup returns at once, so it must delete itself when it
    // closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(evento.globalPos());
}

} // namespace zirk
