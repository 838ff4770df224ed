#include "Teclado.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <deque>

namespace zirk::teste::teclado {

namespace {

bool ComGerenciadorDeJanelas()
{
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// Letters go with the key of their upper case, as a keyboard names them; accented letters come as text
// only, as a dead key's composition does.
Qt::Key CodigoDe(QChar c)
{
    return c.unicode() < 128 ? static_cast<Qt::Key>(c.toUpper().unicode()) : Qt::Key_unknown;
}

// Where a key goes now, without waiting for anything.
QWidget *FocoAgora()
{
    // An open menu takes the keys, as the window system gives them to it.
    if (QWidget *menu = QApplication::activePopupWidget())
        return menu->focusWidget() ? menu->focusWidget() : menu;
    if (QWidget *modal = QApplication::activeModalWidget()) {
        QWidget *foco = QApplication::focusWidget();
        if (foco && (foco == modal || modal->isAncestorOf(foco)))
            return foco;
        return modal->focusWidget() ? modal->focusWidget() : modal;
    }
    if (QWidget *foco = QApplication::focusWidget())
        return foco;
    return QApplication::activeWindow();
}

} // namespace

QWidget *Foco()
{
    // A key pressed while no window is active yet (a box just closed) waits for the window manager to
    // activate the one under it, as it reaches that window in a person's hands.
    if (!QApplication::activeModalWidget())
        EsperarJanelaAtiva();
    // A modal window takes the keys from the moment it shows; a window manager gives it the focus a
    // moment later, which a key waits for, as a person's key reaches it once it is on the screen.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && ComGerenciadorDeJanelas())
        QTest::qWaitFor([modal] { return TemOTeclado(*modal); }, 5000);
    return FocoAgora();
}

void Esperar()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    // A box that the key opened and that closed again leaves no window active until the window
    // manager activates the one under it; what comes next happens there.
    if (!QApplication::activeModalWidget())
        EsperarJanelaAtiva();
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
        QTest::sendKeyEvent(QTest::Click, alvo, CodigoDe(c), QString(c), Qt::NoModifier);
        Esperar();
    }
}

namespace {

// The keys not yet typed; each key goes from a timer of its own, set before the key before it is
// pressed, so that a key that opens a modal box leaves the next ones to the box's own loop. The timer
// waits a millisecond: events that a key posted (a box shown once a field takes the focus) run first,
// as they do before a person's next key.
class Datilografo
{
public:
    Datilografo(const std::vector<Toque> &toques, CaixaAoFim caixa)
        : m_fila(toques.begin(), toques.end())
        , m_caixa(caixa)
        , m_modalInicial(QApplication::activeModalWidget())
    {
        Agendar();
    }
    bool Terminou() const { return m_terminou; }

private:
    void Agendar()
    {
        QTimer::singleShot(1, &m_contexto, [this] { Proxima(); });
    }

    void Proxima()
    {
        QWidget *aberta = AbertaSemResposta();
        if (m_fila.empty() && !aberta) {
            m_terminou = true;
            return;
        }
        Agendar();
        if (m_fila.empty()) {
            auto *caixa = qobject_cast<QMessageBox *>(aberta);
            if (m_caixa == CaixaAoFim::Falha)
                ADD_FAILURE() << "Janela sem resposta: "
                              << (caixa ? caixa->text() : aberta->windowTitle()).toStdString();
            Pressionar(caixa ? Qt::Key_Return : Qt::Key_Escape);
            return;
        }
        if (Assentando() || CaixaAindaSemTeclado() || JanelaAindaSemTeclado())
            return;
        m_esperasPorCaixa = 0;
        const Toque toque = m_fila.front();
        m_fila.pop_front();
        // The key runs to its end first: a box it opens takes the next keys in its own loop, and when
        // a box it answers closes, the program goes on from the box before the next key comes, as it
        // does between a person's keys. Only the events the key posted run before the next one.
        toque();
        m_assentando = true;
        m_modalAoAssentar = QApplication::activeModalWidget();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        m_assentando = false;
    }

    // The events the last key posted are still running, unless one of them opened a box, which takes
    // the next keys.
    bool Assentando() const { return m_assentando && QApplication::activeModalWidget() == m_modalAoAssentar; }

