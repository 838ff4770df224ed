/*
 * Asks the X server where the keyboard focus is, which process a window tells of and whether the
 * window manager lists it. The focus and process questions share one climb: from a window through
 * its parents, stopping short of the root, until a condition holds. Nothing is kept between calls,
 * so an answer holds only for the moment it was asked.
 */
#include "common/x11/FocoX.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>

namespace zirk::teste {

namespace {

// The window around `janela`; None at the root, and for a window gone meanwhile, which answers no tree.
Window Pai(Display *conexao, Window janela)
{
    Window raiz = 0;
    Window pai = None;
    Window *filhos = nullptr;
    unsigned int quantos = 0;
    if (!XQueryTree(conexao, janela, &raiz, &pai, &filhos, &quantos))
        return None;
    // The server's list of children comes along unasked and is the caller's to free; it is null
    // for a window without any.
    if (filhos)
        XFree(filhos);
    // The root counts as no parent, which ends the climb in Subindo before the root is ever
    // tested.
    return pai == raiz ? None : pai;
}

// From the window up to the root, each window once: the first for which `achou` holds, or None.
template<class Condicao> Window Subindo(Display *conexao, Window janela, Condicao achou)
{
    // PointerRoot is a constant and no window, so it cannot be asked for its tree. None needs no
    // test here, as the loop then does not run.
    if (janela == PointerRoot || janela == DefaultRootWindow(conexao))
        return None;
    for (; janela != None; janela = Pai(conexao, janela))
        if (achou(janela))
            return janela;
    return None;
}

// The process a window tells it belongs to (_NET_WM_PID); 0 when it tells none.
long ProcessoQueADiz(Display *conexao, Window janela)
{
    Atom tipo = None;
    int formato = 0;
    unsigned long itens = 0;
    unsigned long restantes = 0;
    unsigned char *valor = nullptr;
    if (XGetWindowProperty(conexao, janela, XInternAtom(conexao, "_NET_WM_PID", False), 0, 1, False,
                           XA_CARDINAL, &tipo, &formato, &itens, &restantes, &valor)
            != Success
        || !valor)
        return 0;
    // Xlib hands 32-bit items over as an array of long, even where a long has 64 bits. A property
    // of another type or an empty one gives no item, hence the check before the value is read.
    const long processo
        = formato == 32 && itens == 1 ? static_cast<long>(*reinterpret_cast<long *>(valor)) : 0;
    XFree(valor);
    return processo;
}

} // namespace

unsigned long JanelaDePropriedades(Display *conexao)
{
    XSetWindowAttributes atributos {};
    atributos.event_mask = PropertyChangeMask;
    return XCreateWindow(conexao, DefaultRootWindow(conexao), -10, -10, 1, 1, 0, CopyFromParent, InputOutput,
                         CopyFromParent, CWEventMask, &atributos);
}

bool TemOFocoDoTeclado(Display *conexao, unsigned long janela)
{
    Window foco = 0;
    int volta = 0;
    XGetInputFocus(conexao, &foco, &volta);
    return Subindo(conexao, foco, [janela](Window candidata) { return candidata == janela; }) != None;
}

std::string DescreverFocoDoTeclado(Display *conexao)
{
    Window foco = 0;
    int volta = 0;
    XGetInputFocus(conexao, &foco, &volta);
    return DescreverFoco(conexao, foco);
}

std::string DescreverFoco(Display *conexao, unsigned long foco)
{
    if (foco == None)
        return "none";
    if (foco == PointerRoot || foco == DefaultRootWindow(conexao))
        return "the root";
    char numero[32];
    std::snprintf(numero, sizeof numero, "0x%lx", foco);
    std::string nome;
    // The lambda keeps the name as a side effect and stops the climb at the first window that has
    // one; the window found is not used. A focus in an unnamed field inside a window named Zirk
    // reads like "0x1c00007 ('Zirk')".
    Subindo(conexao, foco, [&](Window janela) {
        char *lido = nullptr;
        if (!XFetchName(conexao, janela, &lido) || !lido)
            return false;
        nome = lido;
        XFree(lido);
        return true;
    });
    return std::string(numero) + (nome.empty() ? " (no name)" : " ('" + nome + "')");
}

bool GerenciadaPeloGerente(Display *conexao, unsigned long janela)
{
    Atom tipo = None;
    int formato = 0;
    unsigned long itens = 0;
    unsigned long restantes = 0;
    unsigned char *valor = nullptr;
    if (XGetWindowProperty(conexao, DefaultRootWindow(conexao),
                           XInternAtom(conexao, "_NET_CLIENT_LIST", False), 0, 4096, False, XA_WINDOW, &tipo,
                           &formato, &itens, &restantes, &valor)
            != Success
        || !valor)
        return false;
    const auto *janelas = reinterpret_cast<const unsigned long *>(valor);
    // The format is checked first, so the list is searched only when it holds window numbers, one
    // to each long. At most 4096 of them are read.
    const bool gerenciada = formato == 32 && std::find(janelas, janelas + itens, janela) != janelas + itens;
    XFree(valor);
    return gerenciada;
}

long ProcessoDaJanela(Display *conexao, unsigned long janela)
{
    long processo = 0;
    // The assignment inside the condition is meant: the climb ends at the first process other than
    // 0, and 0 remains when no window tells one.
    Subindo(conexao, janela,
            [&](Window candidata) { return (processo = ProcessoQueADiz(conexao, candidata)) != 0; });
    return processo;
}

} // namespace zirk::teste
