#include "gui/sheets/kit/FichaListaBase.h"

#include "gui/common/GuardaExcecoes.h"
#include "gui/controls/FocoDeOutraJanela.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>
#include <vector>

namespace zirk {

namespace {

QGroupBox *Quadro(const QString &titulo, QWidget *conteudo)
{
    auto *quadro = new QGroupBox(titulo);
    auto *layout = new QHBoxLayout(quadro);
    layout->addWidget(conteudo);
    return quadro;
}

// Each control after the one before it in the tab order.
void Encadear(const std::vector<QWidget *> &ordem)
{
    for (size_t i = 1; i < ordem.size(); ++i)
        QWidget::setTabOrder(ordem[i - 1], ordem[i]);
}

} // namespace

FichaListaBase::FichaListaBase(const ContextoFicha &contexto, DescricaoLista descricao, QWidget *pai)
    : TFrameGenerico(contexto, pai)
    , m_descricao(std::move(descricao))
    , m_navegador(new TZirkNavigator)
    , m_lDados(new QLabel(m_descricao.rotuloDados))
    , m_lNro(new QLabel)
    , m_detalhe(new QGridLayout)
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(MontarTopo());
    auto *titulo = new QHBoxLayout;
    QFont negrito = m_lDados->font();
    negrito.setBold(true);
    m_lDados->setFont(negrito);
    m_lNro->setFont(negrito);
    m_lNro->setObjectName("lNro");
    titulo->addWidget(m_lDados);
    titulo->addWidget(m_lNro);
    titulo->addStretch();
    layout->addSpacing(6);
    layout->addLayout(titulo);
    layout->addLayout(m_detalhe);
    layout->addStretch();
}

QWidget *FichaListaBase::MontarTopo()
{
    m_navegador->setObjectName("ZirkNavigator1");
    m_navegador->SetVisibleButtons({TZirkNavigator::nbFirst, TZirkNavigator::nbPrior, TZirkNavigator::nbNext,
                                    TZirkNavigator::nbLast, TZirkNavigator::nbInsert,
                                    TZirkNavigator::nbDelete});
    m_navegador->SetHints(m_descricao.dicas);
    m_navegador->setFixedSize(6 * 28, 25);
    connect(m_navegador, &TZirkNavigator::Antes, this, [this](TZirkNavigator::TNavigateBtn botao) {
        GuardaExcecoes::Executar([&] { Navegar(botao); });
    });
    auto *topo = new QWidget;
    auto *layout = new QHBoxLayout(topo);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Quadro("Consulta/Atualização", m_navegador));
    if (m_descricao.Ordenavel()) {
        layout->addWidget(MontarOrdem());
        layout->addWidget(MontarPesquisa());
    }
    layout->addStretch();
    return topo;
}

QWidget *FichaListaBase::MontarOrdem()
{
    auto *ordem = new QWidget;
    auto *layout = new QVBoxLayout(ordem);
    layout->setContentsMargins(0, 0, 0, 0);
    m_rbNroitem = new QRadioButton("N° do item");
    m_rbNroitem->setObjectName("rbNroitem");
    m_rbNroitem->setChecked(true);
    m_rbCodigo = new QRadioButton(m_descricao.rotuloOrdemCodigo);
    m_rbCodigo->setObjectName("rbCodigo");
    layout->addWidget(m_rbNroitem);
    layout->addWidget(m_rbCodigo);
    connect(m_rbNroitem, &QRadioButton::clicked, this,
            [this] { GuardaExcecoes::Executar([&] { Ordenar(false); }); });
    connect(m_rbCodigo, &QRadioButton::clicked, this,
            [this] { GuardaExcecoes::Executar([&] { Ordenar(true); }); });
    return Quadro("Ordenar por:", ordem);
}

