#include "Teclado.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <deque>

namespace zirk::teste::teclado {

namespace {

// A window system gives the activation back to the window under a modal window that closed; the
// offscreen platform does not, so the kit does it as the next key comes.
void DevolverAtivacao()
{
    if (QApplication::activeWindow() || QApplication::activePopupWidget())
        return;
    QWidget *janela = QApplication::activeModalWidget();
    for (QWidget *candidata : QApplication::topLevelWidgets())
        if (!janela && candidata->isVisible() && qobject_cast<QMainWindow *>(candidata))
            janela = candidata;
    if (!janela)
        return;
    janela->activateWindow();
    QApplication::setActiveWindow(janela);
    QApplication::processEvents();
}

} // namespace

QWidget *Foco()
{
    DevolverAtivacao();
    // An open menu takes the keys, as the window system gives them to it.
    if (QWidget *menu = QApplication::activePopupWidget())
        return menu->focusWidget() ? menu->focusWidget() : menu;
    QWidget *foco = QApplication::focusWidget();
    // A modal window takes the keys from the moment it shows, before the window system has given it
    // the focus: the windows under it get none.
    if (QWidget *modal = QApplication::activeModalWidget()) {
        if (foco && (foco == modal || modal->isAncestorOf(foco)))
            return foco;
        return modal->focusWidget() ? modal->focusWidget() : modal;
    }
    if (foco)
        return foco;
    return QApplication::activeWindow();
}

void Esperar()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void Pressionar(int tecla, Qt::KeyboardModifiers modificadores)
{
    QWidget *alvo = Foco();
    if (!alvo)
        return;
    QTest::keyClick(alvo, static_cast<Qt::Key>(tecla), modificadores);
    Esperar();
}

void Pressionar(const QKeySequence &sequencia)
{
    for (int i = 0; i < sequencia.count(); ++i) {
        const QKeyCombination combinacao = sequencia[i];
        Pressionar(combinacao.key(), combinacao.keyboardModifiers());
    }
}

void Digitar(const QString &texto)
{
    for (QChar c : texto) {
        QWidget *alvo = Foco();
        if (!alvo)
            return;
        // Letters go with the key of their upper case, as a keyboard names them; accented letters
        // come as text only, as a dead key's composition does.
        const Qt::Key codigo
            = c.unicode() < 128 ? static_cast<Qt::Key>(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, alvo, codigo, QString(c), Qt::NoModifier);
        Esperar();
    }
}

namespace {

// The keys not yet typed; each turn of the event loop takes one, so that a key that opens a modal box
// leaves the next ones to the box's own loop.
class Datilografo
{
public:
    explicit Datilografo(const QString &teclas)
        : m_fila(teclas.begin(), teclas.end())
    {
        Agendar();
    }
    bool Terminou() const { return m_terminou; }

private:
    void Agendar()
    {
        QTimer::singleShot(0, &m_contexto, [this] { Proxima(); });
    }

    void Proxima()
    {
        if (m_fila.empty() && !qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            m_terminou = true;
            return;
        }
        Agendar();
        if (m_fila.empty()) {
            Pressionar(Qt::Key_Return);
            return;
        }
        const QChar tecla = m_fila.front();
        m_fila.pop_front();
        if (tecla == '\t')
            Pressionar(Qt::Key_Tab);
        else
            Digitar(QString(tecla));
    }

    std::deque<QChar> m_fila;
    bool m_terminou = false;
    QObject m_contexto;
};

} // namespace

void DigitarAdiante(const QString &teclas)
{
    Datilografo datilografo(teclas);
    while (!datilografo.Terminou())
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    Esperar();
}

void Tab(int vezes)
{
    for (int i = 0; i < vezes; ++i)
        Pressionar(Qt::Key_Tab);
}

void ShiftTab(int vezes)
{
    for (int i = 0; i < vezes; ++i)
        Pressionar(Qt::Key_Backtab, Qt::ShiftModifier);
}

void Enter()
{
    Pressionar(Qt::Key_Return);
}

void Esc()
{
    Pressionar(Qt::Key_Escape);
}

void Espaco()
{
    Pressionar(Qt::Key_Space);
}

void Seta(Qt::Key seta, int vezes)
{
    for (int i = 0; i < vezes; ++i)
        Pressionar(seta);
}

void AbrirLista()
{
    Pressionar(Qt::Key_Down, Qt::AltModifier);
}

void Substituir(const QString &texto)
{
    Pressionar(Qt::Key_Home);
    Pressionar(Qt::Key_End, Qt::ShiftModifier);
    Pressionar(Qt::Key_Delete);
    Digitar(texto);
}

namespace {

// A control's name; one without a name goes by its nearest named ancestor (a button of a radio group
// by the group), else by its class.
std::string Nome(const QWidget *controle)
{
    for (const QWidget *w = controle; w; w = w->parentWidget())
        if (!w->objectName().isEmpty())
            return w->objectName().toStdString();
    return controle->metaObject()->className();
}

} // namespace

std::vector<std::string> OrdemDeFoco(int tabs)
{
    std::vector<std::string> ordem;
    for (int i = 0; i < tabs; ++i) {
        Tab();
        const QWidget *foco = QApplication::focusWidget();
        ordem.push_back(foco ? Nome(foco) : std::string());
    }
    return ordem;
}

} // namespace zirk::teste::teclado
