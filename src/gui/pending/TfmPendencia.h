#pragma once

#include "base/settings/TIni.h"
#include "facade/IFachadaZirk.h"
#include "gui/common/IMostraCampos.h"
#include "gui/common/TPanelLink.h"
#include "model/common/IdDeclaracao.h"
#include "model/common/Pendencia.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <memory>
#include <optional>

namespace zirk {

// The pending-issue window: the errors and warnings of one declaration, grouped by sheet, with their
// counts. Choosing an issue asks the window's IMostraCampos to show its sheet and field; the window
// stays open. Its list can also be lent to the main window, which shows it under the current sheet.
class TfmPendencia : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char *Titulo = "Verificação de Pendências";
    static constexpr int ContextoAjuda = 16100;
    static constexpr const char *Aguarde = "Aguarde. Verificando pendências...";
    static constexpr const char *ComoCorrigir
        = "Para corrigir erro ou aviso, clique na respectiva descrição, que "
          "o programa mostrará o campo a ser corrigido.";
    static constexpr const char *SemPendencia1
        = "                    Não há erro nem aviso para esta declaração,";
    static constexpr const char *SemPendencia2
        = "            de acordo com as informações fornecidas até o momento.";
    // Result of a check.
    static constexpr int SemPendencias = 0, SomenteAvisos = 1, ComErros = 2;

    // The check reads the declaration through the facade; a window without one only shows and prints.
    // The settings say whether the accessibility keys work (without a file they do not). The
    // accessibility boxes it opens are its own: shown over it, they give the keyboard back to it, which
    // stays in sight, never under the main window.
    explicit TfmPendencia(std::shared_ptr<IFachadaZirk> fachada = nullptr, TIni configuracao = {},
                          QWidget *pai = nullptr);

    void SetDeclaracao(const IdDeclaracao &id) { m_declaracao = id; }
    const std::optional<IdDeclaracao> &Declaracao() const { return m_declaracao; }
    // None: the issues cannot be followed.
    void SetMostraCampos(IMostraCampos *mostraCampos) { m_mostraCampos = mostraCampos; }

    // Checks the window's declaration and fills the list: 0 no issue, 1 warnings only, 2 errors.
    int Verificar();

    // The list, which the window keeps in its container unless it was lent to another window.
    TPanelLink *Lista();
    // Takes a lent list back into the container.
    void RecolherLista();

    void lstPendenciasClick(const TLabelLink *linha);
    void BitBtnOKClick() { close(); }

    QLabel *lbNrErros = nullptr;
    QLabel *lbNrAvisos = nullptr;
    QLabel *PaNotificacao = nullptr;

protected:
    // With the accessibility preference on, F11 shows the window's accessibility text and Alt+S the
    // issues in the simple selection list: the issue chosen is followed as a click on it would be,
    // and the window closes.
    void keyPressEvent(QKeyEvent *evento) override;

private:
    void SelecionarPendencia();
    void SeguirPendencia(const Pendencia &pendencia);
    // Follows the issue, then closes the window: Enter on an issue of the list, or its choice in Alt+S's.
    void SeguirEFechar(Pendencia pendencia);
    void MontarJanela();
    QWidget *MontarRodape();
    TPanelLink *NovaLista();
    void MostrarSemPendencias();
    void MostrarPendencias();
    void MostrarContagens();

    std::shared_ptr<IFachadaZirk> m_fachada;
    TIni m_configuracao;
    QWidget *m_paContainer = nullptr;
    QPointer<TPanelLink> m_lista;
    std::optional<IdDeclaracao> m_declaracao;
    IMostraCampos *m_mostraCampos = nullptr;
    ListaPendencias m_pendencias;
};

} // namespace zirk
