/*
 * Writes the delivery file of one chosen declaration to a chosen folder and then, if an offer was
 * set, passes the result on for transmission. Selecting a row or a unit triggers an early check
 * for a previous delivery; the write button repeats that check and then runs the confirmations in
 * a fixed order, each able to stop the write except the model conversion and the quotas. The
 * selected row, the destination folder and the last confirmed delivery are the state these steps
 * share. After a write the list is refreshed with its signals blocked, so the refresh does not
 * restart the checks.
 */
#include "gui/operations/TfmGravarDeclaracao.h"

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/CursorEspera.h"
#include "gui/common/EscolhaPasta.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/common/IJanelaComandos.h"
#include "gui/operations/TMsgPendencia.h"
#include "gui/operations/TfrConfirmacaoConversao.h"
#include "gui/operations/TfrImpostoPagar.h"
#include "gui/operations/TfrImpostoRestituir.h"
#include "gui/operations/TfrQuadro12_16.h"
#include "gui/pending/FmPendenciaU.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Declaracao.h"
#include "operations/declarations/ComparacaoModelos.h"
#include "operations/delivery/GeradorTXT.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zirk {

namespace {

// Compared with GetRetificadora(): 0 means that a delivered declaration is refused outright, and
// that the model conversion is proposed before a write.
constexpr int PrimeiraDeclaracao = 0;
// Results of VerificarPendencias: 2 blocks the write, 1 leaves the decision to the user, and other
// values let it continue.
constexpr int ComErrosImpeditivos = 2;
constexpr int SoAvisos = 1;
constexpr int ContextoAjuda = 15516;

} // namespace

void TfmGravarDeclaracao::Comando(IJanelaComandos &janela)
{
    {
        TfmGravarDeclaracao dialogo(janela.FachadaDaJanela(), janela.Configuracao(), janela.Mensagens(),
                                    janela.Pendencias(), &janela, janela.Janela(), nullptr,
                                    janela.Escolhas().pasta);
        // The declaration the command was asked from is the one to write: its row comes chosen, and
        // the keys typed on (the unit, "&Gravar") write it.
        dialogo.Escolher(janela.DeclaracaoDoComando());
        // Must be set before exec(): without an offer, a successful write ends with the plain
        // ConcluidaSemTransmissor message.
        dialogo.SetOfertaTransmissao(TfrQuadro12_16::Oferta(
            janela.FachadaDaJanela(), janela.Configuracao(), janela.Mensagens(),
            ResultadoTransmissao::ImpressaoDe(janela), janela.Escolhas().enderecos, &dialogo));
        dialogo.exec();
    }
    // Runs after the inner scope has closed, so the dialog's destructor has already cleared the
    // store's loaded references.
    janela.FormActivate();
}