QWidget *FichaListaBase::MontarPesquisa()
{
    auto *pesquisa = new QWidget;
    auto *layout = new QHBoxLayout(pesquisa);
    layout->setContentsMargins(0, 0, 0, 0);
    m_lPesquisar = new QLabel(m_descricao.pesquisaNumero);
    m_ePesquisar = new QLineEdit("1");
    m_ePesquisar->setObjectName("ePesquisar");
    m_ePesquisar->setFixedWidth(m_ePesquisar->fontMetrics().horizontalAdvance("00000") + 12);
    m_gbPesquisa = new TGridBox;
    m_gbPesquisa->setObjectName("gbPesquisa");
    m_gbPesquisa->setMaxLength(2);
    m_gbPesquisa->setFixedWidth(m_gbPesquisa->fontMetrics().horizontalAdvance("0000") + 30);
    m_gbPesquisa->hide();
    layout->addWidget(m_lPesquisar);
    layout->addWidget(m_ePesquisar);
    layout->addWidget(m_gbPesquisa);
    layout->addStretch();
    connect(m_ePesquisar, &QLineEdit::textEdited, this,
            [this] { GuardaExcecoes::Executar([&] { PesquisarNumero(); }); });
    connect(m_gbPesquisa, &TGridBox::ItemClicado, this,
            [this](int linha) { GuardaExcecoes::Executar([&] { PesquisarCodigo(linha); }); });
    return Quadro("Pesquisar por", pesquisa);
}

void FichaListaBase::MostrarOrdem(bool porCodigo)
{
    if (!m_descricao.Ordenavel())
        return;
    m_rbNroitem->setChecked(!porCodigo);
    m_rbCodigo->setChecked(porCodigo);
    m_lDados->setVisible(!porCodigo);
    m_lNro->setVisible(!porCodigo);
    m_ePesquisar->setVisible(!porCodigo);
    m_gbPesquisa->setVisible(porCodigo);
    m_lPesquisar->setText(porCodigo ? m_descricao.pesquisaCodigo : m_descricao.pesquisaNumero);
}

// The search field takes as many digits as the count of items has.
void FichaListaBase::MostrarNumero(int numero, int quantidade)
{
    const QString texto = QString::number(numero);
    m_lNro->setText(texto);
    if (!m_ePesquisar)
        return;
    m_ePesquisar->setMaxLength(static_cast<int>(QString::number(std::max(quantidade, 1)).size()));
    m_ePesquisar->setText(texto);
}

void FichaListaBase::OrdemDosCampos(std::initializer_list<QWidget *> campos,
                                    std::initializer_list<QWidget *> depois)
{
    m_campos.assign(campos);
    std::vector<QWidget *> ordem(campos);
    std::vector<QWidget *> seguintes(depois);
    if (seguintes.empty())
        for (QWidget *pesquisa : {static_cast<QWidget *>(m_ePesquisar), static_cast<QWidget *>(m_gbPesquisa)})
            if (pesquisa && std::find(ordem.begin(), ordem.end(), pesquisa) == ordem.end())
                seguintes.push_back(pesquisa);
    ordem.insert(ordem.end(), seguintes.begin(), seguintes.end());
    Encadear(ordem);
    m_ordem = ordem;
    m_origens.clear();
    for (QWidget *controle : ordem) {
        m_origens.insert(controle);
        controle->installEventFilter(this);
    }
    m_navegador->installEventFilter(this);
}

void FichaListaBase::NavegadorNaOrdem(LugarDoNavegador lugar, QWidget *primeiro)
{
    m_navegador->SetTabStop(true);
    m_navegador->installEventFilter(this);
    m_primeiroCampo = primeiro;
    std::vector<QWidget *> ordem;
    if (m_rbNroitem)
        ordem = {m_rbNroitem, m_rbCodigo};
    m_ordemDepoisDoNavegador = lugar == LugarDoNavegador::Primeiro && !ordem.empty();
    ordem.insert(m_ordemDepoisDoNavegador ? ordem.begin() : ordem.end(), m_navegador);
    ordem.push_back(primeiro);
    Encadear(ordem);
    // Qt moves only the control placed after another: the fields already in their order follow the first
    // one again.
    Encadear(m_ordem);
}

QWidget *FichaListaBase::DepoisDoNavegador() const
{
    if (m_ordemDepoisDoNavegador)
        return m_rbCodigo->isChecked() ? m_rbCodigo : m_rbNroitem;
    return PrimeiroCampo();
}

QWidget *FichaListaBase::PrimeiroCampo() const
{
    for (QWidget *campo : m_campos)
        if (campo->isVisible() && campo->isEnabled())
            return campo;
    return m_primeiroCampo;
}

bool FichaListaBase::EhCampo(const QWidget *controle) const
{
    for (const QWidget *w = controle; w && w != this; w = w->parentWidget())
        if (std::find(m_campos.begin(), m_campos.end(), w) != m_campos.end())
            return true;
    return false;
}

