#include "Teclado.h"

#include "TextoDoCampo.h"
#include "common/x11/FocoX.h"
#include "common/x11/TeclasX.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <array>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>

namespace zirk::teste::teclado {

namespace {

// How long the program may take to take a key, and the window manager to give a window the keyboard,
// on a loaded machine: far above what either takes.
constexpr int LimiteMs = 10000;
// A person's pace: a fast typist's keys come this far apart.
constexpr int EntreTeclasMs = static_cast<int>(TeclasX::RitmoDePessoa.count());

// Runs the event loop until the condition holds; false when the limit passed first.
bool EsperarQue(const std::function<bool()> &condicao, int limiteMs = LimiteMs)
{
    const QDeadlineTimer prazo(limiteMs);
    // Wakes the loop now and then to look at the clock, when nothing else happens.
    QTimer despertador;
    despertador.start(20);
    while (!condicao()) {
        if (prazo.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

std::string Descrever(const QWidget &janela)
{
    if (const auto *caixa = qobject_cast<const QMessageBox *>(&janela))
        return caixa->text().toStdString();
    return (janela.windowTitle().isEmpty() ? QString(janela.metaObject()->className()) : janela.windowTitle())
        .toStdString();
}

// A key as the X server presses it: "Ctrl+Shift+Tab", "Alt+Down", "F5", "a".
std::string NomeX(int tecla, Qt::KeyboardModifiers modificadores)
{
    if (tecla == Qt::Key_Backtab) {
        tecla = Qt::Key_Tab;
        modificadores |= Qt::ShiftModifier;
    }
    static const std::map<int, std::string> nomes = {
        {Qt::Key_Tab, "Tab"},
        {Qt::Key_Return, "Return"},
        {Qt::Key_Enter, "KP_Enter"},
        {Qt::Key_Escape, "Escape"},
        {Qt::Key_Space, "space"},
        {Qt::Key_Delete, "Delete"},
        {Qt::Key_Backspace, "BackSpace"},
        {Qt::Key_Home, "Home"},
        {Qt::Key_End, "End"},
        {Qt::Key_PageUp, "Prior"},
        {Qt::Key_PageDown, "Next"},
        {Qt::Key_Insert, "Insert"},
        {Qt::Key_Left, "Left"},
        {Qt::Key_Right, "Right"},
        {Qt::Key_Up, "Up"},
        {Qt::Key_Down, "Down"},
        {Qt::Key_Menu, "Menu"},
        {Qt::Key_Shift, "Shift_L"},
    };
    std::string nome;
    if (const auto conhecido = nomes.find(tecla); conhecido != nomes.end())
        nome = conhecido->second;
    else if (tecla >= Qt::Key_F1 && tecla <= Qt::Key_F35)
        nome = "F" + std::to_string(tecla - Qt::Key_F1 + 1);
    else if (tecla >= Qt::Key_A && tecla <= Qt::Key_Z)
        // A letter's key: its case comes from Shift, as on a keyboard.
        nome = QString(QChar(tecla)).toLower().toStdString();
    else if (tecla > 0x20 && tecla <= 0xff)
        nome = QString(QChar(tecla)).toStdString();
    else
        ADD_FAILURE() << "the keyboard kit does not know the key " << tecla;
    std::string prefixo;
    if (modificadores & Qt::ControlModifier)
        prefixo += "Ctrl+";
    if (modificadores & Qt::AltModifier)
        prefixo += "Alt+";
    if (modificadores & Qt::ShiftModifier)
        prefixo += "Shift+";
    return prefixo + nome;
}

// Tells when the program has taken the keys pressed so far: the X server hands it an exposure of a
// window that nobody shows, behind the keys, and Qt delivers it behind them. A few windows take the
// marks in turn, so that two marks that reach the program together are never merged into one.
class Marcador
{
public:
    Marcador()
    {
        for (auto &janela : m_janelas) {
            janela = std::make_unique<Janela>(*this);
            janela->create();
        }
    }

    // The window the next mark goes to, and the number it will be known by.
    unsigned long Proxima() const { return m_janelas[m_enviadas % m_janelas.size()]->winId(); }
    int Enviada() { return ++m_enviadas; }
    bool Recebida(int marca) const
    {
        const auto &janela = *m_janelas[(marca - 1) % m_janelas.size()];
        return janela.recebidas > (marca - 1) / static_cast<int>(m_janelas.size());
    }

    // Each mark that arrives calls whoever waits for marks.
    void Observar(QTimer *relogio) { m_observadores.push_back(relogio); }
    void Deixar(QTimer *relogio) { std::erase(m_observadores, relogio); }

private:
    struct Janela : QWindow
    {
        explicit Janela(Marcador &marcador)
            : dono(marcador)
        {
        }
        bool event(QEvent *evento) override
        {
            if (evento->type() != QEvent::Expose)
                return QWindow::event(evento);
            ++recebidas;
            for (QTimer *relogio : dono.m_observadores)
                relogio->start(0);
            return true;
        }
        Marcador &dono;
        int recebidas = 0;
    };

    std::array<std::unique_ptr<Janela>, 8> m_janelas;
    int m_enviadas = 0;
    std::vector<QTimer *> m_observadores;
};

// Counts the presses of each key that reach the program from the X server, whatever window they go to.
class ChegadaDasTeclas : public QAbstractNativeEventFilter
{
public:
    bool nativeEventFilter(const QByteArray &tipo, void *mensagem, qintptr *) override
    {
        if (tipo != "xcb_generic_event_t")
            return false;
        const auto *evento = static_cast<const xcb_generic_event_t *>(mensagem);
        if ((evento->response_type & 0x7f) == XCB_KEY_PRESS)
            ++m_pressoes[static_cast<const xcb_key_press_event_t *>(mensagem)->detail];
        return false;
    }
    int Pressoes(unsigned codigo) const
    {
        const auto contagem = m_pressoes.find(codigo);
        return contagem == m_pressoes.end() ? 0 : contagem->second;
    }

private:
    std::map<unsigned, int> m_pressoes;
};

// Counts the presses of each key that the program hands to a control, a window or a menu (first as a
// shortcut's override, then as a key press): a key that reached the program may wait there, and reach
// them later, for the window it was typed for to have the keyboard. Counts as well the clicks that the
// window system hands a window of the program, each as the mouse's button is released (Qt hands the
// window the event before the control under the pointer).
class EntregaDasTeclas : public QObject
{
public:
    EntregaDasTeclas() { qApp->installEventFilter(this); }
    ~EntregaDasTeclas() override { qApp->removeEventFilter(this); }
    EntregaDasTeclas(const EntregaDasTeclas &) = delete;
    EntregaDasTeclas &operator=(const EntregaDasTeclas &) = delete;

    int Entregas(unsigned codigo) const
    {
        const auto contagem = m_entregas.find(codigo);
        return contagem == m_entregas.end() ? 0 : contagem->second;
    }

    int Cliques() const { return m_cliques; }
    // The window the last click went to.
    const QWindow *JanelaDoClique() const { return m_janelaDoClique; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress || evento->type() == QEvent::ShortcutOverride)
            ++m_entregas[static_cast<QKeyEvent *>(evento)->nativeScanCode()];
        if (evento->type() == QEvent::MouseButtonRelease && objeto->isWindowType()) {
            ++m_cliques;
            m_janelaDoClique = static_cast<QWindow *>(objeto);
        }
        return false;
    }

private:
    std::map<unsigned, int> m_entregas;
    int m_cliques = 0;
    QPointer<QWindow> m_janelaDoClique;
};

// The windows the program shows that take keys (not menus, lists that drop down or tips): a window
// shown since the last key is typed into once it has the keyboard.
class JanelasNovas : public QObject
{
public:
    JanelasNovas() { qApp->installEventFilter(this); }

    // The window a person waits for before typing on: the box just opened, else the last window shown
    // that no box covers; none when nothing was shown since the last key.
    QWidget *Aguardada()
    {
        QWidget *modal = QApplication::activeModalWidget();
        QWidget *aguardada = nullptr;
        for (const QPointer<QWidget> &janela : m_novas)
            if (janela && janela->isVisible() && (!modal || janela == modal))
                aguardada = janela;
        if (!aguardada)
            m_novas.clear();
        return aguardada;
    }
    void Atendida() { m_novas.clear(); }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::Show || !objeto->isWidgetType())
            return false;
        auto *janela = static_cast<QWidget *>(objeto);
        const Qt::WindowType tipo = janela->windowType();
        if (janela->isWindow() && tipo != Qt::Popup && tipo != Qt::ToolTip && tipo != Qt::SplashScreen
            && !janela->testAttribute(Qt::WA_ShowWithoutActivating))
            m_novas.emplace_back(janela);
        return false;
    }

private:
    std::vector<QPointer<QWidget>> m_novas;
};

// The keyboard of the process: its own connection to the display, where the keys are pressed and the
// marks sent behind them. Made at the first key and kept until the process ends, as the display is.
class Teclado
{
public:
    // The keyboard, or none where keys cannot be pressed as a person's (the test then fails).
    static Teclado *Do()
    {
        static Teclado *teclado = Criar();
        if (!teclado)
            ADD_FAILURE() << "keys go through the X server: the test runs on Qt's X11 platform (xcb), on "
                             "a display with a window manager";
        return teclado;
    }

