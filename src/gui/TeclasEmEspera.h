#pragma once

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <array>
#include <cstdint>
#include <deque>

class QWindow;
struct xcb_connection_t;

namespace zirk {

// The keys a person types on at once, on an X11 desktop, reach the window they were typed for and in
// the order they were typed, however quickly they come.
//
// Qt hands a key to the window that had the keyboard when the key was read from the X server, which it
// reads in batches: a key read together with the one before it went to the window of before, even when
// the one before opened a box (then Qt drops it, the window being blocked by the box) or closed one. And a
// window the program shows, or gives the keyboard back to, has it only once the window manager gives it,
// in its own time: the keys typed meanwhile went to the window being left.
//
// So a key waits in the program while the program has not finished with the key before it (until its
// event loop passes again), and while the window the program gave the keyboard to (AguardarTeclado) has
// not got it from the window manager. A key that waited is sent again to the program through the X server,
// as a key of the window that has the keyboard by then, once nothing keeps it; the keys that wait after
// it follow one by one.
class TeclasEmEspera : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // The longest the keys wait for the window manager to give a window the keyboard; past it they go to
    // the window that has it.
    static constexpr int LimiteDoGerenciadorMs = 2000;

    // Over Qt's own connection to the X server: the keys it sends again reach the program behind those
    // the server sent before. Made once the application is, on its X11 platform.
    explicit TeclasEmEspera(xcb_connection_t &conexao);

    // The keys typed from now on wait until the window manager gives `janela` the keyboard.
    void AguardarTeclado(const QWindow &janela);
    // Whether the keys wait for a window to get the keyboard.
    bool Aguardando() const { return m_aguardada != 0; }

    bool nativeEventFilter(const QByteArray &tipo, void *mensagem, qintptr *resultado) override;

private:
    using Tecla = std::array<unsigned char, 32>;

    // A key (a press or a release) read from the server; true when it waits.
    bool Chegou(const Tecla &tecla);
    // Each time an event loop passes: the program has done with the key it read last.
    void Liberar();
    void Enviar(const Tecla &tecla);

    xcb_connection_t &m_conexao;
    std::deque<Tecla> m_retidas;
    // The window that the keys wait for, as the X server knows it; 0 when none.
    std::uint32_t m_aguardada = 0;
    QElapsedTimer m_desdeAguardada;
    // A key was pressed, and handed to Qt, since the event loop last passed.
    bool m_ocupado = false;
    // The keys sent again that have not come back yet.
    int m_emTransito = 0;
    // The keys sent again that came back to wait again: they go before those typed since.
    int m_devolvidas = 0;
    QElapsedTimer m_desdeEnvio;
    // Wakes the event loop when the wait for a window, or for a key sent again, is over.
    QTimer m_despertador;
};

} // namespace zirk