// Qt has moved the focus when the control that had it is told: the control now focused is where the
// leaving went. Going back (Shift+Tab), into a pop-up or to another window is no leaving of the item.
void FichaListaBase::Deixado(const QWidget *controle, const QFocusEvent &evento)
{
    if (!m_origens.contains(controle))
        return;
    const Qt::FocusReason motivo = evento.reason();
    // The focus going to another window (a box opened by the leaving itself, a menu) and coming back
    // moves nothing: a leaving told before stays told.
    if (FocoDeOutraJanela(motivo))
        return;
    QWidget *destino = QApplication::focusWidget();
    const bool adiante = motivo != Qt::BacktabFocusReason;
    m_saida = adiante && destino && destino->window() == window() && !EhCampo(destino) ? destino : nullptr;
}

// A box opened by the leaving (a limit passed) has had the activation meanwhile, and the window system
// gives it back to the window in its own time: until then the focus is the window's own focus child.
bool FichaListaBase::SaiuDoItem()
{
    const QWidget *foco = QApplication::focusWidget();
    if (!foco || foco->window() != window())
        foco = window()->focusWidget();
    const bool saiu = m_saida && foco == m_saida;
    m_saida = nullptr;
    return saiu;
}

void FichaListaBase::AtalhosNavegacao(std::initializer_list<QWidget *> controles, Qt::Key anterior)
{
    for (QWidget *controle : controles) {
        m_atalhos.insert(controle, anterior);
        controle->installEventFilter(this);
    }
}

std::optional<TZirkNavigator::TNavigateBtn> FichaListaBase::BotaoDoAtalho(const QObject *controle,
                                                                          const QKeyEvent &tecla) const
{
    const auto atalho = m_atalhos.constFind(controle);
    if (atalho == m_atalhos.constEnd() || tecla.modifiers() != Qt::AltModifier
        || !Configuracao().GetMostraAcessibilidade())
        return std::nullopt;
    if (tecla.key() == Qt::Key_E)
        return TZirkNavigator::nbDelete;
    if (tecla.key() == Qt::Key_W)
        return TZirkNavigator::nbNext;
    if (tecla.key() == *atalho)
        return TZirkNavigator::nbPrior;
    return std::nullopt;
}

// The navigator takes no text: a person who types there types the next item. The item the button
// "new" shows takes the character in its first field, and the keys typed after it follow there; a new
// item the sheet held back (a question answered "Não") takes nothing.
bool FichaListaBase::DigitadoNoNavegador(const QKeyEvent &tecla)
{
    const QString texto = tecla.text();
    if (texto.isEmpty() || !texto.at(0).isPrint() || texto.at(0).isSpace()
        || (tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    m_navegador->Pressionar(TZirkNavigator::nbInsert);
    QWidget *primeiro = PrimeiroCampo();
    if (!Inserindo() || !primeiro)
        return true;
    primeiro->setFocus(Qt::TabFocusReason);
    const std::unique_ptr<QKeyEvent> paraOCampo(tecla.clone());
    QCoreApplication::sendEvent(primeiro, paraOCampo.get());
    return true;
}

bool FichaListaBase::eventFilter(QObject *objeto, QEvent *evento)
{
    if (evento->type() == QEvent::FocusOut)
        Deixado(static_cast<QWidget *>(objeto), *static_cast<QFocusEvent *>(evento));
    if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::ShortcutOverride)
        return TFrameGenerico::eventFilter(objeto, evento);
    auto *tecla = static_cast<QKeyEvent *>(evento);
    const std::optional<TZirkNavigator::TNavigateBtn> botao = BotaoDoAtalho(objeto, *tecla);
    // An accessibility key is the field's, never a menu's of the same letter.
    if (evento->type() == QEvent::ShortcutOverride) {
        if (!botao)
            return TFrameGenerico::eventFilter(objeto, evento);
        evento->accept();
        return true;
    }
    if (botao) {
        m_navegador->Pressionar(*botao);
        return true;
    }
    if (objeto != m_navegador)
        return TFrameGenerico::eventFilter(objeto, evento);
    if (tecla->key() == Qt::Key_Tab && tecla->modifiers() == Qt::NoModifier)
        if (QWidget *seguinte = DepoisDoNavegador()) {
            seguinte->setFocus(Qt::TabFocusReason);
            return true;
        }
    return DigitadoNoNavegador(*tecla) || TFrameGenerico::eventFilter(objeto, evento);
}

} // namespace zirk
