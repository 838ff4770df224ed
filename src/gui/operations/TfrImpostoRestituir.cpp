/*
 * Confirms the bank account that receives a refund before the declaration is written.
 * ConfirmarDadosRestituicao is the way in: for an address abroad it fills in the account without a
 * window, otherwise it runs this dialog. While the dialog is open, LocalizarBanco keeps the bank's
 * name, the "&OK" button and the declaration's bank code in step with the code field. Confirmar
 * saves the account and closes; reject copies back the bank data taken when the window was built.
 */
#include "gui/operations/TfrImpostoRestituir.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/controls/FocoDevolvido.h"
#include "gui/controls/NovosControles.h"
#include "gui/notices/CentrarJanela.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/Contribuinte.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace zirk {

namespace {

// Wrapping lets the long instructions follow the dialog's width instead of stretching it.
QLabel *Titulo(const char *nome, const char *texto, QWidget *pai)
{
    auto *titulo = new QLabel(QString::fromUtf8(texto), pai);
    titulo->setObjectName(nome);
    titulo->setWordWrap(true);
    return titulo;
}

} // namespace

// m_anteriores is a copy made before the fields are loaded and before LocalizarBanco can write a
// code into the declaration, so it holds the account as it was on entry.
TfrImpostoRestituir::TfrImpostoRestituir(IFachadaZirk &fachada, const IdDeclaracao &id, TMsgErro mensagens,
                                         QWidget *pai)
    : QDialog(pai)
    , m_mensagens(std::move(mensagens))
    , bancos(new DadosBancarios(
          "Restituicao", DadosBancarios::Modelo::Completa, [] {}, m_mensagens, m_recusas))
    , bvlNomeBanco(NovosControles::Valor("bvlNomeBanco", Qt::AlignLeft))
    , m_fachada(fachada)
    , m_declaracao(fachada.Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id))
    , m_anteriores(m_declaracao->GetInformacoesBancarias())
{
    setObjectName("TfrImpostoRestituir");
    setWindowTitle(QString::fromUtf8(Caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    AjudaZirk::DefinirContexto(this, ContextoAjuda);
    // A refund has no automatic debit to ask about.
    for (QWidget *debito : std::initializer_list<QWidget *> {bancos->lb2quota, bancos->rbSim, bancos->rbNao})
        debito->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->addWidget(Titulo("lTituloBanco", TituloBanco, this));
    layout->addWidget(Titulo("lTituloAgencia", TituloAgencia, this));
    layout->addWidget(Titulo("lTituloConta", TituloConta, this));
    layout->addSpacing(4);
    layout->addWidget(bancos);
    // The name of the bank whose code is typed, under the account.
    layout->addWidget(bvlNomeBanco);
    layout->addSpacing(4);
    // MontarBotoes creates m_bOK, which is null until then. LocalizarBanco uses that button, so
    // this must come before the signal is connected and before the fields are loaded.
    layout->addWidget(MontarBotoes());
    setMinimumWidth(460);
    connect(bancos->gbBancos, &TGridBox::Alterado, this,
            [this] { GuardaExcecoes::Executar([this] { BancoAlterado(); }); });
    bancos->SetSaidaDoBanco([this] { SairDoBanco(); });
    bancos->Carregar(fachada, id, *m_declaracao);
    // Sets the name and "&OK" for the code just loaded: a stored code that is not in the table
    // opens the window with "&OK" disabled.
    LocalizarBanco();
}

QWidget *TfrImpostoRestituir::MontarBotoes()
{
    auto *linha = new QWidget(this);
    auto *layout = new QHBoxLayout(linha);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addStretch();
    m_bOK = new QPushButton(QString::fromUtf8("&OK"), linha);
    m_bOK->setObjectName("bOK");
    m_bOK->setDefault(true);
    m_bCancelar = new QPushButton(QString::fromUtf8("&Cancelar"), linha);
    m_bCancelar->setObjectName("bCancelar");
    // Cancelling takes no focus: the field left is not checked on the way out.
    m_bCancelar->setFocusPolicy(Qt::NoFocus);
    auto *ajuda = new QPushButton(QString::fromUtf8("&Ajuda"), linha);
    ajuda->setObjectName("BitBtn1");
    for (QPushButton *botao : {m_bOK, m_bCancelar, ajuda})
        layout->addWidget(botao);
    connect(m_bOK, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { Confirmar(); }); });
    connect(m_bCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ajuda, &QPushButton::clicked, this, [] { AjudaZirk::Abrir(ContextoAjuda); });
    return linha;
}

