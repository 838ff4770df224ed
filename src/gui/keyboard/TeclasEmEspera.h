#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>

class QWindow;
struct xcb_connection_t;
struct xcb_ge_generic_event_t;
struct xcb_key_press_event_t;

namespace zirk {

// The keys a person types on at once, on an X11 desktop, reach the window they were typed for and in
// the order they were typed, however quickly they come.
//
// Qt hands a key to the window that had the keyboard when the key was read from the X server, which it
// reads in batches: a key read together with the one before it went to the window of before, even when
// the one before opened a box (then Qt drops it, the window being blocked by the box) or closed one. A
// window the program shows, or gives the keyboard back to, has it only once the window manager gives it,
// in its own time and at times after giving it to another window first (the one a closed box belonged
// to): the keys typed meanwhile went to the window being left. And while the X server knows of no window
// with the keyboard (the box that had it gone, the window manager not there yet) the keys it reads are
// lost.
//
// So a key waits in the program while the program has not finished with the keystroke or the click before
// it (until its event loop passes again), and while the window the program gave the keyboard to (DarTeclado)
// does not have it. A window already on the screen is given the keyboard by the program itself, at once, and
// the window manager, which learns of it as the window takes it, has nothing left to choose. A key that
// waited is sent again to the program through the X
// server, as a key of the window that has the keyboard by then, once nothing keeps it; the keystrokes
// that wait after it follow one by one.
//
// The windows whose keys are typed ahead carry marks (MarcaDeJanela, put by TeclasAdiante, the box a work
// ends with among them). Up to the next window (a control's entering opens a window of its own:
// Trabalho::AteAProximaJanela on the window the control is in), the keys wait with the others, for the
// window it opens, and go to it once it has the keyboard, or to the control's window when the mark goes
// with none opened. While a window works (Trabalho::EscEMnemonicos, Trabalho::SemTeclas), the keys typed
// into it wait apart (Esc, the modifiers and its mnemonics aside, where the window takes them:
// TeclasDaJanelaEmTrabalho), and so do the keys typed into a box the work came to (Caixa::Lida) until that
// box has had the keyboard for MarcaDeJanela::TempoDeLeituraMs: they go to the box the work ends with when
// it ends well (Caixa::FimDoTrabalho), once it has the keyboard, and nowhere when the work ends otherwise.
// TeclasAdiante says why a work's keys that reach Qt wait there too. A notice a field brings as it takes a
// key (Caixa::Aviso) takes its answer typed at once; the other keys typed into it before it could be read
// wait, and go on to the window that has the keyboard once it is answered.
//
// The window manager's request to close a window of the program (Alt+F4, its close button) comes apart from
// the keys, as soon as the window manager acts on it: while keys typed before it wait, it waits behind them,
// and reaches the program once they have, so that what was typed is in its field as the window closes.
class TeclasEmEspera : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // How long after the program gave a window the keyboard the keys typed go nowhere else; past it they
    // go to whichever window has it (the window manager never gave it, or the person chose another).
    static constexpr int LimiteDoGerenciadorMs = 2000;

    // Over Qt's own connection to the X server: the keys it sends again reach the program behind those
    // the server sent before. Made once the application is, on its X11 platform.
    explicit TeclasEmEspera(xcb_connection_t &conexao);

    // The keys typed from now on are for `janela`: they wait while it has not the keyboard. A window on the
    // screen is given the keyboard here and now (true); one the window manager has still to show has it to
    // be asked of the window manager.
    bool DarTeclado(const QWindow &janela);
    // Whether the keys wait for the window the program gave the keyboard to.
    bool Aguardando() const { return m_destino != 0 && m_foco != m_destino; }

    bool nativeEventFilter(const QByteArray &tipo, void *mensagem, qintptr *resultado) override;

private:
    using Tecla = std::array<unsigned char, 32>;

