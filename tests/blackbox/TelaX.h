#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Xlib's own header defines macros (None, Bool, Status) that clash with other headers: the headers of
// this suite name its two types only.
struct _XDisplay;

namespace zirk::caixapreta {

using Display = ::_XDisplay;
using Window = unsigned long;

// The test's own connection to the display the program runs on, to see what a person sees there:
// which window has the keyboard, its title, the screen, the clipboard.
class TelaX
{
public:
    TelaX();
    ~TelaX();
    TelaX(const TelaX &) = delete;
    TelaX &operator=(const TelaX &) = delete;

    Display *Conexao() const { return m_conexao; }

    // The window the window manager made active (0 when none is).
    Window JanelaAtiva() const;
    // The title the window manager shows for the window.
    std::string Titulo(Window janela) const;
    // The active window, once the keyboard's focus is in it too, or 0.
    Window JanelaComTeclado() const;
    // The window the window manager stacks above every other it manages: the one a person sees whole
    // (0 when it manages none).
    Window JanelaDeCima() const;
    // The titles of every window the window manager manages, the program's main window among them.
    std::vector<std::string> Titulos() const;
    // Whether the program that made the window answered, within `limite`, the window manager's ping
    // (_NET_WM_PING) sent to it now: it has then read every event the server sent it before.
    bool Responde(Window janela, std::chrono::milliseconds limite);

    // Asks the window manager to close the window, as its title bar's close button or a task bar asks
    // (_NET_CLOSE_WINDOW): the window manager tells the window's program to close it.
    void FecharPeloGerente(Window janela) const;

    // The point of the screen where the point (x, y) of the window's own area lies.
    std::pair<int, int> NaTela(Window janela, int x, int y) const;

    // A picture of the whole screen, as a PNG file.
    void SalvarImagem(const std::filesystem::path &arquivo) const;
    // The text the clipboard holds, asked of its owner; empty when nobody owns it or it does not
    // answer in time.
    std::string AreaDeTransferencia() const;
    // The clipboard taken by the test itself, so that what another window copied before is gone.
    void EsvaziarAreaDeTransferencia();
    // The text copied by another program on the display (a bank's page, a spreadsheet): the clipboard
    // holds it, and gives it to the window that pastes, until something else is copied.
    void Copiar(const std::string &texto);
    // How many times a window other than the test's own has taken the clipboard since another program
    // last copied: the copies the program has made since.
    int CopiasDeOutrasJanelas();
    // How many times a window pasting has been given the text another program last copied.
    int ColagensDoCopiado() const;

private:
    class OutroPrograma;

    // The windows a property of `janela` names, in its order.
    std::vector<Window> Janelas(Window janela, const char *nome) const;

    Display *m_conexao = nullptr;
    Window m_raiz = 0;
    Window m_dona = 0;
    // The window the server tells of every change of the clipboard's owner (XFIXES), by events of that
    // extension's first number.
    Window m_vigia = 0;
    int m_eventosXFixes = 0;
    int m_copias = 0;
    // The pings sent, each told by its number.
    long m_pings = 0;
    std::unique_ptr<OutroPrograma> m_copiou;
};

// Asks the condition again every few milliseconds until it holds or the time is up; true when it held.
bool EsperarAte(const std::function<bool()> &condicao, std::chrono::milliseconds limite);

} // namespace zirk::caixapreta
