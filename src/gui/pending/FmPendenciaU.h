#pragma once

#include "facade/IFachadaZirk.h"
#include "gui/common/IMostraCampos.h"
#include "gui/common/TPanelLink.h"
#include "gui/pending/TfmPendencia.h"
#include "model/common/IdDeclaracao.h"

#include <QPointer>

namespace zirk {

// The one current pending-issue window of a main window, and the list of issues the window's panel
// shows. Each check replaces it by a new window; the
// replaced one is closed and goes, unless the main window still shows its list, in which case it
// lives as long as that list.
class FmPendenciaU
{
public:
    // Each new window reads through the facade `fonte` gives and takes the settings (the log, the
    // accessibility keys).
    FmPendenciaU(FonteFachada fonte, TIni configuracao);
    ~FmPendenciaU();
    FmPendenciaU(const FmPendenciaU &) = delete;
    FmPendenciaU &operator=(const FmPendenciaU &) = delete;

    // A fresh window with a fresh check of the declaration, not shown: 0, 1 or 2 as TfmPendencia.
    int VerificarPendencias(const IdDeclaracao &id);
    // The current window (made and checked when there is none or it holds another declaration),
    // following issues through mostraCampos (none: they cannot be followed). With embutir its list
    // is returned for the caller to place; otherwise the window is shown, with its list, and none is
    // returned.
    TPanelLink *MostrarPendencias(const IdDeclaracao &id, IMostraCampos *mostraCampos, bool embutir);

    TfmPendencia *JanelaAtual() const { return m_atual; }
    // The list the main window's panel shows: the one `ColocarNoPainel` placed, while it lives.
    TPanelLink *ListaDoPainel() const { return m_listaDoPainel; }
    // Places the list in the panel, in place of the one there.
    void ColocarNoPainel(QWidget &painel, TPanelLink *lista);
    // The current window takes its own list back; a list of a replaced window goes, and its window
    // with it.
    void DescartarListaDoPainel();
    // Frees the current window.
    void Liberar();

private:
    TfmPendencia *NovaJanela();
    static void Descartar(TfmPendencia *janela);

    FonteFachada m_fonte;
    TIni m_configuracao;
    QPointer<TfmPendencia> m_atual;
    QPointer<TPanelLink> m_listaDoPainel;
};

} // namespace zirk
