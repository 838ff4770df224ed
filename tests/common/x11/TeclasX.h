#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

// Xlib's own header defines macros (None, Bool, Status) that clash with other headers: this header
// names the connection's type only.
struct _XDisplay;

namespace zirk::teste {

// Keys pressed on an X display as a keyboard would press them (XTEST): they reach whichever window
// and control has the focus, through the window manager and the toolkit, as a person's keys do. The
// suites that drive the program with real keys share it: the black-box suite, from a process of its
// own, and the keyboard journeys of the gui suite, into the program running in the test itself.
class TeclasX
{
public:
    // Keys pressed through the caller's connection to the display.
    explicit TeclasX(::_XDisplay *conexao);
    // Keys pressed through a connection of its own to the display that DISPLAY names.
    TeclasX();
    ~TeclasX();
    TeclasX(const TeclasX &) = delete;
    TeclasX &operator=(const TeclasX &) = delete;

    // Each character in turn, with Shift where the keyboard needs it.
    void Digitar(const std::string &texto);
    // A key with its modifiers, named as "Ctrl+N", "Shift+Tab", "Alt+D", "F5", "Return", "Space",
    // "Left"; a single character names its key.
    void Pressionar(const std::string &combinacao, int vezes = 1);
    // A click of the left button at that point of the screen, the pointer moved there first: it goes to
    // the window shown there, through the window manager, which gives the keyboard to the window
    // clicked, as a person's click does.
    void Clicar(int x, int y);
    // The display's code of the key that the combination presses, without its modifiers: what the
    // toolkit reports as the key's native scan code.
    unsigned CodigoDaTecla(const std::string &combinacao) const;
    // Sends the window an empty exposure, through the same connection and so behind every key pressed
    // before: the program that made the window receives it after each of those keys that went to it.
    // A program in the test's own process learns so when the keys it was sent have reached it.
    void Marcar(unsigned long janela);
    // The connection the keys go through.
    ::_XDisplay *Conexao() const { return m_conexao; }
    // Whether a window manager runs on the display (it announces itself on the root window).
    bool ComGerenciadorDeJanelas() const;
    // Gives the display's keyboard focus to a window of this connection that shows nothing, as a window
    // manager at times keeps it in one of its own when the window that had it closes: the keys pressed
    // then reach no program. The window manager's own choice comes before this one: it is first let
    // handle what the server told it so far (EsperarOGerente), and a focus that went back to no window
    // (the window that had it just closed) is left it a bounded while.
    void SemFoco();
    // Returns once the window manager running on the display has handled every event the server gave it
    // before the call (a window closed, the focus it gives another window then): it answers a request for
    // a window's frame, which it reads after them, in its turn. At once without a window manager; at most
    // a few seconds with one that does not answer.
    void EsperarOGerente();

    // A quick typist's pace: a key, with its modifiers, every 30 ms.
    static constexpr std::chrono::milliseconds RitmoDePessoa {30};
    // About the time a person takes to read a short box that came without being typed for.
    static constexpr std::chrono::milliseconds LeituraDePessoa {1000};
    // Each key from now on takes that long, from its press to the next key's (a key's own events stay a
    // couple of milliseconds apart); zero, as at the start, presses the keys as fast as the server takes
    // them.
    void DefinirRitmo(std::chrono::milliseconds porTecla) { m_porTecla = porTecla; }

    // What is told of each key as it is pressed: its code on the display and whether Alt held it.
    using Observador = std::function<void(unsigned codigo, bool comAlt)>;
    void Observar(Observador observador) { m_observador = std::move(observador); }
    // The window that had the display's keyboard focus as the server took the last key's press (the
    // window the server sent it to, or a window inside it): None or PointerRoot as the server tells them.
    unsigned long FocoAoPressionar() const { return m_focoAoPressionar; }

private:
    struct Combinacao
    {
        unsigned long simbolo;
        std::vector<unsigned long> modificadores;
    };
    Combinacao Ler(const std::string &combinacao) const;
    void Tocar(unsigned long simbolo, const std::vector<unsigned long> &modificadores);
    void Evento(unsigned char codigo, bool pressionada);
    unsigned char Codigo(unsigned long simbolo) const;
    // The code of a key that types the symbol, a spare key given the symbol when the keyboard has none
    // (an accented letter on a keyboard without it), as a person's keyboard layout would have it.
    unsigned char CodigoParaTocar(unsigned long simbolo);

    ::_XDisplay *m_conexao;
    bool m_propria = false;
    std::chrono::milliseconds m_porTecla {0};
    Observador m_observador;
    // The window SemFoco gives the focus to, made at its first call.
    unsigned long m_semFoco = 0;
    // The window whose frame EsperarOGerente asks of the window manager, never shown.
    unsigned long m_pedidoAoGerente = 0;
    unsigned long m_focoAoPressionar = 0;
};

} // namespace zirk::teste