bool TfrImpostoRestituir::ConfirmarDadosRestituicao(IFachadaZirk &fachada, const IdDeclaracao &id,
                                                    const TMsgErro &mensagens, QWidget *pai)
{
    // The address type comes from the taxpayer's record, while the account belongs to the
    // declaration. This branch saves at once and returns true, so the write goes on with no
    // question asked.
    if (fachada.Registro<CadastroContribuintes>(id).Recuperar()->GetEndereco().GetTipoEndereco()
        == Endereco::NoExterior) {
        mensagens.MostrarInformacao(AvisoExterior);
        Declaracao *declaracao = fachada.Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id);
        DadosBancarios::AgenciaNoExterior(declaracao->GetInformacoesBancarias());
        fachada.Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(declaracao->GetIdDeclaracao());
        return true;
    }
    TfrImpostoRestituir janela(fachada, id, mensagens, pai);
    CentrarJanela(janela, pai ? pai->window() : nullptr);
    return janela.exec() == QDialog::Accepted;
}

bool TfrImpostoRestituir::LocalizarBanco()
{
    TGridBox &codigo = *bancos->gbBancos;
    const std::string texto = codigo.text().trimmed().toStdString();
    // Column 0 of the table holds the code and column 1 the bank's name; a negative row means the
    // code was not found.
    const int linha = codigo.IndexOfCell(0, texto);
    m_bOK->setEnabled(linha >= 0);
    bvlNomeBanco->SetTexto(linha >= 0 ? codigo.GetCell(linha, 1) : std::string());
    // Only a code found is written to the declaration. With "001" taken and "99" typed but not
    // found, the declaration keeps "001" while the name is emptied and "&OK" is disabled.
    if (linha >= 0)
        m_declaracao->GetInformacoesBancarias().SetCodigoBanco(texto);
    return linha >= 0;
}

// Told as the third digit is typed, while the person still looks at the field; the code told is
// selected again, so that the code typed next replaces it in the full field.
void TfrImpostoRestituir::BancoAlterado()
{
    // A code that is not found is told only at exactly three characters: one or two may still be
    // the start of a valid code, so they just disable "&OK".
    if (LocalizarBanco() || bancos->gbBancos->text().trimmed().size() != 3)
        return;
    m_mensagens.MostrarAviso(BancoInvalido);
    DevolverFocoAoCampo(*bancos->gbBancos);
}

void TfrImpostoRestituir::SairDoBanco()
{
    const std::string codigo = bancos->gbBancos->text().trimmed().toStdString();
    if (codigo.empty()) {
        m_bOK->setEnabled(false);
        m_mensagens.MostrarAtencao(BancoVazio);
        return;
    }
    // LocalizarBanco has already stored a code that it found, so an equal code needs no second
    // lookup. A stored code missing from the table is therefore not told on leaving if unchanged,
    // though "&OK" stays disabled.
    if (codigo != m_declaracao->GetInformacoesBancarias().GetCodigoBanco() && !LocalizarBanco())
        m_mensagens.MostrarAviso(BancoInvalido);
}

// The account confirmed is stored at once: a write stopped later by a pending issue keeps it.
void TfrImpostoRestituir::Confirmar()
{
    // Takes the fields into the declaration before it is saved. If this or the save throws, accept
    // is not reached and the window stays open.
    bancos->Guardar();
    // With the declaration's own key, as the quota window does.
    m_fachada.Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(m_declaracao->GetIdDeclaracao());
    accept();
}

void TfrImpostoRestituir::showEvent(QShowEvent *evento)
{
    QDialog::showEvent(evento);
    DevolverFocoAoCampo(*bancos->gbBancos);
}

void TfrImpostoRestituir::reject()
{
    // Assigns through the reference, so the declaration's own bank data is overwritten, including
    // a code that LocalizarBanco wrote while the user was typing.
    m_declaracao->GetInformacoesBancarias() = m_anteriores;
    QDialog::reject();
}

} // namespace zirk
