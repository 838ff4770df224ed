#pragma once

#include "base/settings/TIni.h"
#include "gui/common/IMostraCampos.h"
#include "gui/mainwindow/BarrasPrincipal.h"
#include "gui/mainwindow/NavegacaoFichas.h"
#include "gui/mainwindow/RegioesPrincipal.h"
#include "gui/pending/FmPendenciaU.h"
#include "model/common/IdDeclaracao.h"

#include <QMetaObject>
#include <QWidget>

#include <optional>

namespace zirk {

// The pending issues of the open declaration as the main window shows them: "&Verificar Pendências", the
// panel under the sheet, and the list kept current as the person moves from control to control. The focus
// is watched only while a declaration is open; the session says which one, as it opens and closes it.
// `janela` is the window whose focus is watched and whose issues' window goes over it.
class AcompanhamentoPendencias
{
public:
    AcompanhamentoPendencias(QWidget &janela, IMostraCampos &mostraCampos, FmPendenciaU &pendencias,
                             NavegacaoFichas &navegacao, RegioesPrincipal &regioes, BarrasPrincipal &barras,
                             const TIni &configuracao);
    AcompanhamentoPendencias(const AcompanhamentoPendencias &) = delete;
    AcompanhamentoPendencias &operator=(const AcompanhamentoPendencias &) = delete;

    // The declaration whose issues are followed; none as it closes, and the list of a closed declaration,
    // which has nothing more to show, goes (a click in its window would open a sheet of whatever
    // declaration is open next).
    void Seguir(const std::optional<IdDeclaracao> &id);
    // "&Verificar Pendências": the issues checked again, in the panel or in their window.
    void Verificar();
    // Below 0 hides the panel, 0 shows it as it was, above 0 with that height.
    void MostrarPainel(int altura);
    // The focus moved to `controle`: the list is checked again when it names the sheet shown, or when the
    // sheet shown is not the one the list was made for. A sheet without pending issues does not run the
    // check again at every change of focus.
    void AoMudarFoco(QWidget *controle);

    void ObservarFoco(bool observar);
    bool ObservandoFoco() const { return static_cast<bool>(m_observacaoFoco); }
    // From the start of the window's destruction: nothing watches the focus for it any more.
    void Encerrar();

    // The changes of focus made by the window itself while the object lives are not watched; the
    // watching comes back afterwards, however the work ends, if a declaration is open then.
    class FocoSemObservacao
    {
    public:
        explicit FocoSemObservacao(AcompanhamentoPendencias &acompanhamento);
        ~FocoSemObservacao();
        FocoSemObservacao(const FocoSemObservacao &) = delete;
        FocoSemObservacao &operator=(const FocoSemObservacao &) = delete;

    private:
        AcompanhamentoPendencias &m_acompanhamento;
    };

private:
    QWidget &m_janela;
    // Where a click on an issue goes: the window, which opens its declaration first.
    IMostraCampos &m_mostraCampos;
    FmPendenciaU &m_pendencias;
    NavegacaoFichas &m_navegacao;
    RegioesPrincipal &m_regioes;
    BarrasPrincipal &m_barras;
    const TIni &m_configuracao;
    std::optional<IdDeclaracao> m_declaracao;
    QMetaObject::Connection m_observacaoFoco;
    bool m_encerrando = false;
};

} // namespace zirk
