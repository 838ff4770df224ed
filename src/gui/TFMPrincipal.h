#pragma once

#include "gui/BarrasPrincipal.h"
#include "gui/IMostraCampos.h"
#include "gui/TFrameGenerico.h"

#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>

#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zirk {

// The main window: the tree of the open declaration's sheets on the left, the title and the current
// sheet on the right, and the ways of moving between sheets (the tree, the previous and next buttons
// with their drop-down lists, the "&Fichas" menu). The tree owns the sheets of the open declaration.
class TFMPrincipal : public QMainWindow, public IMostraCampos
{
    Q_OBJECT

public:
    static constexpr const char *Titulo = "ZIRK2007";
    static constexpr int LarguraArvore = 169;

    explicit TFMPrincipal(QWidget *pai = nullptr);
    ~TFMPrincipal() override;

    // The main window of the run, or none.
    static TFMPrincipal *Instancia();
    // The place a rural sheet serves: the text of the parent of the selected node ("Brasil" or
    // "Exterior"); "Brasil" when there is no such node.
    static std::string LocalDaAtividadeRural();

    // Opens a declaration (closing the one open first) or, with none, closes it.
    void AtivarDeclaracao(const std::optional<IdDeclaracao> &id);
    bool DeclaracaoAberta() const { return m_declaracao.has_value(); }

    void MontarArvoreFichas();
    void TreeViewChange(QTreeWidgetItem *no);
    QTreeWidgetItem *LocalizarNo(const std::string &texto) const;
    QTreeWidgetItem *LocalizarFicha(const std::string &titulo) const;
    void IrParaFicha(const std::string &texto);
    void VoltarTopo();
    void MostrarTitulo(const std::string &texto);
    void MostrarRelacaoFichas(int largura);
    void MostrarCampo(const IdDeclaracao &id, const Pendencia &pendencia) override;

    void tbAnteriorClick();
    void tbProximoClick();
    // A press on the lower right of the button lists the nodes before (after) the selected one;
    // returns whether it did, otherwise the press is a plain click.
    bool tbAnteriorMouseDown(int x, int y);
    bool tbProximoMouseDown(int x, int y);
    void MenuNavegacaoClick(QTreeWidgetItem *no);
    void MenuNavegacaoVoltarClick() { VoltarTopo(); }
    // From the tool button (doBotao) or the menu item, each of which has already toggled itself.
    void miMostrarTreeViewClick(bool doBotao);
    void tvTreeViewEnter();

    // Every exception that reaches the event loop.
    void ApplicationEventsException(const std::exception &excecao);
    // Brings the window to the front, restoring it when minimised.
    void RestaurarJanela();

    QTreeWidget *Arvore() const { return m_tvTreeView; }
    TFrameGenerico *FichaAtual() const { return m_fichaAtual; }
    TFrameGenerico *FichaDoNo(const QTreeWidgetItem *no) const;
    std::string ClasseDoNo(const QTreeWidgetItem *no) const;
    const BarrasPrincipal &Barras() const { return m_barras; }
    QString TituloMostrado() const { return m_pTitulo->text(); }
    QWidget *AreaFichas() const { return m_areaFichas; }
    bool ArvoreVisivel() const { return !m_pSelecaoFichas->isHidden(); }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    struct NoComFicha
    {
        std::shared_ptr<TFrameGenerico> ficha;
        std::string classe;
    };

    void MontarRegioes();
    QWidget *MontarFundoPrincipal();
    QWidget *MontarLadoConteudo();
    void LigarComandos();
    void LigarNavegacao();
    template<class Acao> void Ligar(QAction *acao, Acao acaoProtegida);
    void FecharDeclaracao();
    void LimparArvore();
    QTreeWidgetItem *NovoNo(QTreeWidgetItem *pai, const std::string &texto);
    int Indice(const QTreeWidgetItem *no) const;
    void MostrarNo(QTreeWidgetItem *no);
    void AtivarFichaDoNo(QTreeWidgetItem *no);
    void TrocarFichaAtual(TFrameGenerico *ficha);
    void AtualizarGrupo(QTreeWidgetItem *grupo);
    void ReconstruirMenuFichas();
    void HabilitarAnteriorProximo(const QTreeWidgetItem *no);
    void ListarNavegacao(bool anteriores);
    QAction *ItemDeNavegacao(QMenu *menu, QTreeWidgetItem *no);
    void IrParaPrimeiraFichaDesde(int indice);

    BarrasPrincipal m_barras;
    QStackedWidget *m_fundos = nullptr;
    QWidget *m_pFundoImagem = nullptr;
    QWidget *m_pSelecaoFichas = nullptr;
    QTreeWidget *m_tvTreeView = nullptr;
    QSplitter *m_splitterPrincipal = nullptr;
    QFrame *m_pFundoLadoConteudo = nullptr;
    QLabel *m_pTitulo = nullptr;
    QScrollArea *m_pFichas = nullptr;
    QWidget *m_areaFichas = nullptr;
    QWidget *m_paPendencias = nullptr;

    std::optional<IdDeclaracao> m_declaracao;
    std::map<const QTreeWidgetItem *, NoComFicha> m_fichas;
    std::vector<QTreeWidgetItem *> m_ordem; // every node in tree order
    TFrameGenerico *m_fichaAtual = nullptr;
    std::optional<QTreeWidgetItem *> m_grupoAtual;
};

} // namespace zirk
