#pragma once

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>

#include <initializer_list>
#include <string>

namespace zirk {

// The regions of the main window: the light yellow background while no declaration is open; with
// one, the tree panel on the left and, on the right, the sheet's title, the sheet area and the
// pending-issue panel under it.
class RegioesPrincipal
{
public:
    static constexpr int LarguraArvore = 169;

    // Made as the window's central widget, with the tree control in the tree panel.
    RegioesPrincipal(QMainWindow &janela, QWidget *arvore);

    // The background without a declaration, or the regions of an open one.
    void MostrarDeclaracao(bool aberta);
    bool EmFundoImagem() const { return m_fundos->currentIndex() == 0; }
    void MostrarTitulo(const std::string &texto);
    // Without a sheet the title panel blends into the sheet area.
    void EsvaziarTitulo();
    // Below 0 hides the panel, 0 shows it as it was, above 0 with that size; the menu item and the
    // tool button that toggle it follow.
    static void MostrarPainel(QSplitter *divisor, QWidget *painel, std::initializer_list<QAction *> marcas,
                              int tamanho);

    QWidget *pSelecaoFichas = nullptr;
    QSplitter *splitterPrincipal = nullptr;
    QLabel *pTitulo = nullptr;
    QWidget *areaFichas = nullptr;
    QSplitter *splitterPendencia = nullptr;
    QWidget *paPendencias = nullptr;

private:
    QWidget *MontarFundoPrincipal(QWidget *arvore);
    QWidget *MontarLadoConteudo();

    QStackedWidget *m_fundos = nullptr;
    QFrame *m_pFundoLadoConteudo = nullptr;
    QScrollArea *m_pFichas = nullptr;
};

} // namespace zirk