    // How long the next key waits for a person's pace.
    int AntesDaProxima() const
    {
        return m_ultimaTecla.isValid() ? std::max<int>(0, EntreTeclasMs - m_ultimaTecla.elapsed()) : 0;
    }

    // A key pressed, as its typist waits for it: its mark, and the counts its arrival is told by. Each
    // typist keeps its own: a box's answer typed from within a key's handling (a typist of its own)
    // presses keys before the key that opened the box is judged.
    struct Enviada
    {
        int marca = 0;
        unsigned codigo = 0;
        int pressoesAntes = 0;
        int entregasAntes = 0;
    };

    // Presses the key.
    Enviada Pressionar(const std::string &tecla)
    {
        m_ultimaTecla.start();
        m_teclas.Pressionar(tecla);
        Enviada enviada;
        enviada.codigo = m_teclas.CodigoDaTecla(tecla);
        enviada.pressoesAntes = m_chegada.Pressoes(enviada.codigo);
        enviada.entregasAntes = m_entrega.Entregas(enviada.codigo);
        m_teclas.Marcar(m_marcador.Proxima());
        enviada.marca = m_marcador.Enviada();
        return enviada;
    }
    // The mark behind the key came, and the program has handed the key on, unless it never reached the
    // program.
    bool Tomada(const Enviada &tecla) const
    {
        return m_marcador.Recebida(tecla.marca)
            && (!Chegou(tecla) || m_entrega.Entregas(tecla.codigo) > tecla.entregasAntes);
    }
    // The mark behind the key came: the key has reached the program, or gone nowhere.
    bool Recebida(const Enviada &tecla) const { return m_marcador.Recebida(tecla.marca); }
    // Whether the key reached a window of the program.
    bool Chegou(const Enviada &tecla) const { return m_chegada.Pressoes(tecla.codigo) > tecla.pressoesAntes; }
    // The window that holds the display's keyboard focus now, as a failure tells it.
    std::string FocoDoTeclado() const { return DescreverFocoDoTeclado(m_teclas.Conexao()); }
    // Clicks at that point of the screen; the number of clicks that will have reached the program once
    // this one has.
    int Clicar(QPoint naTela)
    {
        const int esperados = m_entrega.Cliques() + 1;
        m_teclas.Clicar(naTela.x(), naTela.y());
        return esperados;
    }
    const EntregaDasTeclas &Entregas() const { return m_entrega; }
    static JanelasNovas &Novas()
    {
        static JanelasNovas *novas = new JanelasNovas;
        return *novas;
    }
    Marcador &Marcas() { return m_marcador; }

private:
    Teclado() { QCoreApplication::instance()->installNativeEventFilter(&m_chegada); }