// A null gravacao selects a GeradorTXT built from the members, because the parameters have been
// moved from by then. Members initialise in declaration order, so those three must be declared
// ahead of m_gravacao.
TfmGravarDeclaracao::TfmGravarDeclaracao(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao,
                                         TMsgErro mensagens, FmPendenciaU &pendencias,
                                         IMostraCampos *mostraCampos, QWidget *pai,
                                         std::shared_ptr<IGravacao> gravacao, EscolhaPasta escolhaPasta)
    : QDialog(pai)
    , m_fachada(std::move(fachada))
    , m_configuracao(std::move(configuracao))
    , m_mensagens(std::move(mensagens))
    , m_pendencias(pendencias)
    , m_mostraCampos(mostraCampos)
    , m_gravacao(gravacao ? std::move(gravacao)
                          : std::make_shared<GeradorTXT>(m_fachada, m_configuracao, m_mensagens))
    , m_escolhaPasta(std::move(escolhaPasta))
{
    setObjectName("TfmGravarDeclaracao");
    setWindowTitle(QString::fromUtf8(Caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    auto *titulo = new QLabel(QString::fromUtf8(Cabecalho), this);
    titulo->setObjectName("lTitulo");
    layout->addWidget(titulo);
    auto *painel = new QWidget(this);
    painel->setObjectName("Panel1");
    new QVBoxLayout(painel);
    painel->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(painel);
    m_lista = new TfrListaIdDeclaracoes(m_fachada, m_configuracao, m_mensagens, painel);
    painel->layout()->addWidget(m_lista);
    m_lista->SetMultiSelecao(false);
    m_lista->Ativar(painel, IdDeclaracao());
    connect(m_lista->ListView(), &QTreeWidget::itemSelectionChanged, this,
            [this] { GuardaExcecoes::Executar([this] { AoSelecionarDeclaracao(); }); });
    layout->addWidget(MontarUnidades());
    layout->addWidget(MontarBotoes());
    // The only stored declaration is the one to write: it comes chosen, and the keyboard goes on. Its
    // delivery is checked when the unit is chosen.
    QTreeWidget *linhas = m_lista->ListView();
    // Has to follow MontarUnidades and MontarBotoes: selecting the row runs
    // AoSelecionarDeclaracao, which uses the unit buttons and m_bGravar.
    if (linhas->topLevelItemCount() == 1)
        linhas->setCurrentItem(linhas->topLevelItem(0));
}

TfmGravarDeclaracao::~TfmGravarDeclaracao()
{
    // The store forgets what the writes loaded, so that the main window starts from the files.
    GuardaExcecoes::Executar(
        [this] { m_fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio(); });
}

QWidget *TfmGravarDeclaracao::MontarUnidades()
{
    auto *quadro = new QWidget(this);
    auto *layout = new QVBoxLayout(quadro);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *texto = new QLabel(QString::fromUtf8(TextoUnidade), quadro);
    texto->setObjectName("Label1");
    texto->setWordWrap(true);
    texto->setAlignment(Qt::AlignHCenter);
    layout->addWidget(texto);
    auto *grupo = new QGroupBox(quadro);
    grupo->setObjectName("rgGravar");
    auto *unidades = new QHBoxLayout(grupo);
    m_rgGravar = new QButtonGroup(grupo);
    // Neither unit starts checked, so the user has to pick a destination before anything is
    // written.
    for (const char *unidade : {UnidadeGravadas, UnidadePasta}) {
        auto *botao = new QRadioButton(QString::fromUtf8(unidade), grupo);
        // The unit's text doubles as the object name by which Unidade finds the button.
        botao->setObjectName(unidade);
        m_rgGravar->addButton(botao);
        unidades->addWidget(botao);
    }
    unidades->addStretch();
    // buttonClicked comes from clicks, not from setChecked, so unchecking in rbPastaClick does not
    // re-enter here. The folder is chosen first because the delivery check needs it; clicking the
    // folder unit again reopens the chooser.
    connect(m_rgGravar, &QButtonGroup::buttonClicked, this, [this] {
        GuardaExcecoes::Executar([this] {
            rbPastaClick();
            VerificarEntregaAnterior();
        });
    });
    layout->addWidget(grupo);
    return quadro;
}

QWidget *TfmGravarDeclaracao::MontarBotoes()
{
    auto *linha = new QWidget(this);
    auto *layout = new QHBoxLayout(linha);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    m_bGravar = new QPushButton(QString::fromUtf8("&Gravar"), linha);
    m_bGravar->setObjectName("bGravar");
    m_bGravar->setDefault(true);
    // Stays disabled until AoSelecionarDeclaracao sees a selected row.
    m_bGravar->setEnabled(false);
    m_bCancelar = new QPushButton(QString::fromUtf8("&Cancelar"), linha);
    m_bCancelar->setObjectName("bCancelar");
    layout->addWidget(m_bGravar);
    layout->addWidget(m_bCancelar);
    layout->addWidget(AjudaZirk::Botao(this, ContextoAjuda));
    connect(m_bGravar, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { bGravarClick(); }); });
    connect(m_bCancelar, &QPushButton::clicked, this, &QDialog::reject);
    return linha;
}

// Callers dereference the result without a test, so pass only the texts that MontarUnidades used.
// The comparison reads the text as Latin-1, so a match needs plain ASCII.
QRadioButton *TfmGravarDeclaracao::Unidade(const char *texto) const
{
    for (QAbstractButton *botao : m_rgGravar->buttons())
        if (botao->objectName() == QLatin1String(texto))
            return static_cast<QRadioButton *>(botao);
    return nullptr;
}

// Empty when no unit is checked or the folder unit has no folder yet; both callers treat that as
// no destination.
std::optional<std::string> TfmGravarDeclaracao::PastaDestino() const
{
    if (Unidade(UnidadeGravadas)->isChecked())
        return GeradorTXT::PastaDasGravadas(m_configuracao);
    if (Unidade(UnidadePasta)->isChecked())
        return m_pastaEscolhida;
    return std::nullopt;
}

