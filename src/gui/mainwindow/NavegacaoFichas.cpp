#include "gui/mainwindow/NavegacaoFichas.h"

#include "gui/common/AjudaZirk.h"
#include "gui/common/GuardaExcecoes.h"
#include "model/common/TClasseStr.h"

#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QToolBar>

#include <utility>

namespace zirk {

namespace {

constexpr const char *VoltarParaInicio = "Voltar para o início";

} // namespace

NavegacaoFichas::NavegacaoFichas(QWidget &janela, ArvoreDaJanela &arvore, RegioesPrincipal &regioes,
                                 BarrasPrincipal &barras, const TIni &configuracao)
    : m_janela(janela)
    , m_arvore(arvore)
    , m_regioes(regioes)
    , m_barras(barras)
    , m_configuracao(configuracao)
{
    OuvirSetas();
    LigarArvore(*m_arvore.Controle());
}

QTreeWidget *NavegacaoFichas::Arvore() const
{
    m_regioes.DaDeclaracao();
    return m_arvore.Controle();
}

// Each button's presses are heard on the button itself, before the button takes them.
void NavegacaoFichas::OuvirSetas()
{
    const std::pair<QAction *, bool> setas[] = {{m_barras.tbAnterior, true}, {m_barras.tbProximo, false}};
    for (const auto &[acao, anteriores] : setas) {
        QWidget *botao = m_barras.tbNavegacao->widgetForAction(acao);
        std::vector<GanchoDeEventos> clique {
            [this, botao, anteriores = anteriores](QObject &, QEvent &evento) {
                return CliqueNaSeta(*botao, evento, anteriores);
            }};
        m_ganchos.push_back(std::make_unique<GanchosDeEventos>(*botao, std::move(clique)));
    }
}

void NavegacaoFichas::LigarArvore(QTreeWidget &arvore)
{
    QObject::connect(&arvore, &QTreeWidget::itemClicked, &m_janela,
                     [this](QTreeWidgetItem *no) { GuardaExcecoes::Executar([&] { MostrarDesde(no); }); });
    // The arrows of the tree, which has the focus, walk the sheets.
    QObject::connect(&arvore, &QTreeWidget::currentItemChanged, &m_janela,
                     [this, &arvore](QTreeWidgetItem *no, QTreeWidgetItem *anterior) {
                         if (arvore.hasFocus())
                             GuardaExcecoes::Executar([&] { PercorrerArvore(no, anterior); });
                     });
    // Only watches: the focus goes on into the tree.
    std::vector<GanchoDeEventos> foco {[this](QObject &, QEvent &evento) {
        if (evento.type() == QEvent::FocusIn)
            RegistrarEntradaNaArvore();
        return false;
    }};
    m_ganchos.push_back(std::make_unique<GanchosDeEventos>(arvore, std::move(foco)));
}

void NavegacaoFichas::RegistrarEntradaNaArvore() const
{
    if (QTreeWidgetItem *no = Arvore()->currentItem())
        TClasseStr::GravarLog(m_configuracao,
                              "OnEnter do tree-view - Item selecionado: " + no->text(0).toStdString());
}

void NavegacaoFichas::Montar(bool completa, CatalogoFichas &catalogo, const ContextoFicha &contexto,
                             const std::function<void(TFrameGenerico &)> &ligar)
{
    m_fichaAtual = nullptr;
    m_noAtual = nullptr;
    // The tree is filled in its place.
    Arvore();
    m_arvore.Montar(completa, catalogo, contexto, ligar);
}

// The group's menu goes with the nodes it points at.
void NavegacaoFichas::Limpar()
{
    m_fichaAtual = nullptr;
    m_noAtual = nullptr;
    m_grupoAtual.reset();
    m_arvore.Limpar();
}

// The sheet of the node the arrows reach is shown, and the keyboard stays in the tree for the next
// arrow (Tab goes on into the sheet). A group is passed over: going down to its first sheet, going up
// to the sheet before it.
void NavegacaoFichas::PercorrerArvore(QTreeWidgetItem *no, QTreeWidgetItem *anterior)
{
    QTreeWidgetItem *ficha
        = m_arvore.Indice(no) < m_arvore.Indice(anterior) ? m_arvore.FichaAte(no) : nullptr;
    if (!ficha)
        ficha = m_arvore.FichaDesde(no);
    if (!ficha)
        return;
    // Up from the first sheet reaches no other: the highlight goes back to it, shown as it is.
    if (ficha == anterior) {
        const QSignalBlocker semMudanca(Arvore());
        Arvore()->setCurrentItem(ficha);
        return;
    }
    if (MostrarNo(ficha, Teclado::NaArvore))
        Arvore()->setFocus(Qt::OtherFocusReason);
}

void NavegacaoFichas::MostrarDesde(QTreeWidgetItem *no)
{
    if (QTreeWidgetItem *ficha = m_arvore.FichaDesde(no))
        MostrarNo(ficha);
}

void NavegacaoFichas::MostrarPrimeiraFicha()
{
    if (m_arvore.Ordem().size() > 1)
        MostrarDesde(m_arvore.Ordem()[1]);
}

bool NavegacaoFichas::MostrarNo(QTreeWidgetItem *no, Teclado teclado)
{
    if (!TrocarFichaAtual(m_arvore.FichaDoNo(no)))
        return false;
    MarcarNoMostrado(no);
    AtivarFichaDoNo(no, teclado);
    return true;
}

// Every way a sheet is shown highlights its node and gives the "Fichas" menu and the arrows its place.
void NavegacaoFichas::MarcarNoMostrado(QTreeWidgetItem *no)
{
    RealcarNo(no);
    AtualizarGrupo(no->parent());
    HabilitarAnteriorProximo(no);
}

void NavegacaoFichas::RealcarNo(QTreeWidgetItem *no)
{
    m_noAtual = no;
    QSignalBlocker semMudanca(Arvore());
    Arvore()->setCurrentItem(no);
}

// The sheet shown is left whatever node is shown next, its own too (or another node of the same sheet,
// as a rural sheet's of the other place): what was typed is stored before the sheet loads again. It is
// left before the new node is highlighted: a save the store refuses, or a value a field refuses, keeps it
// shown, its own node highlighted in the tree (the arrows or a click may have moved the highlight
// already).
bool NavegacaoFichas::TrocarFichaAtual(TFrameGenerico *ficha)
{
    try {
        if (m_fichaAtual && !DeixarFicha(*m_fichaAtual, TFrameGenerico::SeRecusado::Ficar)) {
            RealcarNo(m_noAtual);
            return false;
        }
    } catch (...) {
        RealcarNo(m_noAtual);
        throw;
    }
    m_fichaAtual = ficha;
    return true;
}

bool NavegacaoFichas::DeixarFicha(TFrameGenerico &ficha, TFrameGenerico::SeRecusado seRecusado)
{
    bool deixada = false;
    m_sessao->GuardarFicha([&] { deixada = ficha.Desativar(seRecusado); });
    return deixada;
}

void NavegacaoFichas::GuardarFichaAtual()
{
    if (!m_fichaAtual)
        return;
    m_sessao->GuardarFicha([this] { m_fichaAtual->Guardar(); });
}

void NavegacaoFichas::ComFichaRecarregada(const std::function<void()> &passo)
{
    TFrameGenerico *ficha = m_fichaAtual;
    if (ficha)
        DeixarFicha(*ficha, TFrameGenerico::SeRecusado::Sair);
    passo();
    if (ficha)
        ficha->Ativar(m_regioes.DaDeclaracao().areaFichas, m_sessao->DeclaracaoMostrada());
}

void NavegacaoFichas::AtivarFichaDoNo(QTreeWidgetItem *no, Teclado teclado)
{
    TFrameGenerico *ficha = m_arvore.FichaDoNo(no);
    MostrarTitulo(ficha->GetNomeFicha());
    ficha->SetLocal(ArvoreDaJanela::LocalDoNo(no));
    if (teclado == Teclado::NaFicha)
        ficha->Ativar(m_regioes.DaDeclaracao().areaFichas, m_sessao->DeclaracaoMostrada());
    else
        ficha->Exibir(m_regioes.DaDeclaracao().areaFichas, m_sessao->DeclaracaoMostrada());
    // A sheet may retitle itself while loading.
    MostrarTitulo(ficha->GetNomeFicha());
    // Help asked from the tree tells about the sheet shown (whose topic may follow the model loaded).
    AjudaZirk::DefinirContexto(Arvore(), AjudaZirk::ContextoDe(ficha));
}

// The field being typed runs its exit handling as its sheet is left below (the focus taken to the sheet,
// as a person leaving the field takes it); no other field is entered on the way, whose own check would
// speak of a value nobody typed.
void NavegacaoFichas::MostrarPendencia(const Pendencia &pendencia)
{
    QTreeWidgetItem *no = m_arvore.LocalizarFicha(pendencia.Ficha);
    TFrameGenerico *ficha = no ? m_arvore.FichaDoNo(no) : nullptr;
    if (!ficha || !TrocarFichaAtual(ficha))
        return;
    MarcarNoMostrado(no);
    MostrarTitulo(ficha->GetNomeFicha());
    ficha->SetLocal(ArvoreDaJanela::LocalDoNo(no));
    ficha->AtivarPendencia(m_regioes.DaDeclaracao().areaFichas, m_sessao->DeclaracaoMostrada(), pendencia);
    MostrarTitulo(ficha->GetNomeFicha());
}

void NavegacaoFichas::AtualizarGrupo(QTreeWidgetItem *grupo)
{
    if (m_grupoAtual && *m_grupoAtual == grupo)
        return;
    m_grupoAtual = grupo;
    ReconstruirMenuDoGrupo();
}

void NavegacaoFichas::ReconstruirMenuDoGrupo()
{
    if (!m_grupoAtual)
        return;
    QMenu *menu = m_barras.menuFichas;
    menu->clear();
    QTreeWidgetItem *grupo = *m_grupoAtual;
    if (!grupo) {
        menu->menuAction()->setVisible(false);
        return;
    }
    for (int i = 0; i < grupo->childCount(); ++i)
        ItemDeNavegacao(menu, grupo->child(i));
    if (grupo->childCount() < 10 && m_configuracao.GetMostraAcessibilidade()) {
        QAction *voltar = menu->addAction(QString::fromUtf8(VoltarParaInicio));
        QObject::connect(voltar, &QAction::triggered, &m_janela,
                         [this] { GuardaExcecoes::Executar([this] { VoltarTopo(); }); });
    }
    menu->menuAction()->setVisible(true);
}

QAction *NavegacaoFichas::ItemDeNavegacao(QMenu *menu, QTreeWidgetItem *no)
{
    // The items show the node texts as they are: no accelerators.
    QAction *item = menu->addAction(QString(no->text(0)).replace('&', "&&"));
    QObject::connect(item, &QAction::triggered, &m_janela,
                     [this, no] { GuardaExcecoes::Executar([this, no] { MostrarDesde(no); }); });
    return item;
}

void NavegacaoFichas::HabilitarAnteriorProximo(const QTreeWidgetItem *no)
{
    m_barras.tbAnterior->setEnabled(true);
    m_barras.tbProximo->setEnabled(true);
    const int indice = m_arvore.Indice(no);
    if (indice == 1)
        m_barras.tbAnterior->setEnabled(false);
    else if (indice == static_cast<int>(m_arvore.Ordem().size()) - 1)
        m_barras.tbProximo->setEnabled(false);
}

void NavegacaoFichas::VoltarTopo()
{
    MostrarDesde(m_arvore.Ordem().empty() ? nullptr : m_arvore.Ordem().front());
}

void NavegacaoFichas::Anterior()
{
    if (QTreeWidgetItem *no = m_arvore.FichaAnterior())
        MostrarNo(no);
}

void NavegacaoFichas::Seguinte()
{
    if (QTreeWidgetItem *no = m_arvore.FichaSeguinte())
        MostrarNo(no);
}

bool NavegacaoFichas::ListarSeNaSeta(int x, int y, bool anteriores)
{
    if (x < 15 || y < 18)
        return false;
    ListarNavegacao(anteriores);
    return true;
}

void NavegacaoFichas::ListarNavegacao(bool anteriores)
{
    QMenu *menu = m_barras.menuNavegacao;
    menu->clear();
    for (QTreeWidgetItem *no : m_arvore.NosDeNavegacao(anteriores))
        ItemDeNavegacao(menu, no);
}

bool NavegacaoFichas::CliqueNaSeta(QWidget &botao, const QEvent &evento, bool anteriores)
{
    if (evento.type() != QEvent::MouseButtonPress || !botao.isEnabled())
        return false;
    const QPoint ponto = static_cast<const QMouseEvent &>(evento).position().toPoint();
    bool listou = false;
    GuardaExcecoes::Executar([&] { listou = ListarSeNaSeta(ponto.x(), ponto.y(), anteriores); });
    if (!listou)
        return false;
    m_barras.menuNavegacao->popup(botao.mapToGlobal(QPoint(0, botao.height())));
    return true;
}

} // namespace zirk
