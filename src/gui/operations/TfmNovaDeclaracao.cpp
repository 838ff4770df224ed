/*
 * Runs the dialogue that creates a declaration and hands back its key. An offer of last year's
 * data can come first and may replace the form altogether; otherwise the form collects a CPF and a
 * name, and "&OK" adds the choice of model. The checks run both when a field is left and on "&OK",
 * and they all write into the one key, m_chave, that is finally stored. Storing waits until the
 * form has been accepted, so leaving the form by cancelling writes nothing.
 */
#include "gui/operations/TfmNovaDeclaracao.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/BotoesDialogo.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/common/IJanelaComandos.h"
#include "gui/controls/FocoDevolvido.h"
#include "gui/controls/NovosControles.h"
#include "gui/controls/TMaskEdit.h"
#include "gui/operations/TfrImpExercAnterior.h"
#include "gui/operations/TfrOpcaoDeclaracao.h"
#include "gui/sheets/kit/FiltroSaida.h"
#include "model/common/Excecoes.h"
#include "model/common/Validador.h"
#include "model/declaration/CadastroDeclaracoes.h"

#include <QApplication>
#include <QFormLayout>
#include <QVBoxLayout>

namespace zirk {

namespace {

// The length of a CPF with its punctuation: 9 digits, 2 dots, the dash and 2 check digits make 14
// characters.
constexpr int TamanhoCPFPreenchido = 14;

} // namespace

void TfmNovaDeclaracao::Comando(IJanelaComandos &janela)
{
    std::optional<IdDeclaracao> nova;
    {
        // The inner block destroys the dialog before the main window opens the new declaration.
        TfmNovaDeclaracao dialogo(janela.FachadaDoPrograma(), janela.Mensagens(), janela.Janela());
        // This must come before CriarDeclaracao, which asks about the import only when the offer
        // has been set.
        dialogo.SetOfertaImportacao(janela.Configuracao(), janela.Escolhas().arquivos);
        nova = dialogo.CriarDeclaracao();
    }
    if (nova)
        janela.AtivarDeclaracao(nova);
    // Runs after a cancelled dialogue too, when there is no declaration to open.
    janela.FormActivate();
}

TfmNovaDeclaracao::TfmNovaDeclaracao(std::shared_ptr<IFachadaZirk> fachada, TMsgErro mensagens, QWidget *pai)
    : QDialog(pai)
    , m_fachada(std::move(fachada))
    , m_mensagens(std::move(mensagens))
{
    setObjectName("TfmNovaDeclaracao");
    setWindowTitle(QString::fromUtf8(Caption));
    // With these hints the window has a title bar but no close button; Escape still rejects it, as
    // in any QDialog.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    MontarCampos();
    layout->addWidget(m_lTitulo);
    auto *campos = new QFormLayout;
    campos->addRow("CPF", m_eCPF);
    campos->addRow("Nome", m_eNome);
    // The name field is created without a parent; it gets the dialog as its parent, and so its
    // owner, when this layout is attached.
    layout->addLayout(campos);
    layout->addSpacing(8);
    layout->addWidget(MontarBotoes());
    // The fields are checked when they are left, and only towards the other field or "&OK": the way
    // out through "&Cancelar" must never be blocked by a field that does not pass.
    m_saida = std::make_unique<FiltroSaida>(
        [this](QWidget *campo) {
            // The filter calls this from Qt's event handling, which exceptions must not cross, so
            // whatever a check does not catch itself is stopped here.
            GuardaExcecoes::Executar([&] { Saiu(campo, QApplication::focusWidget()); });
        },
        [](QWidget *) {});
    m_saida->Observar(m_eCPF);
    m_saida->Observar(m_eNome);
}

// Defined here, where FiltroSaida is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
TfmNovaDeclaracao::~TfmNovaDeclaracao() = default;

void TfmNovaDeclaracao::MontarCampos()
{
    m_lTitulo = new QLabel("Contribuinte", this);
    QFont negrito = m_lTitulo->font();
    negrito.setBold(true);
    m_lTitulo->setFont(negrito);
    m_eCPF = new TMaskEdit(QString::fromLatin1(MascaraCPF) + "; ", this);
    m_eCPF->setObjectName("eCPF");
    // Measured on a sample with one digit more than a CPF has, plus 12 pixels, so the full number
    // fits with room to spare.
    m_eCPF->setFixedWidth(m_eCPF->fontMetrics().horizontalAdvance("000.000.000-000") + 12);
    m_eNome = NovosControles::Linha("eNome", TamanhoNome);
    m_eNome->setToolTip(QString::fromUtf8("O nome deve ser digitado sem abreviações"));
    m_eNome->setMinimumWidth(m_eNome->fontMetrics().averageCharWidth() * 50);
    connect(m_eCPF, &QLineEdit::textChanged, this,
            [this] { GuardaExcecoes::Executar([&] { eCPFChange(); }); });
}

QWidget *TfmNovaDeclaracao::MontarBotoes()
{
    auto *botoes = new BotoesDialogo(this, "&OK", "&Cancelar", [this] { bOkClick(); });
    m_bOk = botoes->Confirmar();
    m_bCancelar = botoes->Cancelar();
    m_bAjuda = botoes->AcrescentarAjuda(ContextoAjuda);
    return botoes;
}

std::optional<IdDeclaracao> TfmNovaDeclaracao::CriarDeclaracao()
{
    // "&Sim" to last year's data: the import's key is the result, and the form is not shown.
    if (m_ofertaImportacao) {
        const std::optional<bool> importar = TfrImpExercAnterior::PerguntarImportacao(this);
        // No answer ends the whole dialogue, while a "no" falls through to the empty form.
        if (!importar)
            return std::nullopt;
        if (*importar)
            return TfrImpExercAnterior::Importar(m_fachada, *m_ofertaImportacao, m_arquivos, m_mensagens,
                                                 false, this);
    }
    // Each run starts from a blank key, so nothing typed in an earlier run is carried over.
    m_chave = IdDeclaracao();
    if (exec() == QDialog::Rejected)
        return std::nullopt;
    // No exception is caught here: a CPF refused at this point or a failure of the store goes on
    // to the caller, and no key is returned.
    GravarNovaDeclaracao();
    return m_chave;
}

void TfmNovaDeclaracao::ValidarCPF()
{
    // A malformed CPF raises here, so the store is only asked about a CPF that has passed its
    // check.
    LerCPF();
    if (m_fachada->Cadastro<CadastroDeclaracoes>().PodeAbrirDeclaracao(m_chave))
        throw EErroZirk(MensagemDeclaracaoExistente);
}

void TfmNovaDeclaracao::ValidarNome()
{
    LerNome();
    Validador::ValidarNome(m_chave.GetNome());
}

void TfmNovaDeclaracao::LerCPF()
{
    // The key takes the text before the check, so after a refusal it holds the refused CPF while
    // its identifier is still the previous one.
    m_chave.SetCPF(m_eCPF->text().toStdString());
    Validador::ValidarCPF(m_chave.GetCPF());
    m_chave.SetIDDeclaracao(m_chave.GetCPF());
}

void TfmNovaDeclaracao::LerNome()
{
    m_chave.SetNome(m_eNome->text().toStdString());
}

void TfmNovaDeclaracao::GravarNovaDeclaracao()
{
    // The model is not read again here: bOkClick has already put it in the key before accepting
    // the form.
    LerNome();
    // The key names the declaration's folder: whatever road led here, the CPF is checked again, so
    // that no other text reaches the store.
    LerCPF();
    m_chave.SetGerada(false);
    m_chave.SetRetificadora(RetificadoraNaoInformada);
    m_chave.SetRecibo("");
    m_fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(m_chave);
    m_fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(m_chave);
}

void TfmNovaDeclaracao::eCPFChange()
{
    // Once the last digit is in, the focus moves on to the name, and leaving the CPF in that
    // direction is what brings on its check.
    if (m_eCPF->text().trimmed().size() == TamanhoCPFPreenchido)
        DevolverFocoAoCampo(*m_eNome);
}

void TfmNovaDeclaracao::eCPFExit(const QWidget *destino)
{
    if (destino == m_eNome || destino == m_bOk)
        ConferirCPF();
}

void TfmNovaDeclaracao::eNomeExit(const QWidget *destino)
{
    if (destino == m_eCPF || destino == m_bOk)
        ConferirNome();
}

void TfmNovaDeclaracao::bOkClick()
{
    // The CPF goes first and a refusal skips the name, so the user gets one message at a time and
    // the focus lands on the field it speaks of.
    if (!ConferirCPF() || !ConferirNome())
        return;
    TfrOpcaoDeclaracao opcao(this);
    std::optional<bool> completa = opcao.EscolherCompleta();
    // Closing the choice of model without an answer leaves this form open with its fields as
    // typed.
    if (!completa)
        return;
    m_chave.SetCompleta(*completa);
    accept();
}

bool TfmNovaDeclaracao::ConferirCPF()
{
    try {
        ValidarCPF();
        // Handlers are tried in order: an invalid CPF is shown as an error here, and other
        // refusals, such as a CPF already stored, become a warning below.
        return true;
    } catch (const ECpfInvalido &erro) {
        m_mensagens.MostrarErro("%s", {std::string(erro.what())});
    } catch (const EErroZirk &erro) {
        // Also on "&OK" pressed without leaving the field: a refused CPF is always told.
        m_mensagens.MostrarAtencao("%s", {std::string(erro.what())});
    }
    DevolverFoco(m_eCPF);
    return false;
}

bool TfmNovaDeclaracao::ConferirNome()
{
    try {
        ValidarNome();
        // Only the two name refusals are handled below; any other exception leaves this method.
        return true;
    } catch (const ENomeEspolioInvalido &erro) {
        m_mensagens.MostrarAtencao("%s", {std::string(erro.what())});
    } catch (const ENomeInvalido &erro) {
        m_mensagens.MostrarErro("%s", {std::string(erro.what())});
    }
    DevolverFoco(m_eNome);
    return false;
}

// The focus has already reached the control the user went to: taking it back from there is no leaving
// of that control, whose own check must not run.
void TfmNovaDeclaracao::DevolverFoco(QLineEdit *campo)
{
    m_saida->Devolver(campo);
}

void TfmNovaDeclaracao::Saiu(const QWidget *campo, const QWidget *destino)
{
    // A dialog that is hidden or closing also takes the focus from its fields, and that must not
    // bring up a message.
    if (!isVisible())
        return;
    // When the focus goes to another window `destino` may be null, which matches neither the other
    // field nor "&OK", so no check runs.
    if (campo == m_eCPF)
        eCPFExit(destino);
    else if (campo == m_eNome)
        eNomeExit(destino);
}

} // namespace zirk
