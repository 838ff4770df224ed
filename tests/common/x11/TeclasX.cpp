/*
 * Presses keys and clicks through the XTEST extension, so that programs get them from the server
 * as from a keyboard and a mouse. Pressionar reads a written combination and Digitar splits a text
 * into characters; both end in Tocar, which finds the key, holds the modifiers, and presses and
 * releases through Evento. SemFoco takes the focus to a tiny window of its own, once the window
 * manager has caught up. That window and the one used to question the manager are made on first
 * need and kept for later calls.
 */
#include "common/x11/TeclasX.h"

#include "common/x11/FocoX.h"

#include <X11/Xlib.h>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <map>
#include <stdexcept>
#include <thread>

namespace zirk::teste {

namespace {

// A key's own events (its modifiers, its press and release) come a few milliseconds apart, as a
// keyboard's do.
constexpr auto EntreEventos = std::chrono::milliseconds(2);

// Only the names that Xlib's own table spells otherwise need a line here, such as Enter for
// Return; Ler leaves the others, such as F5, to XStringToKeysym.
const std::map<std::string, KeySym> &Nomes()
{
    static const std::map<std::string, KeySym> nomes = {
        {"Enter", XK_Return}, {"Esc", XK_Escape}, {"Space", XK_space},         {"PgUp", XK_Prior},
        {"PgDown", XK_Next},  {"Del", XK_Delete}, {"Backspace", XK_BackSpace},
    };
    return nomes;
}

const std::map<std::string, KeySym> &Modificadores()
{
    static const std::map<std::string, KeySym> modificadores
        = {{"Ctrl", XK_Control_L}, {"Shift", XK_Shift_L}, {"Alt", XK_Alt_L}};
    return modificadores;
}

// The code points of a UTF-8 text.
std::vector<char32_t> CodigosDe(const std::string &texto)
{
    std::vector<char32_t> codigos;
    for (size_t i = 0; i < texto.size();) {
        const auto byte = static_cast<unsigned char>(texto[i]);
        // The first byte tells the length, and the mask below keeps its payload bits: 0x1F for two
        // bytes, 0x0F for three, 0x07 for four. For é (C3 A9), 0xC3 gives 3, and 3 << 6 with the
        // 0x29 of the second byte gives 0xE9.
        const int bytes = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        char32_t codigo = bytes == 1 ? byte : byte & (0x3F >> (bytes - 1));
        // The second condition keeps a sequence cut short by the end of the text from being read
        // past it.
        for (int j = 1; j < bytes && i + j < texto.size(); ++j)
            codigo = (codigo << 6) | (static_cast<unsigned char>(texto[i + j]) & 0x3F);
        codigos.push_back(codigo);
        i += bytes;
    }
    return codigos;
}

// Line break and tab are control codes, not key symbols, so they are turned into their keys first.
// For example é stays 0xE9, while € (U+20AC) becomes 0x10020AC.
KeySym SimboloDoCaractere(char32_t codigo)
{
    if (codigo == '\n')
        return XK_Return;
    if (codigo == '\t')
        return XK_Tab;
    // Latin-1 characters are their own key symbols; the rest of Unicode sits above 0x1000000.
    return codigo < 0x100 ? static_cast<KeySym>(codigo) : 0x1000000 + codigo;
}

void ConferirXTest(Display *conexao)
{
    int evento = 0;
    int erro = 0;
    int maior = 0;
    int menor = 0;
    if (!XTestQueryExtension(conexao, &evento, &erro, &maior, &menor))
        throw std::runtime_error("the X server has no XTEST extension: keys cannot be pressed");
}

} // namespace

// The connection is borrowed: it must outlive this object, and the destructor leaves it open.
TeclasX::TeclasX(Display *conexao)
    : m_conexao(conexao)
{
    ConferirXTest(m_conexao);
}

TeclasX::TeclasX()
    : m_conexao(XOpenDisplay(nullptr))
    , m_propria(true)
{
    if (!m_conexao)
        throw std::runtime_error("no X display to press keys on (DISPLAY is not set or not reachable)");
    ConferirXTest(m_conexao);
}

TeclasX::~TeclasX()
{
    if (m_propria)
        XCloseDisplay(m_conexao);
}

// Looks the key up without ever changing the keyboard, and throws when there is none. Modifiers
// and CodigoDaTecla go through here; only the key being struck may be given a spare one, by
// CodigoParaTocar.
unsigned char TeclasX::Codigo(unsigned long simbolo) const
{
    const KeyCode codigo = XKeysymToKeycode(m_conexao, simbolo);
    if (codigo == 0)
        throw std::runtime_error("the keyboard of the display has no key for the symbol "
                                 + std::to_string(simbolo));
    return codigo;
}

// Gives the symbol's key or, when the layout has none, puts the symbol on a key that has no
// symbols at all. The key keeps it afterwards, so the display's keyboard stays changed.
unsigned char TeclasX::CodigoParaTocar(unsigned long simbolo)
{
    if (const KeyCode codigo = XKeysymToKeycode(m_conexao, simbolo); codigo != 0)
        return codigo;
    int primeiro = 0;
    int ultimo = 0;
    XDisplayKeycodes(m_conexao, &primeiro, &ultimo);
    int porCodigo = 0;
    KeySym *mapa
        = XGetKeyboardMapping(m_conexao, static_cast<KeyCode>(primeiro), ultimo - primeiro + 1, &porCodigo);
    int livre = 0;
    // Searches from the highest code down and stops at the first empty key. The table has a row of
    // porCodigo symbols for each key: with primeiro 8 and 7 symbols a key, key 10 starts at entry
    // 14. X key codes start at 8, so 0 can stand for none found.
    for (int codigo = ultimo; codigo >= primeiro && livre == 0; --codigo) {
        const KeySym *simbolos = mapa + (codigo - primeiro) * porCodigo;
        bool vazia = true;
        for (int i = 0; i < porCodigo; ++i)
            vazia = vazia && simbolos[i] == NoSymbol;
        if (vazia)
            livre = codigo;
    }
    XFree(mapa);
    if (livre == 0)
        throw std::runtime_error("the keyboard of the display has no key for the symbol "
                                 + std::to_string(simbolo) + " and no spare key to give it");
    // The server tells every program of the new key before any key pressed after it.
    KeySym novo = simbolo;
    XChangeKeyboardMapping(m_conexao, livre, 1, &novo, 1);
    XSync(m_conexao, False);
    return static_cast<unsigned char>(livre);
}

void TeclasX::Marcar(unsigned long janela)
{
    XEvent evento {};
    evento.xexpose.type = Expose;
    evento.xexpose.window = janela;
    // With an empty event mask the server sends the event to the client that created the window,
    // whatever events it asked for.
    XSendEvent(m_conexao, janela, False, NoEventMask, &evento);
    XFlush(m_conexao);
}

void TeclasX::SemFoco()
{
    if (m_semFoco == 0) {
        // Off the screen, and left alone by the window manager.
        XSetWindowAttributes atributos {};
        atributos.override_redirect = True;
        m_semFoco = XCreateWindow(m_conexao, DefaultRootWindow(m_conexao), -10, -10, 1, 1, 0, CopyFromParent,
                                  InputOutput, CopyFromParent, CWOverrideRedirect, &atributos);
        XMapWindow(m_conexao, m_semFoco);
    }
    // Focus changes the manager still has to make would otherwise come after ours and take the
    // keyboard away again.
    EsperarOGerente();
    // Waits up to about a tenth of a second for the focus to rest on a real window, then goes on
    // regardless.
    for (int vez = 0; vez < 100; ++vez) {
        Window foco = None;
        int volta = 0;
        XGetInputFocus(m_conexao, &foco, &volta);
        if (foco != None && foco != PointerRoot)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    XSetInputFocus(m_conexao, m_semFoco, RevertToPointerRoot, CurrentTime);
    XSync(m_conexao, False);
}

// Makes a round trip through the window manager: it asks for the frame extents of a window of ours
// and waits for the manager to write them there. A manager that takes its events in order has by
// then read those sent before. Returns at once without a manager, and after five seconds without
// an answer it returns all the same, telling the caller nothing.
void TeclasX::EsperarOGerente()
{
    if (!ComGerenciadorDeJanelas())
        return;
    const Window raiz = DefaultRootWindow(m_conexao);
    if (m_pedidoAoGerente == 0)
        m_pedidoAoGerente = JanelaDePropriedades(m_conexao);
    const Atom extensoes = XInternAtom(m_conexao, "_NET_FRAME_EXTENTS", False);
    XDeleteProperty(m_conexao, m_pedidoAoGerente, extensoes);
    XEvent pedido {};
    pedido.xclient.type = ClientMessage;
    pedido.xclient.window = m_pedidoAoGerente;
    pedido.xclient.message_type = XInternAtom(m_conexao, "_NET_REQUEST_FRAME_EXTENTS", False);
    pedido.xclient.format = 32;
    // Messages for the manager go to the root with these two masks, as the manager is the one
    // listening for them there.
    XSendEvent(m_conexao, raiz, False, SubstructureRedirectMask | SubstructureNotifyMask, &pedido);
    XFlush(m_conexao);
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < limite) {
        XEvent evento;
        // The deletion above may itself raise an event for this property, so only a new value
        // counts as the answer.
        while (XCheckWindowEvent(m_conexao, m_pedidoAoGerente, PropertyChangeMask, &evento))
            if (evento.xproperty.atom == extensoes && evento.xproperty.state == PropertyNewValue)
                return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool TeclasX::ComGerenciadorDeJanelas() const
{
    // True asks for the atom only if it already exists: when no program has ever named it, no
    // manager can have set the property.
    const Atom verificacao = XInternAtom(m_conexao, "_NET_SUPPORTING_WM_CHECK", True);
    if (verificacao == None)
        return false;
    Atom tipo = None;
    int formato = 0;
    unsigned long itens = 0;
    unsigned long restantes = 0;
    unsigned char *valor = nullptr;
    const bool lida = XGetWindowProperty(m_conexao, DefaultRootWindow(m_conexao), verificacao, 0, 1, False,
                                         XA_WINDOW, &tipo, &formato, &itens, &restantes, &valor)
        == Success;
    if (valor)
        XFree(valor);
    return lida && tipo == XA_WINDOW && itens == 1;
}

void TeclasX::Evento(unsigned char codigo, bool pressionada)
{
    XTestFakeKeyEvent(m_conexao, codigo, pressionada ? True : False, CurrentTime);
    // Waits until the server has processed the event, so the pause that follows is counted from
    // there and not from a request still in the buffer.
    XSync(m_conexao, False);
    std::this_thread::sleep_for(EntreEventos);
}

void TeclasX::Clicar(int x, int y)
{
    // On the screen the pointer is in: -1.
    XTestFakeMotionEvent(m_conexao, -1, x, y, CurrentTime);
    XSync(m_conexao, False);
    std::this_thread::sleep_for(EntreEventos);
    for (const bool pressionado : {true, false}) {
        XTestFakeButtonEvent(m_conexao, Button1, pressionado ? True : False, CurrentTime);
        XSync(m_conexao, False);
        std::this_thread::sleep_for(EntreEventos);
    }
}

void TeclasX::Tocar(unsigned long simbolo, const std::vector<unsigned long> &modificadores)
{
    const auto inicio = std::chrono::steady_clock::now();
    const unsigned char codigo = CodigoParaTocar(simbolo);
    std::vector<KeySym> segurar = modificadores;
    // A symbol on the key's second level is typed with Shift.
    if (XkbKeycodeToKeysym(m_conexao, codigo, 0, 0) != simbolo
        && XkbKeycodeToKeysym(m_conexao, codigo, 0, 1) == simbolo)
        segurar.push_back(XK_Shift_L);
    for (KeySym modificador : segurar)
        Evento(Codigo(modificador), true);
    Evento(codigo, true);
    // The server has taken the press: the focus it tells next is the one it sent the key to (unless another
    // program moved it in between).
    int volta = 0;
    XGetInputFocus(m_conexao, &m_focoAoPressionar, &volta);
    Evento(codigo, false);
    // Modifiers are let go in the reverse order: Ctrl, Shift, then the key go down, and the key,
    // Shift, Ctrl come up.
    for (auto modificador = segurar.rbegin(); modificador != segurar.rend(); ++modificador)
        Evento(Codigo(*modificador), false);
    if (m_observador)
        m_observador(codigo, std::find(segurar.begin(), segurar.end(), XK_Alt_L) != segurar.end());
    // m_porTecla is the least time from one stroke's start to the next; a stroke that took longer
    // is followed by no wait.
    std::this_thread::sleep_until(inicio + m_porTecla);
}

void TeclasX::Digitar(const std::string &texto)
{
    for (char32_t codigo : CodigosDe(texto))
        Tocar(SimboloDoCaractere(codigo), {});
}

TeclasX::Combinacao TeclasX::Ler(const std::string &combinacao) const
{
    Combinacao lida {NoSymbol, {}};
    std::string resto = combinacao;
    // A plus sign in last place is the key itself and no separator: "Ctrl++" gives Ctrl and the
    // key +, and a lone "+" never enters the loop.
    for (size_t mais; (mais = resto.find('+')) != std::string::npos && mais + 1 < resto.size();) {
        const auto modificador = Modificadores().find(resto.substr(0, mais));
        if (modificador == Modificadores().end())
            throw std::invalid_argument("unknown modifier in '" + combinacao + "'");
        lida.modificadores.push_back(modificador->second);
        resto = resto.substr(mais + 1);
    }
    if (const auto nome = Nomes().find(resto); nome != Nomes().end())
        lida.simbolo = nome->second;
    else if (CodigosDe(resto).size() == 1)
        // A letter with a modifier is its key, whatever the case it was written in.
        lida.simbolo = SimboloDoCaractere(lida.modificadores.empty()
                                              ? CodigosDe(resto)[0]
                                              : std::tolower(static_cast<unsigned char>(resto[0])));
    else
        lida.simbolo = XStringToKeysym(resto.c_str());
    if (lida.simbolo == NoSymbol)
        throw std::invalid_argument("unknown key '" + combinacao + "'");
    return lida;
}

void TeclasX::Pressionar(const std::string &combinacao, int vezes)
{
    // Read once before anything is pressed, so a combination that cannot be read throws with no
    // key touched. Each repetition presses and releases the modifiers anew.
    const Combinacao lida = Ler(combinacao);
    for (int i = 0; i < vezes; ++i)
        Tocar(lida.simbolo, lida.modificadores);
}

// The modifiers are read, and so must be valid, but only the key's own code is returned.
unsigned TeclasX::CodigoDaTecla(const std::string &combinacao) const
{
    return Codigo(Ler(combinacao).simbolo);
}

} // namespace zirk::teste
