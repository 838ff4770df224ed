#pragma once

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QToolBar>

#include <vector>

namespace zirk {

// The tool bars and the menu skeleton of the main window, with their captions and hints. The window
// connects the commands it has; the others stay disabled until their commands exist. Each button and
// item is a member named as its object name (which the accessibility texts and the tests read), so
// that the commands reach their actions through the compiler, never by a name looked up at run time.
class BarrasPrincipal
{
public:
    explicit BarrasPrincipal(QMainWindow &janela);

    QToolBar *tbNavegacao, *tbImprimirPendencias, *tbSites;
    QAction *tbtNova, *tbtAbrir, *tbtFechar;
    QAction *tbAnterior, *tbProximo, *tbTreeView;
    QAction *tbtImprimir, *tbtPendencias, *tbtCalculadora;
    QAction *tbtPreparar, *tbtInternet, *tbtHelp;
    QAction *tbTutorial, *tb80Anos, *tbMurbinho, *tbMemoria, *tbMostrarPendencia;

    QMenu *menuDeclaracao, *menuPreenchimento, *menuFichas, *menuFerramentas, *menuAjuda;
    QMenu *menuImpressao, *menuNavegacao;
    // "&Declaração", with the print submenu (miImprimir) and its items.
    QAction *miNova, *miAbrir, *miFechar, *miExcluir, *miImprimir, *miImportarExercAnterior, *miPendencias;
    QAction *miPreparar, *MiInternet, *Sairdoprograma1;
    QAction *miPrintDeclaracao, *miPrintRecibo, *miPrintDarf, *miPrintDarfBarras,
        *miDarfdemultaporentregaematraso;
    // The print button's menu.
    QAction *popDeclaracao, *popRecibo, *popDarf, *popDarfBarras, *popDarfdeMultaporAtrasonaEntrega;
    // "&Preenchimento".
    QAction *miCompleta, *miSimplificada, *miResumo, *miComprovante, *miCarneLeao, *miRuralBrasil;
    QAction *miRuralExterior, *miImportarGC, *miGC, *miImportarME, *miTALV, *MiRendaVar;
    // "Ferramen&tas".
    QAction *miConverter, *miCalculadora, *miGravar, *miRestaurar, *miMostrarInformaesdeAcessibilidade;
    QAction *miMostrarAnimacaoAbertura, *miMostrarQuadroAberturaFicha, *miMostrarTreeView,
        *miMostrarPendencias;
    // "&Ajuda".
    QAction *miHelpConteudo, *miTutorial, *miHelpInstrucoes, *Comofazerpara2, *miErrosFrequentes, *miFaq;
    QAction *InformaessobreAcessibilidade1, *miOutros, *mi80Anos, *miMurbinho,
        *MemriadaReceitaFederaldoBrasil1;
    QAction *miSobre;

    // The actions that have a key, held as they are made: the window keeps their keys from its fields
    // (ComandosPrincipal::AtalhoDaJanela) at every key typed, without looking through its children.
    const std::vector<const QAction *> &ComAtalho() const { return m_comAtalho; }

private:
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

    void DefinirAtalho(QAction *acao, const QKeySequence &atalho);

    QMainWindow &m_janela;
    std::vector<const QAction *> m_comAtalho;
};

} // namespace zirk
