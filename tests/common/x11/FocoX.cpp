#include "common/x11/FocoX.h"

#include <X11/Xlib.h>

#include <cstdio>

namespace zirk::teste {

bool TemOFocoDoTeclado(Display *conexao, unsigned long janela)
{
    Window foco = 0;
    int volta = 0;
    XGetInputFocus(conexao, &foco, &volta);
    const Window raiz = DefaultRootWindow(conexao);
    // From the focus up to the root: a window gone meanwhile answers no tree, and ends the walk.
    while (foco != None && foco != PointerRoot && foco != raiz) {
        if (foco == janela)
            return true;
        Window raizDaArvore = 0;
        Window pai = 0;
        Window *filhos = nullptr;
        unsigned int quantos = 0;
        if (!XQueryTree(conexao, foco, &raizDaArvore, &pai, &filhos, &quantos))
            return false;
        if (filhos)
            XFree(filhos);
        foco = pai;
    }
    return false;
}

std::string DescreverFocoDoTeclado(Display *conexao)
{
    Window foco = 0;
    int volta = 0;
    XGetInputFocus(conexao, &foco, &volta);
    if (foco == None)
        return "none";
    if (foco == PointerRoot || foco == DefaultRootWindow(conexao))
        return "the root";
    char numero[32];
    std::snprintf(numero, sizeof numero, "0x%lx", foco);
    for (Window janela = foco; janela != None && janela != DefaultRootWindow(conexao);) {
        char *nome = nullptr;
        if (XFetchName(conexao, janela, &nome) && nome) {
            const std::string texto = std::string(numero) + " ('" + nome + "')";
            XFree(nome);
            return texto;
        }
        Window raiz = 0;
        Window *filhos = nullptr;
        unsigned int quantos = 0;
        if (!XQueryTree(conexao, janela, &raiz, &janela, &filhos, &quantos))
            break;
        if (filhos)
            XFree(filhos);
    }
    return std::string(numero) + " (no name)";
}

} // namespace zirk::teste
