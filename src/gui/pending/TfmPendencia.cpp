#include "gui/pending/TfmPendencia.h"

#include "base/settings/TAcessibilidade.h"
#include "base/settings/TIni.h"
#include "facade/IFachadaZirk.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/CaixaDaJanela.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/common/TfrAcessibilidade.h"
#include "gui/common/TfrSelecaoACB.h"
#include "gui/pending/TfrImpressaoPendencias.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"
#include "printing/common/ArquivoPdf.h"
#include "printing/kit/VisualizacaoImpressaoQt.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace zirk {

namespace {

constexpr const char *Explicacao
    = "       Os ERROS impedem a gravação da declaração para entrega à DVN, enquanto os "
      "AVISOS são apenas \nalertas de pendências que não impedem a gravação da mesma.";
// Icons that fit the 18-pixel lines of the list.
constexpr int TamanhoIcone = 16;

QLabel *Rotulo(const char *nome, const QString &texto, QWidget *pai)
{
    auto *rotulo = new QLabel(texto, pai);
    rotulo->setObjectName(nome);
    return rotulo;
}

} // namespace

TfmPendencia::TfmPendencia(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, QWidget *pai)
    : QWidget(pai, Qt::Window)
    , m_fachada(std::move(fachada))
    , m_configuracao(std::move(configuracao))
{
    setObjectName("fmPendencia");
    setWindowTitle(QString::fromUtf8(Titulo));
    MontarJanela();
    resize(625, 474);
    if (QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    hide();
}

void TfmPendencia::MontarJanela()
{
    m_paContainer = new QWidget(this);
    m_paContainer->setObjectName("PaContainer");
    m_paContainer->setAutoFillBackground(true);
    QPalette branco = m_paContainer->palette();
    branco.setColor(QPalette::Window, Qt::white);
    m_paContainer->setPalette(branco);
    auto *layoutContainer = new QVBoxLayout(m_paContainer);
    layoutContainer->setContentsMargins(0, 0, 0, 0);
    m_lista = NovaLista();
    layoutContainer->addWidget(m_lista);

    PaNotificacao = Rotulo("PaNotificacao", QString(), this);
    QFont fonte("Arial");
    fonte.setBold(true);
    PaNotificacao->setFont(fonte);
    PaNotificacao->setWordWrap(true);
    QPalette marinho = PaNotificacao->palette();
    marinho.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    PaNotificacao->setPalette(marinho);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_paContainer, 1);
    layout->addWidget(PaNotificacao);
    layout->addWidget(MontarRodape());
}