    static Teclado *Criar()
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            return nullptr;
        auto *teclado = new Teclado;
        if (!teclado->m_teclas.ComGerenciadorDeJanelas()) {
            delete teclado;
            return nullptr;
        }
        return teclado;
    }

    TeclasX m_teclas;
    Marcador m_marcador;
    ChegadaDasTeclas m_chegada;
    EntregaDasTeclas m_entrega;
    QElapsedTimer m_ultimaTecla;
};

// A wait for the screen that has its limit, as a person waits for a window to come: it starts at its
// first look and is over once the limit has passed.
class Espera
{
public:
    // True while the wait goes on; false once the limit has passed, which ends it.
    bool Continua()
    {
        if (!m_prazo) {
            m_prazo.emplace(LimiteMs);
            return true;
        }
        if (!m_prazo->hasExpired())
            return true;
        m_prazo.reset();
        return false;
    }
    void Terminar() { m_prazo.reset(); }

private:
    std::optional<QDeadlineTimer> m_prazo;
};

// Types keys in turn from the event loop, whichever loop runs (a box's own included): each key once
// the program has taken the one before and the window the keys opened has the keyboard, so that a box
// a key opens takes the keys behind it.
class Datilografo
{
public:
    enum class Fim {
        // Keys pressed one by one: a box a key opens is answered by the test's answers.
        Nada,
        Enter,
        Falha,
    };