// Cancelling the chooser leaves no unit chosen, so that the next write asks for one.
void TfmGravarDeclaracao::rbPastaClick()
{
    QRadioButton *pasta = Unidade(UnidadePasta);
    if (!pasta->isChecked())
        return;
    m_pastaEscolhida = m_escolhaPasta.Escolher(this, Caption, GeradorTXT::PastaDasGravadas(m_configuracao),
                                               EscolhaPasta::Salvar);
    if (m_pastaEscolhida)
        return;
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // for that one change.
    m_rgGravar->setExclusive(false);
    pasta->setChecked(false);
    m_rgGravar->setExclusive(true);
}

std::optional<IdDeclaracao> TfmGravarDeclaracao::Selecionada() const
{
    std::vector<QTreeWidgetItem *> selecionadas = m_lista->ItensSelecionados();
    if (selecionadas.empty())
        return std::nullopt;
    return TfrListaIdDeclaracoes::ChaveDoItem(selecionadas.front());
}

void TfmGravarDeclaracao::AoSelecionarDeclaracao()
{
    m_bGravar->setEnabled(Selecionada().has_value());
    // A new selection makes the earlier check void, so the next line runs it again for this row.
    m_entregaVerificada = false;
    VerificarEntregaAnterior();
}

// A declaration already delivered may be written again only when the user may deliver a rectifying
// one. A folder that cannot be written or a bad CPF is said at once.
void TfmGravarDeclaracao::VerificarEntregaAnterior()
{
    const std::optional<IdDeclaracao> id = Selecionada();
    const std::optional<std::string> pasta = PastaDestino();
    // Leaves before the flag is set when the row or the unit is missing, so the check waits for
    // both. Once made, it is not repeated here for another folder; bGravarClick covers that case.
    if (!id || !pasta || m_entregaVerificada)
        return;
    m_entregaVerificada = true;
    try {
        // Only a new selection enables the button again; changing the unit does not.
        if (!EntregaPermitida(*id, *pasta))
            m_bGravar->setEnabled(false);
    } catch (const std::exception &erro) {
        // An error leaves the button enabled, and bGravarClick makes the check again.
        m_mensagens.MostrarErro("%s", {std::string(erro.what())});
    }
}

// Delivered: the file's own receipt lies beside it in that folder, or the key keeps the number of the
// receipt a transmission gave it, wherever that file was written.
bool TfmGravarDeclaracao::Entregue(const IdDeclaracao &id, const std::string &pasta)
{
    // A false result from AtualizarSituacaoRecibo counts as delivered. When the key already holds
    // a receipt number, the folder is not consulted.
    return !id.GetRecibo().empty() || !m_gravacao->AtualizarSituacaoRecibo(id, pasta);
}

// Asked on the selection and again by "Gravar", whatever came between (another folder, the dialog's
// own write and transmission); a "Sim" holds for that declaration and folder.
bool TfmGravarDeclaracao::EntregaPermitida(const IdDeclaracao &id, const std::string &pasta)
{
    // Only the last confirmed pair is kept: a "Sim" for folder A is not asked again for A, but
    // confirming B replaces it, and going back to A asks once more. Refusals are not remembered.
    const std::pair<std::string, std::string> escolha {id.GetIDDeclaracao(), pasta};
    if (m_entregaConfirmada == escolha || !Entregue(id, pasta))
        return true;
    if (id.GetRetificadora() == PrimeiraDeclaracao) {
        m_mensagens.MostrarInformacao(EntregueOriginal);
        return false;
    }
    if (m_mensagens.Confirmar(EntregueRetificar) != ResultadoModal::Sim)
        return false;
    m_entregaConfirmada = escolha;
    return true;
}

