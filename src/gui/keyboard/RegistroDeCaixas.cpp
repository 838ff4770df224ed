#include "gui/keyboard/RegistroDeCaixas.h"

#include "gui/keyboard/LetrasDeAlt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QTextDocumentFragment>

#include <xcb/xcb.h>

namespace zirk {

Q_LOGGING_CATEGORY(CategoriaCaixas, "zirk.caixas", QtWarningMsg)

namespace {

QString Citado(QString texto)
{
    texto.replace('\\', "\\\\").replace('"', "\\\"").replace('\n', "\\n");
    return '"' + texto + '"';
}

QString TextoSimples(const QString &texto)
{
    return Qt::mightBeRichText(texto) ? QTextDocumentFragment::fromHtml(texto).toPlainText() : texto;
}

// What a box says: the labels that show, in their order (a message box's text is one).
QString TextoDe(const QWidget &caixa)
{
    QStringList textos;
    for (const QLabel *rotulo : caixa.findChildren<QLabel *>())
        if (rotulo->isVisibleTo(&caixa) && !rotulo->text().isEmpty())
            textos << TextoSimples(rotulo->text());
    return textos.join('\n');
}

// The button that answered a message box, as its caption reads; a dialog's answer is its result. A
// window has none; nor has a box deleted while shown, which the widget's own destructor hides once it
// is no dialog any more.
QString RespostaDe(const QObject &caixa)
{
    if (const auto *mensagem = qobject_cast<const QMessageBox *>(&caixa);
        mensagem && mensagem->clickedButton())
        return mensagem->clickedButton()->text().remove('&');
    const auto *dialogo = qobject_cast<const QDialog *>(&caixa);
    if (!dialogo)
        return {};
    switch (dialogo->result()) {
    case QDialog::Accepted:
        return QStringLiteral("aceita");
    case QDialog::Rejected:
        return QStringLiteral("recusada");
    default:
        return QStringLiteral("resultado %1").arg(dialogo->result());
    }
}

// The windows a person answers or types into over the main window: message boxes, dialogs and the
// program's other windows, not the menus, lists and tips that pop up.
bool EhCaixa(const QWidget &janela)
{
    if (!janela.isWindow() || qobject_cast<const QMainWindow *>(&janela))
        return false;
    const Qt::WindowType tipo = janela.windowType();
    return tipo == Qt::Window || tipo == Qt::Dialog || tipo == Qt::Sheet || tipo == Qt::Drawer
        || tipo == Qt::Tool;
}

} // namespace

RegistroDeCaixas::RegistroDeCaixas()
{
    qApp->installEventFilter(this);
    qApp->installNativeEventFilter(this);
}

RegistroDeCaixas::~RegistroDeCaixas()
{
    qApp->removeNativeEventFilter(this);
    qApp->removeEventFilter(this);
}

bool RegistroDeCaixas::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::Show) {
        if (auto *caixa = qobject_cast<QWidget *>(objeto); caixa && EhCaixa(*caixa))
            Mostrada(*caixa);
    } else if (evento->type() == QEvent::Hide) {
        Fechada(*objeto);
    }
    return false;
}

void RegistroDeCaixas::Mostrada(const QWidget &caixa)
{
    const int numero = ++m_mostradas;
    m_abertas.insert(&caixa, numero);
    qCInfo(CategoriaCaixas).noquote()
        << "mostrada" << numero << Citado(caixa.windowTitle()) << Citado(TextoDe(caixa));
    for (const QString &repetida : LetrasDeAlt::Repetidas(caixa))
        qCInfo(CategoriaCaixas).noquote() << "letra" << numero << Citado(repetida);
}

void RegistroDeCaixas::Fechada(const QObject &objeto)
{
    const auto aberta = m_abertas.constFind(&objeto);
    if (aberta == m_abertas.constEnd())
        return;
    qCInfo(CategoriaCaixas).noquote() << "fechada" << aberta.value() << Citado(RespostaDe(objeto));
    m_abertas.erase(aberta);
}

bool RegistroDeCaixas::nativeEventFilter(const QByteArray &tipo, void *mensagem, qintptr *)
{
    if (tipo != "xcb_generic_event_t")
        return false;
    if ((static_cast<xcb_generic_event_t *>(mensagem)->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    const auto &tecla = *static_cast<xcb_key_press_event_t *>(mensagem);
    const QWidget *janela = QWidget::find(tecla.event);
    // A list, a menu or a completion that pops up holds the keyboard while it is open: a key it gets
    // belongs to the window it popped up over, which stays the active one.
    if (janela && janela->windowType() == Qt::Popup)
        janela = QApplication::activeWindow();
    // The time the key was typed stays with it while it waits in the program and is sent again.
    const auto aberta = janela ? m_abertas.constFind(janela) : m_abertas.constEnd();
    const int numero = aberta != m_abertas.constEnd() ? aberta.value() : 0;
    qCInfo(CategoriaCaixas).noquote() << "tecla" << numero << tecla.detail << tecla.state << tecla.time;
    return false;
}

} // namespace zirk
