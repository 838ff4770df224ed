#include "common/x11/FocoX.h"

#include <X11/Xlib.h>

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

} // namespace zirk::teste
