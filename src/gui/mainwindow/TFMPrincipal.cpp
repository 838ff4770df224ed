#include "gui/mainwindow/TFMPrincipal.h"

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/CursorEspera.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/common/Produto.h"
#include "gui/keyboard/TeclasAdiante.h"
#include "gui/notices/TfmAvisoTeste.h"
#include "gui/notices/TfmMostraQuadroAberturaFicha.h"
#include "model/common/ERepositorio.h"
#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"
#include "operations/declarations/Conversao.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QTimer>

#include <filesystem>
#include <system_error>
#include <utility>

namespace zirk {

namespace {

constexpr int ContextoAjudaTela = 15505;
constexpr const char *PerguntaEsconderArvore
    = "Essa opção esconde a relação das fichas e a seleção das mesmas é feita%lpor meio dos 4º e 5º ícones "
      "da barra de ferramentas.%l%lPara que as fichas sejam visualizadas à esquerda da tela, selecione o "
      "botão%lCancelar ou, após clicar em OK, selecione no menu Ferramentas a opção%lMostrar relação de "
      "fichas.";

} // namespace

TFMPrincipal::TFMPrincipal(ServicosPrograma servicos, QWidget *pai)
    : QMainWindow(pai)
    , m_servicos(std::move(servicos))
    , m_barras(*this)
    , m_regioes(*this, m_arvore)
    , m_comandos(*this, m_barras)
    , m_teclas(*this, *this, m_servicos.configuracao, m_sessao)
    , m_pendencias(m_servicos.fachada, m_servicos.configuracao)
    , m_navegacao(*this, m_arvore, m_regioes, m_barras, m_servicos.configuracao)
    , m_acompanhamento(*this, *this, m_pendencias, m_navegacao, m_regioes, m_barras, m_servicos.configuracao)
    , m_sessao({*this, m_navegacao, m_regioes, m_barras, m_comandos, m_acompanhamento,
                m_servicos.configuracao, m_servicos.mensagens},
               *this, m_servicos.fachada)
    , m_fechamento(*this, m_sessao, m_navegacao, m_arvore, m_acompanhamento, m_pendencias,
                   m_servicos.configuracao, m_servicos.mensagens)
{
    setObjectName("FMPrincipal");
    AplicarConfiguracaoRegional();
    LigarComandos();
    LigarNavegacao();
    // Key preview: the window sees the keys of its controls first, and the exceptions sent to the
    // application.
    m_ganchos = m_servicos.teclado->Acompanhar(Ganchos());
    resize(1000, 700);
    GuardaExcecoes::Executar([this] { FormCreate(); });
}

TFMPrincipal::~TFMPrincipal()
{
    m_ganchos.reset();
    m_acompanhamento.Encerrar();
    // The pending-issue window follows its issues through this window.
    m_pendencias.Liberar();
    // The tree's sheets lie in the sheet area; they leave it before the window's children go.
    m_navegacao.Limpar();
}

void TFMPrincipal::miMostrarQuadroAberturaFichaClick()
{
    TfmMostraQuadroAberturaFicha::Mostrar(Configuracao(), m_barras.miMostrarQuadroAberturaFicha, this);
}

void TFMPrincipal::miMostrarInformaesdeAcessibilidadeClick()
{
    m_comandos.AlternarPreferencia(m_servicos.configuracao, *m_barras.miMostrarInformaesdeAcessibilidade,
                                   &TIni::SetMostraAcessibilidade, &TIni::GetMostraAcessibilidade);
    // "Voltar para o início" follows the preference at once.
    m_navegacao.ReconstruirMenuDoGrupo();
}

void TFMPrincipal::miMostrarAnimacaoAberturaClick()
{
    m_comandos.AlternarPreferencia(m_servicos.configuracao, *m_barras.miMostrarAnimacaoAbertura,
                                   &TIni::SetMostraAnimacaoAbertura, &TIni::GetMostraAnimacaoAbertura);
}

void TFMPrincipal::ExecutarComando(const Comando &comando)
{
    m_sessao.ComecarComando();
    std::optional<TeclasAdiante> teclasAdiante;
    if (comando.ficha == Comando::Guardada)
        GuardarAntesDoComando(teclasAdiante);
    if (comando.fecharPrimeiro && !m_fechamento.FecharPrimeiro(comando.fecharPrimeiro, teclasAdiante))
        return;
    comando.executar(*this);
}

// A box storing the sheet comes to (the taxpayer's questions unanswered) is one the person did not type
// for: it takes only the keys typed once it has been read, and the keys typed before it wait for the
// window the command opens.
void TFMPrincipal::GuardarAntesDoComando(std::optional<TeclasAdiante> &teclasAdiante)
{
    teclasAdiante.emplace(*this, TeclasAdiante::DaJanela::Nenhuma);
    m_sessao.GuardarFichaAtual();
    if (teclasAdiante->MostrouCaixaLida())
        teclasAdiante->SeguirParaAProximaJanela();
    else
        teclasAdiante.reset();
}

void TFMPrincipal::LigarComandos()
{
    m_comandos.Ligar(m_barras.Sairdoprograma1, [this] { m_fechamento.SairDoPrograma(); });
    m_comandos.Ligar(m_barras.tbTreeView, [this] { miMostrarTreeViewClick(true); });
    m_comandos.Ligar(m_barras.miMostrarTreeView, [this] { miMostrarTreeViewClick(false); });
    m_barras.tbTreeView->setChecked(true);
    m_barras.miMostrarTreeView->setChecked(true);
    m_comandos.LigarIdasAFichas([this](const std::string &destino) { m_navegacao.IrParaFicha(destino); });
    for (const Comando &comando : Comandos()) {
        for (QAction *BarrasPrincipal::*acao : comando.acoes)
            m_comandos.Ligar(m_barras.*acao, comando.quando, [this, &comando] { ExecutarComando(comando); });
    }
    m_comandos.HabilitarQuando(Comando::Quando::Sempre, true);
    m_comandos.LigarMenuImpressao();
    m_comandos.LigarAjuda();
}

void TFMPrincipal::AplicarConfiguracaoRegional()
{
    // The Brazilian locale gives ',' for decimals, '.' for thousands, "R$" before the amount and
    // dates as "dd/MM/yyyy"; the program's own formatting follows the same rules.
    QLocale brasil(QLocale::Portuguese, QLocale::Brazil);
    brasil.setNumberOptions(QLocale::DefaultNumberOptions);
    QLocale::setDefault(brasil);
}

void TFMPrincipal::tbtCalculadoraClick()
{
    AbrirCalculadora(this);
}

void TFMPrincipal::AbrirCalculadora(QWidget *dono)
{
    // Over a dialog the calculator opens anew, the one shown closed first (its numbers stay): one of
    // another window would be blocked by the modal dialog.
    if (m_frmCalculadora && (dono != this || m_frmCalculadora->parentWidget() != this))
        delete m_frmCalculadora;
    if (!m_frmCalculadora)
        m_frmCalculadora = new TfrmCalculadora(m_calculadora, dono);
    m_frmCalculadora->show();
    m_frmCalculadora->raise();
}

void TFMPrincipal::ComFichaRecarregada(const std::function<void()> &passo)
{
    m_navegacao.ComFichaRecarregada(passo);
}

// The store must hold nothing of the old model while converting: the declaration is closed and
// opened again in its new model. The keys a person types on meanwhile are for the conversion's question,
// which comes once the declaration has closed, and for the notice that ends the conversion: they wait
// for them, past a box the closing comes to first (the taxpayer's questions unanswered), which takes
// only the keys typed once it has been read.
//
// The conversion works on what the sheet shown stored (a loss typed on the rural result, the name typed
// on the taxpayer's sheet): the sheet stores it first, and the declaration's key is taken afterwards.
// The boxes storing the sheet comes to (the taxpayer's questions unanswered) and the questions the
// conversion may ask before it closes the declaration (a rectifying declaration, a rural loss) come only
// now and then: the person did not type for them, and they take only the keys typed once they have been
// read.
void TFMPrincipal::miConverterClick()
{
    if (!m_sessao.Declaracao())
        return;
    std::optional<TeclasAdiante> teclasAdiante(std::in_place, *this, TeclasAdiante::DaJanela::Nenhuma);
    if (!m_fechamento.GuardarParaFechar(&*teclasAdiante))
        return;
    IdDeclaracao id = *m_sessao.Declaracao();
    if (!Conversao::PodeConverter(*m_sessao.Fachada(), Mensagens(), &id))
        return;
    CursorEspera espera;
    const SessaoDeclaracao::Reabertura reabertura(m_sessao, id);
    AtivarDeclaracao(std::nullopt);
    // The question and the notice, its only boxes, each end a stretch of the work.
    Conversao::ConverterDeclaracao(*m_sessao.Fachada(), teclasAdiante->CaixasDoFim(Mensagens()), &id);
    teclasAdiante.reset();
    AtivarDeclaracao(id);
}

// The tree of the same model is built again alike, so the sheet shown is found again by its place
// and loads what the import brought.
void TFMPrincipal::Importar(const std::function<void(const IdDeclaracao &)> &importacao)
{
    if (!m_sessao.Declaracao() || !m_fechamento.GuardarParaFechar())
        return;
    const IdDeclaracao id = *m_sessao.Declaracao();
    const int mostrado = m_arvore.Indice(m_navegacao.Arvore()->currentItem());
    const SessaoDeclaracao::Reabertura reabertura(m_sessao, id);
    auto reabrir = [this, &id, mostrado] {
        const OfertasDeImportacao::Suspensao semOferta(*m_servicos.ofertasImportacao);
        AtivarDeclaracao(id);
        if (mostrado > 1 && mostrado < static_cast<int>(m_arvore.Ordem().size()))
            m_navegacao.MostrarDesde(m_arvore.Ordem()[mostrado]);
    };
    AtivarDeclaracao(std::nullopt);
    try {
        importacao(id);
    } catch (...) {
        reabrir();
        throw;
    }
    reabrir();
}

bool TFMPrincipal::ImprimirRecibo(const std::string &cpf, const std::string &arquivo)
{
    return m_servicos.imprimirRecibo && m_servicos.imprimirRecibo(cpf, arquivo, this);
}

// The sheets' imports ("&Importar") run as the menu's do. The sheet that asks lies in the tree, which
// the import closes and builds again, so the import runs after the sheet's click has returned; the
// sheet is shown again afterwards (Importar).
void TFMPrincipal::AoPedirImportacao(const PassoImportacao &passo, bool oferecida)
{
    if (oferecida && m_servicos.ofertasImportacao->Suspensas())
        return;
    QTimer::singleShot(0, this, [this, passo] {
        GuardaExcecoes::Executar([this, &passo] {
            Importar([this, &passo](const IdDeclaracao &id) { passo(*m_sessao.Fachada(), id, this); });
        });
    });
}

// The settings are read where they are used. The accessibility texts and the opening animation come
// with their own windows, and the help file with its pages: all three start here.
void TFMPrincipal::FormCreate()
{
    if (Configuracao().GetMostraAnimacaoAbertura())
        TFmAvisoTeste::MostrarAbertura(Mensagens());
    // A data folder that went missing would fail the listing of the stored declarations at every
    // activation of the window; the program makes it again, and a folder it cannot make is reported
    // by the store.
    std::error_code semPasta;
    std::filesystem::create_directories(Configuracao().GetDirDados(), semPasta);
    // A store that cannot start (a data folder that cannot be written, a file in its place, an index
    // another program keeps locked) is told once; the window then starts without declarations, and each
    // command that needs the store tries again (FachadaDoPrograma) and says why it cannot.
    try {
        m_sessao.FachadaIniciada();
    } catch (const std::exception &falha) {
        Mensagens().MostrarErro("%s", {std::string(falha.what())});
    }
    AvisarDoInicio();
    m_sessao.HabilitarComandos();
    m_sessao.AtualizarTela();
    m_comandos.AjustarMenusExercicio();
    if (QScreen *tela = QGuiApplication::primaryScreen())
        AjustarATela(tela->size(), tela->logicalDotsPerInch());
    m_acompanhamento.MostrarPainel(-1);
    const TIni &ini = Configuracao();
    const bool pendenciaAberta = ini.GetPendenciaAberta();
    m_barras.miMostrarPendencias->setChecked(pendenciaAberta);
    m_barras.tbMostrarPendencia->setChecked(pendenciaAberta);
    const std::pair<QAction *, bool> marcas[] = {
        {m_barras.miMostrarQuadroAberturaFicha, ini.GetMostraTelasMensagens()},
        {m_barras.miMostrarAnimacaoAbertura, ini.GetMostraAnimacaoAbertura()},
        {m_barras.miMostrarInformaesdeAcessibilidade, ini.GetMostraAcessibilidade()},
    };
    for (const auto &[item, marcado] : marcas) {
        item->setCheckable(true);
        item->setChecked(marcado);
    }
}

void TFMPrincipal::AvisarDoInicio()
{
    // The settings file refused: the program runs on the defaults, and the person knows why.
    if (!Configuracao().AvisoDeLeitura().empty())
        Mensagens().MostrarAviso("%s", {Configuracao().AvisoDeLeitura()});
    if (!m_sessao.Fachada())
        return;
    // Told once, in one box: what the store's start put back, and what it had to hold back.
    std::string texto;
    for (const std::string &aviso : m_sessao.Fachada()->Cadastro<CadastroDeclaracoes>().AvisosDeInicio())
        texto += (texto.empty() ? "" : "\n\n") + aviso;
    if (!texto.empty())
        Mensagens().MostrarAviso("%s", {texto});
}

void TFMPrincipal::AjustarATela(const QSize &tela, double pontosPorPolegada)
{
    const bool fontesPequenas = pontosPorPolegada <= 96;
    if (tela.width() >= 800 && tela.height() >= 600 && fontesPequenas) {
        MostrarRelacaoFichas(RegioesPrincipal::LarguraArvore);
    } else {
        MostrarRelacaoFichas(-1);
        setWindowState(windowState() | Qt::WindowMaximized);
        Mensagens().MostrarMensagem(TMsgErro::FmtMsgErr(AvisoTela, {Produto, Produto}), Produto,
                                    TipoMensagem::Informacao, BotaoOk | BotaoAjuda, false, ContextoAjudaTela);
    }
    if (tela.width() == 800 || tela.height() == 600 || !fontesPequenas)
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TFMPrincipal::closeEvent(QCloseEvent *evento)
{
    // A failure of the closing lets the window close: nothing would let the person out otherwise.
    bool fechar = true;
    GuardaExcecoes::Executar([&] { fechar = m_fechamento.AoFecharJanela(); });
    if (!fechar) {
        evento->ignore();
        return;
    }
    m_pendencias.Liberar();
    QMainWindow::closeEvent(evento);
}

void TFMPrincipal::changeEvent(QEvent *evento)
{
    QMainWindow::changeEvent(evento);
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        GuardaExcecoes::Executar([this] { FormActivate(); });
}

void TFMPrincipal::FormActivate()
{
    if (TFrameGenerico *ficha = m_sessao.FichaSelecionada())
        ficha->Atualizar();
    m_sessao.HabilitarComandos();
}

void TFMPrincipal::LigarNavegacao()
{
    m_comandos.Ligar(m_barras.tbAnterior, [this] { m_navegacao.Anterior(); });
    m_comandos.Ligar(m_barras.tbProximo, [this] { m_navegacao.Seguinte(); });
}

void TFMPrincipal::MontarArvore(bool completa)
{
    m_navegacao.Montar(completa, *m_servicos.catalogo, ContextoDasFichas(),
                       [this](TFrameGenerico &ficha) { LigarFicha(ficha); });
}

// What the sheets of the tree work with, from the moment they are made.
ContextoFicha TFMPrincipal::ContextoDasFichas()
{
    return {FachadaDoPrograma(), Configuracao(), Escolhas(), Mensagens()};
}

// A sheet the catalogue keeps may stand at several nodes: it is heard once.
void TFMPrincipal::LigarFicha(TFrameGenerico &ficha)
{
    connect(&ficha, &TFrameGenerico::AlteracaoAvisada, this, &TFMPrincipal::AoAvisarAlteracao,
            Qt::UniqueConnection);
    connect(&ficha, &TFrameGenerico::ConversaoPedida, this, &TFMPrincipal::AoPedirConversao,
            Qt::UniqueConnection);
    connect(&ficha, &TFrameGenerico::ImportacaoPedida, this, &TFMPrincipal::AoPedirImportacao,
            Qt::UniqueConnection);
    connect(&ficha, &TFrameGenerico::CalculadoraPedida, this, &TFMPrincipal::AbrirCalculadora,
            Qt::UniqueConnection);
}

void TFMPrincipal::AoAvisarAlteracao()
{
    m_acompanhamento.AoMudarFoco(QApplication::focusWidget());
}

// The conversion frees the sheet that asked for it: it waits until the sheet's work is over.
void TFMPrincipal::AoPedirConversao()
{
    QTimer::singleShot(0, this, [this] { GuardaExcecoes::Executar([this] { miConverterClick(); }); });
}

// A failure of the handler itself is logged and goes no further: it would come back here.
bool TFMPrincipal::ExcecaoDoPrograma(QEvent *evento)
{
    if (evento->type() != EventoExcecao::Tipo)
        return false;
    evento->accept();
    try {
        ApplicationEventsException(static_cast<EventoExcecao *>(evento)->Excecao());
    } catch (const std::exception &falha) {
        TClasseStr::GravarLog(Configuracao(), std::string("EXCEÇÃO ---> ") + falha.what());
    } catch (...) {
        TClasseStr::GravarLog(Configuracao(), "EXCEÇÃO ---> ");
    }
    return true;
}

// What the window asks of every event of the application, in this order: each takes the event or lets it
// go on to the next.
std::vector<GanchoDeEventos> TFMPrincipal::Ganchos()
{
    return {
        [this](QObject &, QEvent &evento) { return ExcecaoDoPrograma(&evento); },
        [this](QObject &objeto, QEvent &evento) { return m_teclas.TeclaDaJanela(&objeto, &evento); },
        [this](QObject &, QEvent &evento) { return AjudaZirk::AjudaDoMenu(*this, &evento); },
        [this](QObject &objeto, QEvent &evento) { return m_comandos.AtalhoDaJanela(&objeto, &evento); },
        [this](QObject &objeto, QEvent &evento) { return ToqueNaJanela(objeto, evento); },
    };
}

// Only watches: a key or a click in the window is the person acting again after a refused save. It watches
// the application, not the window: the key or the click goes to any control of the window, in sheets made
// long after it, and a control that takes it never hands it on to the window.
bool TFMPrincipal::ToqueNaJanela(const QObject &objeto, const QEvent &evento)
{
    if ((evento.type() == QEvent::KeyPress || evento.type() == QEvent::MouseButtonPress)
        && objeto.isWidgetType() && static_cast<const QWidget &>(objeto).window() == this)
        m_sessao.EsquecerRecusaAvisada();
    return false;
}

void TFMPrincipal::miMostrarTreeViewClick(bool doBotao)
{
    // Each control has toggled itself; the other one still tells how the tree was.
    const bool mostrada
        = doBotao ? m_barras.miMostrarTreeView->isChecked() : m_barras.tbTreeView->isChecked();
    if (!mostrada) {
        MostrarRelacaoFichas(0);
        return;
    }
    const bool esconder = Mensagens().PerguntarOKCancelar(PerguntaEsconderArvore) == ResultadoModal::Ok;
    // Cancelled, the tree stays as it was and the toggled control is checked again.
    MostrarRelacaoFichas(esconder ? -1 : 0);
}

void TFMPrincipal::MostrarRelacaoFichas(int largura)
{
    m_regioes.MostrarPainel(RegioesPrincipal::Painel::Arvore,
                            {m_barras.miMostrarTreeView, m_barras.tbTreeView}, largura);
}

void TFMPrincipal::MostrarCampo(const IdDeclaracao &id, const Pendencia &pendencia)
{
    AcompanhamentoPendencias::FocoSemObservacao semObservacao(m_acompanhamento);
    if (!m_sessao.Aberta())
        AtivarDeclaracao(id);
    m_navegacao.MostrarPendencia(pendencia);
}

void TFMPrincipal::ApplicationEventsException(const std::exception &excecao)
{
    const std::string mensagem = excecao.what();
    if (!GuardaExcecoes::DoPrograma(excecao))
        GuardaExcecoes::AnunciarFalha(excecao);
    if (const auto *repositorio = dynamic_cast<const ERepositorio *>(&excecao)) {
        m_sessao.AoFalharRepositorio(*repositorio);
    } else if (dynamic_cast<const EInOutBasesError *>(&excecao)) {
        Mensagens().MostrarErro("Arquivo corrompido: %s", {mensagem});
        // The program ends once the message is closed: without the tables nothing can go on.
        QTimer::singleShot(0, this, &QWidget::close);
    } else if (dynamic_cast<const EAvisoZirk *>(&excecao) && !mensagem.empty()) {
        Mensagens().MostrarAviso("%s", {mensagem});
    } else if ((dynamic_cast<const Ezirk *>(&excecao) || dynamic_cast<const EInvalido *>(&excecao))
               && !mensagem.empty()) {
        // A rule of the declaration or a refused value speaks to the user: it is always shown.
        Mensagens().MostrarErro("%s", {mensagem});
    } else if (!mensagem.empty() && Configuracao().GetExcecao()) {
        Mensagens().MostrarErro("Mensagem de exceção não tratada :%l--> %s", {mensagem});
    }
    TClasseStr::GravarLog(Configuracao(), "EXCEÇÃO ---> " + mensagem);
}

void TFMPrincipal::RestaurarJanela()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

} // namespace zirk