    Datilografo(const std::vector<Toque> &toques, Fim fim)
        : m_fim(fim)
        , m_modalInicial(QApplication::activeModalWidget())
    {
        for (const Toque &toque : toques)
            for (std::size_t i = 0; i < toque.teclas.size(); ++i)
                m_fila.push_back({toque.teclas[i], toque.respondeCaixa && i == 0, toque.retida});
        m_teclado = Teclado::Do();
        if (!m_teclado) {
            m_terminou = true;
            return;
        }
        m_relogio.setSingleShot(true);
        QObject::connect(&m_relogio, &QTimer::timeout, [this] { Passo(); });
        m_teclado->Marcas().Observar(&m_relogio);
        Agendar(0);
    }
    ~Datilografo()
    {
        if (m_teclado)
            m_teclado->Marcas().Deixar(&m_relogio);
    }
    Datilografo(const Datilografo &) = delete;
    Datilografo &operator=(const Datilografo &) = delete;

    bool Terminou() const { return m_terminou; }

private:
    // One step is ever pending: a mark that arrives brings it forward.
    void Agendar(int ms) { m_relogio.start(ms); }

    void Passo()
    {
        if (m_terminou)
            return;
        if (m_enviada.marca && !Tomada())
            return;
        if (m_fila.empty() && !CaixaAoFim()) {
            m_terminou = true;
            return;
        }
        if (!JanelaComTeclado() || !CaixaParaAResposta()) {
            Agendar(2);
            return;
        }
        if (const int ritmo = m_teclado->AntesDaProxima(); ritmo > 0) {
            Agendar(ritmo);
            return;
        }
        EnviarProxima();
    }

    // A key that answers a box waits for a box that the keys opened; one that never comes fails the
    // test, and the key goes where the keyboard is.
    bool CaixaParaAResposta()
    {
        if (!m_fila.front().respondeCaixa)
            return true;
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal != m_modalInicial) {
            m_esperaDaCaixa.Terminar();
            return true;
        }
        if (m_esperaDaCaixa.Continua())
            return false;
        ADD_FAILURE() << "no box came for the answer " << m_fila.front().tecla;
        m_fila.front().respondeCaixa = false;
        return true;
    }