    // A box that closed leaves no window active until the window manager activates the one under it;
    // the next key waits for that, a bounded while.
    bool JanelaAindaSemTeclado()
    {
        const bool esperando = ComGerenciadorDeJanelas() && !QApplication::activeModalWidget()
            && !QApplication::activeWindow() && !QApplication::activePopupWidget();
        return esperando && ++m_esperasPorCaixa < MaximoEsperasPorCaixa;
    }

    // A person types into a box once it is there: while the window manager has not yet given a box
    // that opened the keyboard, the next key waits (a bounded while, so that a platform that never
    // activates it still goes on).
    bool CaixaAindaSemTeclado()
    {
        QWidget *modal = QApplication::activeModalWidget();
        const bool esperando = modal && modal != m_modalInicial && !TemOTeclado(*modal);
        return esperando && ++m_esperasPorCaixa < MaximoEsperasPorCaixa;
    }

    // A message box opened by the keys, or any modal window when none is expected; a window open
    // before the first key is the one typed into.
    QWidget *AbertaSemResposta() const
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_modalInicial)
            return nullptr;
        if (m_caixa == CaixaAoFim::Falha || qobject_cast<QMessageBox *>(modal))
            return modal;
        return nullptr;
    }

    std::deque<Toque> m_fila;
    CaixaAoFim m_caixa;
    QPointer<QWidget> m_modalInicial;
    bool m_terminou = false;
    // The events a key posted are running: the next key waits for them.
    bool m_assentando = false;
    QPointer<QWidget> m_modalAoAssentar;
    static constexpr int MaximoEsperasPorCaixa = 2000;
    int m_esperasPorCaixa = 0;
    QObject m_contexto;
};

} // namespace

namespace {

// One key typed ahead, to where the focus is now; the typist waits for nothing in between.
void EnviarTecla(Qt::Key tecla, Qt::KeyboardModifiers modificadores, const QString &texto = QString())
{
    QWidget *alvo = FocoAgora();
    if (!alvo)
        return;
    if (texto.isEmpty())
        QTest::keyClick(alvo, tecla, modificadores);
    else
        QTest::sendKeyEvent(QTest::Click, alvo, tecla, texto, modificadores);
}

} // namespace

Toque Caractere(QChar caractere)
{
    if (caractere == '\t')
        return [] {
            EnviarTecla(Qt::Key_Tab, Qt::NoModifier);
        };
    return [caractere] {
        EnviarTecla(CodigoDe(caractere), Qt::NoModifier, QString(caractere));
    };
}

Toque Combinacao(const QKeySequence &sequencia)
{
    return [sequencia] {
        for (int i = 0; i < sequencia.count(); ++i)
            EnviarTecla(sequencia[i].key(), sequencia[i].keyboardModifiers());
    };
}

void DigitarAdiante(const std::vector<Toque> &toques, CaixaAoFim caixa)
{
    Datilografo datilografo(toques, caixa);
    while (!datilografo.Terminou())
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    Esperar();
}

void DigitarAdiante(const QString &teclas)
{
    std::vector<Toque> toques;
    for (QChar c : teclas)
        toques.push_back(Caractere(c));
    DigitarAdiante(toques);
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
// by the group), else by its class. In a grid the cell follows the grid's name: "sgGrade[1,2]" is
// row 1, column 2.
std::string Nome(const QWidget *controle)
{
    for (const QWidget *w = controle; w; w = w->parentWidget())
        if (const auto *grade = qobject_cast<const QTableView *>(w)) {
            const QModelIndex celula = grade->currentIndex();
            return grade->objectName().toStdString() + "[" + std::to_string(celula.row()) + ","
                + std::to_string(celula.column()) + "]";
        }
    for (const QWidget *w = controle; w; w = w->parentWidget())
        if (!w->objectName().isEmpty())
            return w->objectName().toStdString();
    return controle->metaObject()->className();
}

std::vector<std::string> Visitados(int vezes, void (*tecla)(int))
{
    std::vector<std::string> ordem;
    for (int i = 0; i < vezes; ++i) {
        tecla(1);
        // A box that the key opened and that closed gives the focus back once the window is active.
        EsperarJanelaAtiva();
        const QWidget *foco = QApplication::focusWidget();
        ordem.push_back(foco ? Nome(foco) : std::string());
    }
    return ordem;
}

} // namespace

std::vector<std::string> OrdemDeFoco(int tabs)
{
    return Visitados(tabs, Tab);
}

std::vector<std::string> OrdemDeFocoAnterior(int tabs)
{
    return Visitados(tabs, ShiftTab);
}

} // namespace zirk::teste::teclado
