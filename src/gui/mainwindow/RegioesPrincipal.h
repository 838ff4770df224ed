#pragma once

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zirk {

class ArvoreDaJanela;

// The regions of the main window: the light yellow background while no declaration is open; with
// one, the tree panel on the left and, on the right, the sheet's title, the sheet area and the
// pending-issue panel under it.
class RegioesPrincipal
{
public:
    static constexpr int LarguraArvore = 169;

    // The regions of an open declaration.
    struct Regioes
    {
        QWidget *pSelecaoFichas = nullptr;
        QSplitter *splitterPrincipal = nullptr;
        QLabel *pTitulo = nullptr;
        QWidget *areaFichas = nullptr;
        QSplitter *splitterPendencia = nullptr;
        QWidget *paPendencias = nullptr;
        QFrame *pFundoLadoConteudo = nullptr;
        QScrollArea *pFichas = nullptr;
    };

    // The two panels a command shows or hides.
    enum class Painel { Arvore, Pendencias };

    // Made as the window's central widget; the tree panel holds that tree's control.
    RegioesPrincipal(QMainWindow &janela, const ArvoreDaJanela &arvore);

    // The regions of an open declaration, made when first asked for: the program starts without one,
    // and the window is built and shown without them.
    const Regioes &DaDeclaracao() const;

    // The background without a declaration, or the regions of an open one.
    void MostrarDeclaracao(bool aberta);
    bool EmFundoImagem() const { return m_fundos->currentIndex() == 0; }
    QString TituloMostrado() const { return DaDeclaracao().pTitulo->text(); }
    bool PainelVisivel(Painel painel) const;
    void MostrarTitulo(const std::string &texto);
    // Without a sheet the title panel blends into the sheet area.
    void EsvaziarTitulo();
    // Below 0 hides the panel, 0 shows it as it was, above 0 with that size; the menu item and the
    // tool button that toggle it follow at once, and the panel when its regions are made.
    void MostrarPainel(Painel painel, std::initializer_list<QAction *> marcas, int tamanho);

private:
    QWidget *MontarFundoPrincipal(Regioes &regioes) const;
    QWidget *MontarLadoConteudo(Regioes &regioes) const;
    void AplicarAoPainel(Painel painel, int tamanho) const;
    static void EsvaziarTitulo(const Regioes &regioes);

    QStackedWidget *m_fundos = nullptr;
    const ArvoreDaJanela &m_arvore;
    mutable std::unique_ptr<Regioes> m_regioes;
    // What the commands asked of the panels before their regions were made, in order.
    std::vector<std::pair<Painel, int>> m_pedidosAosPaineis;
};

} // namespace zirk