    // Whether the key last pressed has been taken; a key that went to no window of the program, or
    // that the program never took, fails the test.
    bool Tomada()
    {
        if (!(m_retida ? m_teclado->Recebida(m_enviada) : m_teclado->Tomada(m_enviada))) {
            if (!m_prazo.hasExpired()) {
                Agendar(50);
                return false;
            }
            ADD_FAILURE() << "the program did not take the key " << m_ultima << " in " << LimiteMs << " ms";
        } else if (!m_teclado->Chegou(m_enviada)) {
            ADD_FAILURE()
                << "the key " << m_ultima
                << " reached no window of the program: none had the keyboard (the display's keyboard "
                   "focus is on "
                << m_teclado->FocoDoTeclado() << ")";
        }
        m_enviada = {};
        return true;
    }

    // A window or box opened since the last key is typed into once the window manager has given it
    // the keyboard; one that never gets it fails the test.
    bool JanelaComTeclado()
    {
        QWidget *aguardada = m_teclado->Novas().Aguardada();
        if (!aguardada || TemOTeclado(*aguardada)) {
            m_esperaDaJanela.Terminar();
            m_teclado->Novas().Atendida();
            return true;
        }
        if (m_esperaDaJanela.Continua())
            return false;
        ADD_FAILURE() << "the window \"" << Descrever(*aguardada) << "\" never got the keyboard";
        m_teclado->Novas().Atendida();
        return true;
    }

    // A box that the keys opened and left open: read and answered by Enter as the typist was told, a
    // failure when none was expected. True when a key was queued for it.
    bool CaixaAoFim()
    {
        if (m_fim == Fim::Nada)
            return false;
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || modal == m_modalInicial)
            return false;
        auto *caixa = qobject_cast<QMessageBox *>(modal);
        if (m_fim == Fim::Enter && !caixa)
            return false;
        if (m_fim == Fim::Falha)
            ADD_FAILURE() << "A box nobody expected is open: " << Descrever(*modal);
        m_fila.push_back({caixa ? "Return" : "Escape", false, false});
        return true;
    }

    void EnviarProxima()
    {
        m_ultima = m_fila.front().tecla;
        m_retida = m_fila.front().retida;
        m_fila.pop_front();
        m_prazo = QDeadlineTimer(LimiteMs);
        m_enviada = m_teclado->Pressionar(m_ultima);
        // A mark never seen still ends the wait, at the limit.
        Agendar(50);
    }

    struct Pendente
    {
        std::string tecla;
        bool respondeCaixa;
        bool retida;
    };
    std::deque<Pendente> m_fila;
    Fim m_fim;
    QPointer<QWidget> m_modalInicial;
    Teclado *m_teclado = nullptr;
    bool m_terminou = false;
    Teclado::Enviada m_enviada;
    std::string m_ultima;
    bool m_retida = false;
    QDeadlineTimer m_prazo;
    Espera m_esperaDaJanela;
    Espera m_esperaDaCaixa;
    QTimer m_relogio;
};

// Types the keys and runs the event loop until the program has taken the last one.
void Datilografar(const std::vector<Toque> &toques, Datilografo::Fim fim)
{
    const Datilografo datilografo(toques, fim);
    EsperarQue([&datilografo] { return datilografo.Terminou(); }, std::numeric_limits<int>::max());
    Esperar();
}

std::string NomeDoCaractere(QChar caractere)
{
    if (caractere == '\t')
        return "Tab";
    if (caractere == '\n')
        return "Return";
    return QString(caractere).toStdString();
}

} // namespace

void AcompanharJanelas()
{
    Teclado::Novas();
}