    // The window with the keyboard opens a window of its own (MarcaDeJanela::Trabalho::AteAProximaJanela):
    // the keys typed into it are for that one.
    bool AguardaAJanelaDoFoco() const;
    // A key (a press or a release) read from the server; true when it waits.
    bool Chegou(const Tecla &tecla);
    // The window manager's request to close a window (WM_DELETE_WINDOW of WM_PROTOCOLS); true when it
    // waits behind keys.
    bool PedidoDeFechar(const Tecla &mensagem);
    bool EhPedidoDeFechar(const Tecla &mensagem);
    // A window's request to the window manager to be activated (_NET_ACTIVE_WINDOW), which Qt reads back
    // and takes as the window's activation, for a window hidden since it asked (a box shown and closed
    // before the window manager acted): Qt would count the hidden window focused, and hand it the keys
    // typed into the window that holds the keyboard, which the server does not tell it of again. Dropped.
    bool AtivacaoDeJanelaOculta(const Tecla &mensagem);
    // Whether a key that nothing else keeps waits for the end of a work: typed into the window at work
    // (neither Esc nor a mnemonic), or into a box the work came to before it could be read.
    bool DoTrabalho(const Tecla &tecla);
    // Esc, a modifier or a key held with Alt, which a window with a work of its own takes
    // (TeclasDaJanelaEmTrabalho).
    bool DaJanelaEmTrabalho(const xcb_key_press_event_t &tecla);
    // The window has had the keyboard long enough for a box in it to be read
    // (MarcaDeJanela::TempoDeLeituraMs).
    bool EhLida(std::uint32_t janela) const;
    // Whether a key that nothing else keeps waits for a notice a field brought to be answered
    // (MarcaDeJanela::Caixa::Aviso): typed into it before it could be read, and no answer of its typed at
    // once.
    bool DoAviso(const xcb_key_press_event_t &tecla);
    bool AvisoNaTela() const;
    // The box a work ended well with has the keyboard: the keys typed during the work go to it first.
    void EntregarDoTrabalho();
    // A click (a button pressed or let go) of the X input extension.
    bool CliqueDaExtensao(const xcb_ge_generic_event_t &evento) const;
    // Each time an event loop passes: the program has done with the key it read last.
    void Liberar();
    std::uint32_t JanelaComOTeclado();
    void Enviar(const Tecla &tecla, std::uint32_t destino);

    xcb_connection_t &m_conexao;
    // The X input extension's code, whose events bring the clicks Qt reads; 0 without it.
    std::uint8_t m_extensaoDeEntrada;
    std::deque<Tecla> m_retidas;
    // The window the program gave the keyboard to, as the X server knows it, for LimiteDoGerenciadorMs;
    // 0 when none.
    std::uint32_t m_destino = 0;
    QElapsedTimer m_desdeDestino;
    // The window of the program the X server last gave the keyboard to.
    std::uint32_t m_foco = 0;
    // A key or a mouse button was pressed or let go, and handed to Qt, since the event loop last passed.
    bool m_ocupado = false;
    // The keys sent again that have not come back yet.
    int m_emTransito = 0;
    // The keys sent again that came back to wait again: they go before those typed since.
    int m_devolvidas = 0;
    QElapsedTimer m_desdeEnvio;
    // Wakes the event loop when a wait is over.
    QTimer m_despertador;
    // Since the X server gave the keyboard to m_foco.
    QElapsedTimer m_desdeFoco;
    // The keys typed during a work, for the box it ends with.
    std::deque<Tecla> m_doTrabalho;
    // The key codes of the keys a window at work still takes (TeclasDaJanelaEmTrabalho); read when first
    // needed.
    std::optional<std::set<std::uint8_t>> m_teclasDaJanela;
    // The keys typed into a notice before it could be read, for the window the keyboard goes back to once it
    // is answered; the key codes pressed among them, whose releases follow them.
    std::deque<Tecla> m_doAviso;
    std::set<std::uint8_t> m_pressionadasDoAviso;
    // The key codes of the notice's answers typed at once; read when first needed.
    std::optional<std::set<std::uint8_t>> m_respostasDeAviso;
    // The window manager's request to close, held until the keys typed before it have reached the program.
    std::optional<Tecla> m_pedidoDeFechar;
    // The atoms of the window manager's messages, asked of the server when first needed.
    struct AtomosX
    {
        std::uint32_t protocolos;
        std::uint32_t fechar;
        std::uint32_t ativar;
    };
    const AtomosX &Atomos();
    std::optional<AtomosX> m_atomos;
};

} // namespace zirk
