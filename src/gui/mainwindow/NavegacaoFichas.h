#pragma once

#include "base/settings/TIni.h"
#include "gui/keyboard/GanchosDeEventos.h"
#include "gui/mainwindow/ArvoreDaJanela.h"
#include "gui/mainwindow/BarrasPrincipal.h"
#include "gui/mainwindow/CatalogoFichas.h"
#include "gui/mainwindow/RegioesPrincipal.h"
#include "gui/sheets/kit/ContextoFicha.h"
#include "gui/sheets/kit/TFrameGenerico.h"
#include "model/common/IdDeclaracao.h"
#include "model/common/Pendencia.h"

#include <QTreeWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zirk {

// The moves between the open declaration's sheets: the tree's clicks and arrows, the previous and next
// buttons with the lists their arrows open, the "&Fichas" menu of the shown sheet's group and the jump to a
// pending issue's field. It keeps the sheet shown and the node highlighted for it; the window's session
// says which declaration the sheets show.
class NavegacaoFichas
{
public:
    // Where the keyboard goes as a sheet is shown: to its first field, or it stays in the tree.
    enum class Teclado { NaFicha, NaArvore };

    // What the moves ask of the declaration session that uses them: the declaration open, which every sheet
    // shown shows, and a sheet's storing run as one save of the declaration's files, which the session
    // follows (the window's key and title take the name stored).
    class DaSessao
    {
    public:
        virtual const IdDeclaracao &DeclaracaoMostrada() const = 0;
        virtual void GuardarFicha(const std::function<void()> &guardar) = 0;

    protected:
        virtual ~DaSessao() = default;
    };

    // The navigation buttons' arrows, and the tree's clicks, arrows and focus, are heard from now on.
    // `janela` holds the connections.
    NavegacaoFichas(QWidget &janela, ArvoreDaJanela &arvore, RegioesPrincipal &regioes,
                    BarrasPrincipal &barras, const TIni &configuracao);
    NavegacaoFichas(const NavegacaoFichas &) = delete;
    NavegacaoFichas &operator=(const NavegacaoFichas &) = delete;

    // The session the sheets are shown for, which is made after the moves it uses.
    void Servir(DaSessao &sessao) { m_sessao = &sessao; }
    // The tree of one model, its sheets made with `contexto` and each handed to `ligar`.
    void Montar(bool completa, CatalogoFichas &catalogo, const ContextoFicha &contexto,
                const std::function<void(TFrameGenerico &)> &ligar);
    // No sheet shown, no node, no group menu.
    void Limpar();

    // Shows the node's sheet or, for a group, the first sheet after it in tree order; no node, nothing.
    // A value refused as the sheet shown is left keeps it shown, its node highlighted, the keyboard in
    // the field refused (TrocarFichaAtual).
    void MostrarDesde(QTreeWidgetItem *no);
    // Whether the node's sheet is shown.
    bool MostrarNo(QTreeWidgetItem *no, Teclado teclado = Teclado::NaFicha);
    void MostrarPrimeiraFicha();
    // A group node leads to the first sheet after it.
    void IrParaFicha(const std::string &texto) { MostrarDesde(m_arvore.LocalizarNo(texto)); }
    void VoltarTopo();
    void Anterior();
    void Seguinte();
    // A press on the lower right of a navigation button lists the nodes before (after) the selected
    // one; returns whether it did, otherwise the press is a plain click.
    bool ListarSeNaSeta(int x, int y, bool anteriores);
    // The sheet of a pending issue, its field given the keyboard.
    void MostrarPendencia(const Pendencia &pendencia);
    // "Voltar para o início" follows the accessibility preference at once.
    void ReconstruirMenuDoGrupo();
    void RegistrarEntradaNaArvore() const;

    TFrameGenerico *FichaAtual() const { return m_fichaAtual; }
    // The sheet of the node highlighted in the tree, or none.
    TFrameGenerico *FichaSelecionada() const { return m_arvore.FichaDoNo(Arvore()->currentItem()); }
    // Leaves the sheet, which stores what it holds; whether it was left (TFrameGenerico::Desativar).
    bool DeixarFicha(TFrameGenerico &ficha, TFrameGenerico::SeRecusado seRecusado);
    // The sheet shown stores what it holds and stays shown.
    void GuardarFichaAtual();
    // The sheet shown is left while `passo` runs and loads again afterwards.
    void ComFichaRecarregada(const std::function<void()> &passo);

    // The tree in its panel, made with the regions of a declaration when first asked for.
    QTreeWidget *Arvore() const;

private:
    // The tree's clicks and arrows show the node they reach; its focus is logged.
    void LigarArvore(QTreeWidget &arvore);
    void OuvirSetas();
    // A press on the arrow of "previous" or "next" lists the sheets that way; elsewhere the button has it.
    bool CliqueNaSeta(QWidget &botao, const QEvent &evento, bool anteriores);
    void PercorrerArvore(QTreeWidgetItem *no, QTreeWidgetItem *anterior);
    // The node highlighted in the tree, as the sheet shown's, with no sheet left or shown for it.
    void RealcarNo(QTreeWidgetItem *no);
    void MarcarNoMostrado(QTreeWidgetItem *no);
    void AtivarFichaDoNo(QTreeWidgetItem *no, Teclado teclado);
    // Whether the sheet shown was left for `ficha`.
    bool TrocarFichaAtual(TFrameGenerico *ficha);
    void AtualizarGrupo(QTreeWidgetItem *grupo);
    void HabilitarAnteriorProximo(const QTreeWidgetItem *no);
    void ListarNavegacao(bool anteriores);
    QAction *ItemDeNavegacao(QMenu *menu, QTreeWidgetItem *no);
    void MostrarTitulo(const std::string &texto) { m_regioes.MostrarTitulo(texto); }

    QWidget &m_janela;
    ArvoreDaJanela &m_arvore;
    RegioesPrincipal &m_regioes;
    BarrasPrincipal &m_barras;
    const TIni &m_configuracao;
    DaSessao *m_sessao = nullptr;
    TFrameGenerico *m_fichaAtual = nullptr;
    // The node of the sheet shown (a sheet may stand at several nodes).
    QTreeWidgetItem *m_noAtual = nullptr;
    std::optional<QTreeWidgetItem *> m_grupoAtual;
    // The window's own concerns are heard on their controls alone, never on the whole application.
    std::vector<std::unique_ptr<GanchosDeEventos>> m_ganchos;
};

} // namespace zirk