QWidget *TfmPendencia::MontarRodape()
{
    auto *rodape = new QWidget(this);
    auto *explicacao = Rotulo("lbExplicacao", QString::fromUtf8(Explicacao), rodape);
    lbNrErros = Rotulo("lbNrErros", "0", rodape);
    lbNrAvisos = Rotulo("lbNrAvisos", "0", rodape);
    auto *contagens = new QHBoxLayout;
    contagens->addWidget(Rotulo("lbErros", "Erros:", rodape));
    contagens->addWidget(lbNrErros);
    contagens->addSpacing(24);
    contagens->addWidget(Rotulo("lbAvisos", "Avisos:", rodape));
    contagens->addWidget(lbNrAvisos);
    contagens->addStretch();
    auto *ok = new QPushButton("&OK", rodape);
    ok->setObjectName("BitBtnOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &TfmPendencia::BitBtnOKClick);
    auto *imprimir = new QPushButton("&Imprimir", rodape);
    imprimir->setObjectName("BitBtnImprimir");
    connect(imprimir, &QPushButton::clicked, this, [this] {
        GuardaExcecoes::Executar([this] {
            relatorio::VisualizacaoImpressaoQt visualizacao(this,
                                                            ArquivoPdf::Gravacao(m_configuracao.Disco()));
            TfrImpressaoPendencias::Imprimir(*Lista(), m_declaracao ? m_declaracao->GetCPFFormatado() : "",
                                             visualizacao);
        });
    });
    contagens->addWidget(imprimir);
    contagens->addWidget(ok);
    contagens->addWidget(AjudaZirk::Botao(this, ContextoAjuda));
    auto *layout = new QVBoxLayout(rodape);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(explicacao);
    layout->addLayout(contagens);
    return rodape;
}

TPanelLink *TfmPendencia::NovaLista()
{
    auto *lista = new TPanelLink(m_paContainer);
    lista->SetImagens({style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(TamanhoIcone),
                       style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(TamanhoIcone)});
    connect(lista, &TPanelLink::OnClickLink, this, [this](const TLabelLink *linha) {
        GuardaExcecoes::Executar([this, linha] { lstPendenciasClick(linha); });
    });
    // Enter on an issue highlighted by the keys goes to its field, as choosing it from Alt+S's list does.
    connect(lista, &TPanelLink::OnEnterLink, this, [this](const TLabelLink *linha) {
        GuardaExcecoes::Executar([this, linha] {
            if (linha->GetPendencia())
                SeguirEFechar(*linha->GetPendencia());
        });
    });
    return lista;
}

int TfmPendencia::Verificar()
{
    lbNrErros->setText("0");
    lbNrAvisos->setText("0");
    PaNotificacao->setText(QString::fromUtf8(Aguarde));
    m_pendencias.clear();
    m_fachada->Cadastro<CadastroDeclaracoes>()
        .RecuperarDeclaracao(*m_declaracao)
        ->VerificarPendencias(m_pendencias);
    if (m_pendencias.empty()) {
        MostrarSemPendencias();
        return SemPendencias;
    }
    MostrarPendencias();
    return Lista()->NumeroErros() > 0 ? ComErros : SomenteAvisos;
}

void TfmPendencia::MostrarPendencias()
{
    TPanelLink *lista = Lista();
    lista->setEnabled(true);
    PaNotificacao->setText(QString::fromUtf8(ComoCorrigir));
    PaNotificacao->show();
    lista->Preencher(m_pendencias);
    MostrarContagens();
    lista->update();
}

void TfmPendencia::MostrarSemPendencias()
{
    TPanelLink *lista = Lista();
    lista->setEnabled(false);
    lista->Limpar();
    // Two empty lines take no height; they only keep the texts in the places the window has for them.
    lista->Adicionar(QString(), -1, std::nullopt);
    lista->Adicionar(QString(), -1, std::nullopt);
    lista->Adicionar(QString::fromUtf8(SemPendencia1), -1, std::nullopt);
    lista->Adicionar(QString::fromUtf8(SemPendencia2), -1, std::nullopt);
    PaNotificacao->hide();
    MostrarContagens();
}

void TfmPendencia::MostrarContagens()
{
    lbNrErros->setText(QString::number(Lista()->NumeroErros()));
    lbNrAvisos->setText(QString::number(Lista()->NumeroAvisos()));
}

// The list lent to the main window goes when that window drops it; a new one then takes its place
// here, filled from the last check.
TPanelLink *TfmPendencia::Lista()
{
    if (!m_lista) {
        m_lista = NovaLista();
        m_paContainer->layout()->addWidget(m_lista);
        if (m_pendencias.empty())
            MostrarSemPendencias();
        else
            m_lista->Preencher(m_pendencias);
    }
    return m_lista;
}

void TfmPendencia::RecolherLista()
{
    TPanelLink *lista = Lista();
    if (lista->parentWidget() == m_paContainer)
        return;
    lista->setParent(m_paContainer);
    m_paContainer->layout()->addWidget(lista);
    lista->show();
}

void TfmPendencia::lstPendenciasClick(const TLabelLink *linha)
{
    if (linha && linha->GetPendencia())
        SeguirPendencia(*linha->GetPendencia());
}

void TfmPendencia::SeguirPendencia(const Pendencia &pendencia)
{
    if (m_mostraCampos && m_declaracao)
        m_mostraCampos->MostrarCampo(*m_declaracao, pendencia);
}

// Each box opens once the key has been handled: a check run meanwhile may replace this window,
// which must not go while its key is still being delivered.
void TfmPendencia::keyPressEvent(QKeyEvent *evento)
{
    if (evento->key() == Qt::Key_F11 && evento->modifiers() == Qt::NoModifier
        && m_configuracao.GetMostraAcessibilidade()) {
        QTimer::singleShot(0, this, [this] {
            GuardaExcecoes::Executar([this] {
                TfrAcessibilidade::MostrarDaFicha(m_configuracao, TAcessibilidade::ChavePendencias, *this);
            });
        });
        return;
    }
    // Escape closes the window as its OK button does.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    if (TfrSelecaoACB::PedidoDeSelecao(m_configuracao, evento->key(), evento->modifiers())) {
        QTimer::singleShot(0, this, [this] { GuardaExcecoes::Executar([this] { SelecionarPendencia(); }); });
        return;
    }
    QWidget::keyPressEvent(evento);
}

// The list is filled from this window's last check. A check run again meanwhile may have replaced
// the issues, or this window: the choice then belongs to none of them and is dropped.
void TfmPendencia::SelecionarPendencia()
{
    auto &selecao = CaixaDaJanela<TfrSelecaoACB>(*this);
    selecao.PreencherPendencias(m_pendencias);
    QPointer<TfmPendencia> janela(this);
    // A window closed meanwhile was replaced by a new check.
    if (selecao.exec() != QDialog::Accepted || !janela || !isVisible())
        return;
    const std::optional<int> escolha = selecao.Escolha(TfrSelecaoACB::LinhasDe(m_pendencias));
    if (!escolha || *escolha >= static_cast<int>(m_pendencias.size()))
        return;
    SeguirEFechar(m_pendencias[static_cast<size_t>(*escolha)]);
}

// Taken by value, a copy: showing the field may run a new check that refills the list, or replaces this
// window, which then closes no more.
void TfmPendencia::SeguirEFechar(Pendencia pendencia)
{
    QPointer<TfmPendencia> janela(this);
    SeguirPendencia(pendencia);
    if (janela)
        close();
}

} // namespace zirk
