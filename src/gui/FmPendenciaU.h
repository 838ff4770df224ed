#pragma once

#include "facade/IFachadaZirk.h"
#include "gui/IMostraCampos.h"
#include "gui/TPanelLink.h"
#include "gui/TfmPendencia.h"
#include "model/common/IdDeclaracao.h"

namespace zirk {

// The one current pending-issue window of the program. Each check replaces it by a new window; the
// replaced one is closed and goes, unless the main window still shows its list, in which case it
// lives as long as that list.
class FmPendenciaU
{
public:
    FmPendenciaU() = delete;

    // Where each new window takes the facade its check reads through; handed by the composition root.
    static void SetFonteFachada(FonteFachada fonte);

    // A fresh window with a fresh check of the declaration, not shown: 0, 1 or 2 as TfmPendencia.
    static int VerificarPendencias(const IdDeclaracao &id);
    // The current window (made and checked when there is none or it holds another declaration),
    // following issues through mostraCampos (none: they cannot be followed). With embutir its list
    // is returned for the caller to place; otherwise the window is shown, with its list, and none is
    // returned.
    static TPanelLink *MostrarPendencias(const IdDeclaracao &id, IMostraCampos *mostraCampos, bool embutir);

    static TfmPendencia *JanelaAtual();
    // Frees the current window; at the end of the run.
    static void Liberar();

private:
    static TfmPendencia *NovaJanela();
    static void Descartar(TfmPendencia *janela);
};

} // namespace zirk
