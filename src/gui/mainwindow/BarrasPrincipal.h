#pragma once

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

#include <string>
#include <unordered_map>

namespace zirk {

// The tool bars and the menu skeleton of the main window, with their captions and hints. The window
// connects the commands it has; the others stay disabled until their commands exist.
class BarrasPrincipal
{
public:
    explicit BarrasPrincipal(QMainWindow &janela);

    QAction *tbtNova, *tbtAbrir, *tbtFechar;
    QAction *tbAnterior, *tbProximo, *tbTreeView;
    QAction *tbtImprimir, *tbtPendencias, *tbtCalculadora;
    QAction *tbtPreparar, *tbtInternet, *tbtHelp;
    QAction *tbTutorial, *tb80Anos, *tbMurbinho, *tbMemoria, *tbMostrarPendencia;

    QMenu *menuDeclaracao, *menuPreenchimento, *menuFichas, *menuFerramentas, *menuAjuda;
    QMenu *menuImpressao, *menuNavegacao;
    QAction *miMostrarTreeView, *miMostrarPendencias, *Sairdoprograma1;
    QToolBar *tbNavegacao;

    // The button, item or submenu of that object name; nullptr when the bars made none.
    QAction *Acao(const char *nome) const;

private:
    // Gives the action its object name and keeps it under that name, so that the commands find
    // their actions without a search through the whole window.
    QAction *Nomear(QAction *acao, const char *nome);
    QToolBar *NovaBarra(const char *nome);
    static QPixmap Figura(const char *nome, int icone, const QStyle &estilo);
    QIcon Icone(const char *nome, int icone) const;
    QAction *Botao(QToolBar *barra, const char *nome, const char *dica, int icone);
    // A menu item with its help context (0: none) and shortcut (none: nullptr).
    QAction *Item(QMenu *menu, const char *nome, const char *legenda, int contextoAjuda = 0,
                  const char *atalho = nullptr);
    QMenu *Submenu(QMenu *menu, const char *nome, const char *legenda, int contextoAjuda = 0);
    void MontarBarras();
    void MontarMenus();
    void MontarMenuDeclaracao();
    void MontarMenuPreenchimento();
    void MontarMenuFerramentas();
    void MontarMenuAjuda();
    void MontarMenuImpressao(QMenu *menu);
    void MontarMenuImpressaoSuspenso(QMenu *menu);

    QMainWindow &m_janela;
    std::unordered_map<std::string, QAction *> m_acoes;
};

} // namespace zirk