// Nothing is written until the destination, earlier delivery, rewriting, conversion, tax and
// pending-issue steps have passed. Each early return leaves the dialog's selection in place for
// another attempt.
void TfmGravarDeclaracao::bGravarClick()
{
    const std::optional<std::string> pasta = PastaDestino();
    if (!pasta) {
        m_mensagens.MostrarInformacao(SemUnidade);
        return;
    }
    std::optional<IdDeclaracao> id = Selecionada();
    if (!id)
        return;
    try {
        if (!EntregaPermitida(*id, *pasta)) {
            m_bGravar->setEnabled(false);
            return;
        }
    } catch (const std::exception &erro) {
        m_mensagens.MostrarErro("%s", {std::string(erro.what())});
        return;
    }
    if (id->GetGerada() && m_mensagens.Confirmar(GravarNovamente) != ResultadoModal::Sim)
        return;
    if (id->GetRetificadora() == PrimeiraDeclaracao) {
        // Receives a pointer to the local key, so the steps below work with whatever the proposal
        // leaves in it.
        ComparacaoModelos::ProporConversao(
            *m_fachada, m_mensagens, &*id, [this](const auto &simplificada, const auto &completa) {
                return TfrConfirmacaoConversao::ConfirmarConversao(simplificada, completa, this);
            });
    }
    if (!ImpostoConfirmado(*id))
        return;
    // Comes after the conversion and the tax confirmations, so the declaration is judged as those
    // steps left it.
    if (!PendenciasPermitem(*id))
        return;
    m_mensagens.MostrarInformacao(GravaraNaPasta, {*pasta});
    std::string arquivo;
    try {
        // The cursor object is destroyed on leaving the try block, before the handler shows its
        // error box.
        CursorEspera espera;
        arquivo = m_gravacao->GravarArquivoEntrega(*id, *pasta);
    } catch (const std::exception &erro) {
        m_mensagens.MostrarErro("%s", {std::string(erro.what())});
        return;
    }
    // The file exists at this point, so the row is refreshed before the offer, whatever the
    // transmission then does.
    Reselecionar(id->GetIDDeclaracao());
    // Kept apart from the write's own try: a failure here is reported, but the file stays written
    // and the final refresh still runs.
    try {
        if (m_ofertaTransmissao)
            m_ofertaTransmissao(*id, *pasta, arquivo);
        else
            m_mensagens.MostrarInformacao(ConcluidaSemTransmissor);
    } catch (const std::exception &erro) {
        m_mensagens.MostrarErro("%s", {std::string(erro.what())});
    }
    // A transmission stored the receipt: the row shows it, and the transmitted picture, at once.
    Reselecionar(id->GetIDDeclaracao());
}

// A balance to pay has its number of quotas confirmed, a refund its bank account; cancelling the
// account stops the write.
bool TfmGravarDeclaracao::ImpostoConfirmado(const IdDeclaracao &id)
{
    Declaracao &declaracao = *m_fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
    // The outcome of the quotas is not consulted, so only the refund branch can return false; a
    // declaration with neither balance passes straight through.
    if (declaracao.TemImpostoAPagar())
        TfrImpostoPagar::ConfirmarQuotas(*m_fachada, id, m_mensagens, this);
    else if (declaracao.TemImpostoARestituir())
        return TfrImpostoRestituir::ConfirmarDadosRestituicao(*m_fachada, id, m_mensagens, this);
    return true;
}

bool TfmGravarDeclaracao::PendenciasPermitem(const IdDeclaracao &id)
{
    const int situacao = m_pendencias.VerificarPendencias(id);
    if (situacao == ComErrosImpeditivos) {
        if (m_mensagens.Confirmar(ErrosImpeditivos) == ResultadoModal::Sim) {
            m_pendencias.MostrarPendencias(id, m_mostraCampos, false);
            // Closes the dialog with its own result code once the list is open. Whatever the
            // answer, the write is refused.
            done(PendenciasAbertas);
        }
        return false;
    }
    if (situacao != SoAvisos)
        return true;
    TMsgPendencia pergunta(this);
    const int resposta = pergunta.exec();
    if (resposta == TMsgPendencia::Corrigir) {
        m_pendencias.MostrarPendencias(id, m_mostraCampos, false);
        done(Corrigir);
    }
    // Cancelling returns false with this dialog still open, while Corrigir has already closed it.
    return resposta == TMsgPendencia::Gravar;
}

// The list is read again for the written state (and a model the proposal changed).
void TfmGravarDeclaracao::Reselecionar(const std::string &chave)
{
    // Without the blocker, rebuilding the list could run AoSelecionarDeclaracao, which resets
    // m_entregaVerificada and could ask about the delivery just made.
    const QSignalBlocker semSinais(m_lista->ListView());
    m_lista->Atualizar();
    m_lista->Escolher(chave);
}

void TfmGravarDeclaracao::Escolher(const std::optional<IdDeclaracao> &aberta)
{
    // A row already selected, such as the single one chosen by the constructor, is left alone.
    if (aberta && m_lista->ItensSelecionados().empty())
        m_lista->Escolher(aberta->GetIDDeclaracao());
}

} // namespace zirk