QWidget *Foco()
{
    const auto agora = []() -> QWidget * {
        if (QWidget *menu = QApplication::activePopupWidget())
            return menu->focusWidget() ? menu->focusWidget() : menu;
        for (QWidget *janela : QApplication::topLevelWidgets())
            if (janela->isVisible() && TemOTeclado(*janela))
                return janela->focusWidget() ? janela->focusWidget() : janela;
        return nullptr;
    };
    QWidget *foco = nullptr;
    EsperarQue([&] { return (foco = agora()) != nullptr; });
    return foco;
}

void Esperar()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void Clicar(QWidget *controle, QPoint ponto)
{
    Teclado *teclado = Teclado::Do();
    if (!teclado)
        return;
    // A person clicks on what the screen shows: a window the program has just shown is waited for until
    // the display shows it, or the click lands on what stood there before.
    const QWindow *janela = controle->window()->windowHandle();
    if (!EsperarQue([&] { return janela && janela->isExposed(); })) {
        ADD_FAILURE() << "the window of " << controle->objectName().toStdString() << " never showed";
        return;
    }
    const int esperados = teclado->Clicar(controle->mapToGlobal(ponto));
    // The window manager may hold the click a moment, as it gives the window the keyboard first.
    if (!EsperarQue([&] { return teclado->Entregas().Cliques() >= esperados; })) {
        ADD_FAILURE() << "the click on " << controle->objectName().toStdString()
                      << " reached no window of the program";
        return;
    }
    if (teclado->Entregas().JanelaDoClique() != controle->window()->windowHandle())
        ADD_FAILURE() << "the click on " << controle->objectName().toStdString()
                      << " went to another window, shown over it";
    Esperar();
}

void Pressionar(int tecla, Qt::KeyboardModifiers modificadores)
{
    Datilografar({Toque {{NomeX(tecla, modificadores)}}}, Datilografo::Fim::Nada);
}

void Pressionar(const QKeySequence &sequencia)
{
    for (int i = 0; i < sequencia.count(); ++i)
        Pressionar(sequencia[i].key(), sequencia[i].keyboardModifiers());
}

// The person watches the box while reading it: the program's events go on meanwhile.
void PressionarDepoisDeLer(int tecla)
{
    QTest::qWait(static_cast<int>(TeclasX::LeituraDePessoa.count()));
    Pressionar(tecla);
}

void Digitar(const QString &texto)
{
    for (QChar caractere : texto)
        Datilografar({Caractere(caractere)}, Datilografo::Fim::Nada);
}

Toque Caractere(QChar caractere)
{
    return {{NomeDoCaractere(caractere)}};
}

Toque Combinacao(const QKeySequence &sequencia)
{
    Toque toque;
    for (int i = 0; i < sequencia.count(); ++i)
        toque.teclas.push_back(NomeX(sequencia[i].key(), sequencia[i].keyboardModifiers()));
    return toque;
}

Toque Resposta(const QKeySequence &sequencia)
{
    Toque toque = Combinacao(sequencia);
    toque.respondeCaixa = true;
    return toque;
}

Toque Retida(const QKeySequence &sequencia)
{
    Toque toque = Combinacao(sequencia);
    toque.retida = true;
    return toque;
}

void DigitarAdiante(const std::vector<Toque> &toques, CaixaAoFim caixa)
{
    Datilografar(toques, caixa == CaixaAoFim::Falha ? Datilografo::Fim::Falha : Datilografo::Fim::Enter);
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
    QWidget *campo = Foco();
    const Qt::KeyboardModifiers linhas
        = qobject_cast<QPlainTextEdit *>(campo) ? Qt::ControlModifier : Qt::NoModifier;
    Pressionar(Qt::Key_End, linhas);
    for (int vezes = TeclasParaEsvaziar(campo); vezes > 0 && !CampoVazio(Foco()); --vezes)
        Pressionar(Qt::Key_Backspace);
    EXPECT_TRUE(CampoVazio(Foco())) << "Backspace did not empty the field";
    Pressionar(Qt::Key_Home, linhas);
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
        const QWidget *foco = Foco();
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
