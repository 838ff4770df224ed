/*
 * Keeps the bank fields on screen and the bank data of the declaration in step. Carregar must run
 * first: it takes the declaration, decides from the sign of the tax balance whether there is a
 * refund, a payment or neither, adjusts the data and the enabled controls, then shows the result.
 * From there a field left goes through the bindings in m_campos, and a click on Sim or Não through
 * EscolherDebito. QuotasMudaram adjusts the controls alone, and Guardar copies them into the
 * declaration at the end.
 */
#include "gui/sheets/summaries/DadosBancarios.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/controls/NovosControles.h"
#include "gui/controls/TGUITools.h"
#include "model/declaration/CadastroContribuintes.h"
#include "model/declaration/Contribuinte.h"
#include "model/declaration/InformacoesBancarias.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>

#include <algorithm>

namespace zirk {

namespace {

// These are the button ids in the group; idClicked hands them to EscolherDebito as its argument.
constexpr int Sim = 0;
constexpr int Nao = 1;
// Carregar both writes these values, through AgenciaNoExterior, and later recognises a leftover
// refund abroad by the bank and branch, so the two uses must keep sharing them.
constexpr const char *BancoExterior = "001";
constexpr const char *AgenciaExterior = "0686";
constexpr const char *DVAgenciaExterior = "6";

QLineEdit *Linha(const std::string &nome, int tamanho)
{
    return NovosControles::LinhaDeNumero(nome.c_str(), tamanho);
}

} // namespace

// Members are initialised in the order the class declares them, so m_mensagens takes its copy
// before m_campos moves the parameter away. The first binding gives null until Carregar has
// supplied a declaration.
DadosBancarios::DadosBancarios(const char *sufixo, Modelo modelo, std::function<void()> gravar,
                               TMsgErro mensagens, RecusasDaFicha &recusas, QWidget *pai)
    : QWidget(pai)
    , lb2quota(new QLabel("Débito automático (a partir da 2ª quota)?"))
    , rbSim(new QRadioButton("Sim"))
    , rbNao(new QRadioButton("Não"))
    , gbBancos(NovosControles::Codigo("gbBancos", 3))
    , eAgencia(Linha(std::string("eAgencia") + sufixo, 5))
    , eDVAgencia(Linha(std::string("eDvAgencia") + sufixo, 1))
    , eConta(Linha(std::string("eConta") + sufixo, 13))
    , eDVConta(Linha(std::string("eDvConta") + sufixo, 2))
    , lConta(new QLabel)
    , m_modelo(modelo)
    , m_debito(new QButtonGroup(this))
    , m_gravar(std::move(gravar))
    , m_mensagens(mensagens)
    , m_campos([this] { return m_declaracao ? &Dados() : nullptr; }, [this] { m_gravar(); },
               std::move(mensagens), recusas)
{
    setObjectName("DadosBancarios");
    lConta->setText(LegendaConta(true));
    rbSim->setObjectName("cbDebitoAutomaticoSim");
    rbNao->setObjectName("cbDebitoAutomaticoNao");
    m_debito->addButton(rbSim, Sim);
    m_debito->addButton(rbNao, Nao);
    // A click emits idClicked but setChecked does not, so Carregar and QuotasMudaram can set the
    // buttons without bringing up the debit notice or a save.
    connect(m_debito, &QButtonGroup::idClicked, this,
            [this](int escolha) { GuardaExcecoes::Executar([&] { EscolherDebito(escolha); }); });
    LigarCampos();
    Dispor();
}

DadosBancarios::~DadosBancarios() = default;

// Each field is stored as it is left; the bank's code only once a bank has it.
void DadosBancarios::LigarCampos()
{
    using C = CampoFicha<InformacoesBancarias>;
    C banco = C::Novo(gbBancos, CampoBanco);
    banco.mostrar = [this](const InformacoesBancarias &dados) {
        gbBancos->setText(QString::fromStdString(dados.GetCodigoBanco()));
    };
    // The bank is taken in through `sair`, where the other fields use `gravar`, because its code
    // has to be checked against the table before it is stored.
    banco.sair = [this](InformacoesBancarias &dados) {
        return SairDoBanco(dados);
    };
    banco.Lembrando(&InformacoesBancarias::GetCodigoBanco, &InformacoesBancarias::SetCodigoBanco);
    m_campos.Ligar(std::move(banco));
    // The inner lambdas capture by value because they are kept in m_campos after this method
    // returns, when references to these parameters would dangle.
    const auto linha = [this](QLineEdit *edit, const char *rotulo, C::Getter<const std::string &> get,
                              C::Setter<const std::string &> set) {
        C campo = C::Novo(edit, rotulo);
        campo.mostrar = [edit, get](const InformacoesBancarias &dados) {
            edit->setText(QString::fromStdString((dados.*get)()));
        };
        campo.gravar = [edit, get, set](InformacoesBancarias &dados) {
            return C::Trocar(dados, get, set, edit->text().toStdString());
        };
        m_campos.Ligar(std::move(campo));
    };
    linha(eAgencia, CampoAgencia, &InformacoesBancarias::GetCodigoAgencia,
          &InformacoesBancarias::SetCodigoAgencia);
    linha(eDVAgencia, "", &InformacoesBancarias::GetDVAgencia, &InformacoesBancarias::SetDVAgencia);
    linha(eConta, CampoConta, &InformacoesBancarias::GetContaCorrente,
          &InformacoesBancarias::SetContaCorrente);
    linha(eDVConta, "", &InformacoesBancarias::GetDVContaCorrente, &InformacoesBancarias::SetDVContaCorrente);
}

void DadosBancarios::Dispor()
{
    auto *grade = new QGridLayout(this);
    grade->setContentsMargins(0, 0, 0, 0);
    auto *escolha = new QHBoxLayout;
    escolha->addWidget(rbSim);
    escolha->addWidget(rbNao);
    escolha->addStretch();
    grade->addWidget(lb2quota, 0, 0, 1, 3);
    grade->addLayout(escolha, 1, 0, 1, 3);
    grade->addWidget(new QLabel("<b>INFORMAÇÕES BANCÁRIAS</b>"), 2, 0, 1, 3);
    grade->addWidget(new QLabel("Banco "), 3, 0);
    grade->addWidget(gbBancos, 3, 1);
    grade->addWidget(new QLabel("Agência    -   DV"), 4, 0);
    grade->addWidget(eAgencia, 4, 1);
    grade->addWidget(eDVAgencia, 4, 2);
    grade->addWidget(lConta, 5, 0);
    grade->addWidget(eConta, 5, 1);
    grade->addWidget(eDVConta, 5, 2);
    eDVAgencia->setMaximumWidth(40);
    eDVConta->setMaximumWidth(40);
    grade->setColumnStretch(0, 1);
}

void DadosBancarios::Carregar(IFachadaZirk &fachada, const IdDeclaracao &id, Declaracao &declaracao)
{
    m_fachada = &fachada;
    m_declaracao = &declaracao;
    const double saldo = declaracao.CalcularSaldoImposto();
    // The balance is split into two amounts of which at most one is above zero: -150 gives a
    // refund of 150 and nothing to pay, 80 gives 80 to pay and no refund, and 0 leaves both at
    // zero.
    m_restituir = saldo < 0 ? -saldo : 0;
    m_pagar = saldo > 0 ? saldo : 0;
    bool exterior = false;
    if (m_restituir > 0) {
        exterior
            = fachada.Registro<CadastroContribuintes>(id).Recuperar()->GetEndereco().GetTipoEndereco() == 1;
        lConta->setText(LegendaConta(false));
        // An account given for the debit of quotas is no account chosen for a refund.
        const bool eraDebito = Dados().GetDebitoAutomatico();
        Dados().SetDebitoAutomatico(false);
        // The choice is cleared before the banks are enabled, since HabilitarBancos reads rbSim to
        // pick the list: a refund must get the general one, not the banks for debit.
        HabilitarDebito(false);
        HabilitarBancos(!exterior);
        if (exterior) {
            // Emptying comes first; done after AgenciaNoExterior it would wipe the bank and branch
            // just set.
            Dados().Limpar();
            AgenciaNoExterior(Dados());
        } else if (eraDebito && m_modelo == Modelo::Simplificada) {
            Dados().Limpar();
        }
    } else if (m_pagar > 0) {
        lConta->setText(LegendaConta(true));
        const bool debito = !Retificadora() && declaracao.CalcularNumeroQuotas() >= 2;
        HabilitarDebito(debito);
        if (debito) {
            // The stored choice is put on the buttons before HabilitarBancos runs below, so that a
            // stored Sim loads the banks for debit.
            QSignalBlocker bloqueio(m_debito);
            (Dados().GetDebitoAutomatico() ? rbSim : rbNao)->setChecked(true);
        } else {
            Dados().Limpar();
        }
        HabilitarBancos(debito && Dados().GetDebitoAutomatico());
    } else {
        lConta->setText(LegendaConta(m_modelo == Modelo::Simplificada));
        HabilitarDebito(false);
        HabilitarBancos(false);
        Dados().Limpar();
    }
    // The branch abroad left from an earlier refund is no account of the taxpayer's; an account the
    // taxpayer typed at that branch is, and stays.
    if (!exterior && Dados().GetCodigoBanco() == BancoExterior
        && Dados().GetCodigoAgencia() == AgenciaExterior && Dados().GetContaCorrente().empty()
        && Dados().GetDVContaCorrente().empty())
        Dados().Limpar();
    // This has to come last: disabling the bank fields also empties them, and for a refund abroad
    // it is this step that puts the fixed bank and branch back into the closed boxes.
    MostrarDados();
}

// For a debit the simplified model reads "Conta para débito" and the complete one "Conta para
// débito  -  DV".
QString DadosBancarios::LegendaConta(bool debito) const
{
    const QString conta = debito ? "Conta para débito" : "Conta para crédito";
    return m_modelo == Modelo::Simplificada ? conta : conta + "  -  DV";
}

// Changes only the controls, not the declaration. When the quotas fall below two, the buttons and
// boxes are emptied and Guardar later stores that empty state.
void DadosBancarios::QuotasMudaram(int quotas)
{
    if (!m_declaracao || !(m_pagar > 0))
        return;
    if (quotas < 2 || Retificadora()) {
        HabilitarDebito(false);
        HabilitarBancos(false);
        return;
    }
    // Only a choice that was closed is reset to Não. Going from 1 quota to 3 opens it, while going
    // from 3 to 4 leaves the user's answer and account alone.
    if (!rbSim->isEnabled()) {
        HabilitarDebito(true);
        rbNao->setChecked(true);
        HabilitarBancos(false);
    }
}

// Copies the controls without calling m_gravar. With a zero balance it returns at once, as
// Carregar has already emptied the data.
void DadosBancarios::Guardar()
{
    if (!m_declaracao || !(m_restituir > 0 || m_pagar > 0))
        return;
    Dados().SetDebitoAutomatico(rbSim->isChecked());
    // A code refused as the box was left stays out of the declaration, however the sheet is left.
    const std::string codigo = gbBancos->text().trimmed().toStdString();
    // An empty code passes the test, so a box the user cleared also clears the stored code.
    if (CodigoAceito(codigo))
        Dados().SetCodigoBanco(codigo);
    Dados().SetCodigoAgencia(eAgencia->text().toStdString());
    Dados().SetDVAgencia(eDVAgencia->text().toStdString());
    Dados().SetContaCorrente(eConta->text().toStdString());
    Dados().SetDVContaCorrente(eDVConta->text().toStdString());
}

void DadosBancarios::AgenciaNoExterior(InformacoesBancarias &dados)
{
    dados.SetCodigoBanco(BancoExterior);
    dados.SetCodigoAgencia(AgenciaExterior);
    dados.SetDVAgencia(DVAgenciaExterior);
}

QWidget *DadosBancarios::ControleDe(const std::string &rotulo) const
{
    if (rotulo == CampoBanco)
        return gbBancos;
    if (rotulo == CampoAgencia)
        return eAgencia;
    if (rotulo == CampoConta)
        return eConta;
    return nullptr;
}

// The bank is also the answer when both controls are disabled, so the result is `quotas` or
// gbBancos, never null.
QWidget *DadosBancarios::PrimeiroControle(QWidget *quotas) const
{
    return !gbBancos->isEnabled() && quotas->isEnabled() ? quotas : gbBancos;
}

std::vector<std::pair<std::string, QWidget *>> DadosBancarios::CamposPendentes() const
{
    std::vector<std::pair<std::string, QWidget *>> campos;
    for (const char *rotulo : {CampoBanco, CampoAgencia, CampoConta})
        campos.emplace_back(rotulo, ControleDe(rotulo));
    return campos;
}

// The steps end with m_gravar so that the save sees the final state. On Não the stored data is
// emptied here and the boxes by HabilitarBancos, which keeps the two in agreement; on Sim the same
// call loads the banks for debit.
void DadosBancarios::EscolherDebito(int escolha)
{
    if (!m_declaracao)
        return;
    if (escolha == Sim)
        m_mensagens.MostrarInformacao(AvisoDebito);
    Dados().SetDebitoAutomatico(escolha == Sim);
    if (escolha == Nao)
        Dados().Limpar();
    HabilitarBancos(escolha == Sim);
    m_gravar();
}

void DadosBancarios::HabilitarDebito(bool habilitar)
{
    lb2quota->setEnabled(habilitar);
    rbSim->setEnabled(habilitar);
    rbNao->setEnabled(habilitar);
    // A closed choice must not stay at Sim, because Guardar and HabilitarBancos read rbSim even
    // while it is disabled.
    if (!habilitar)
        LimparEscolha();
}

void DadosBancarios::LimparEscolha()
{
    QSignalBlocker bloqueio(m_debito);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted
    // while both are cleared and restored afterwards.
    m_debito->setExclusive(false);
    rbSim->setChecked(false);
    rbNao->setChecked(false);
    m_debito->setExclusive(true);
}

// The list follows rbSim as it stands now, so callers settle the choice first. Before Carregar has
// supplied the facade, no list is loaded.
void DadosBancarios::HabilitarBancos(bool habilitar)
{
    if (habilitar && m_fachada) {
        if (rbSim->isChecked())
            TGUITools::PreencherBancosDebito(*gbBancos, 40, 260, *m_fachada);
        else
            TGUITools::PreencherBancos(*gbBancos, 40, 260, *m_fachada);
    }
    // The cast gives the braced list a single element type; with a TGridBox pointer among
    // QLineEdit ones it would not compile.
    for (QLineEdit *controle : {static_cast<QLineEdit *>(gbBancos), eAgencia, eDVAgencia, eConta, eDVConta}) {
        controle->setEnabled(habilitar);
        if (!habilitar)
            controle->clear();
    }
}

void DadosBancarios::MostrarDados()
{
    m_campos.Mostrar(Dados());
}

bool DadosBancarios::SairDoBanco(InformacoesBancarias &dados)
{
    // A window's own handler replaces the whole rule, so nothing is checked or stored here and the
    // method reports false.
    if (m_saidaDoBanco) {
        m_saidaDoBanco();
        return false;
    }
    const std::string codigo = gbBancos->text().trimmed().toStdString();
    // The throw comes before Trocar, so a refused code leaves the declaration as it was.
    // Surrounding blanks do not count: " 001 " is looked up and stored as "001".
    if (!CodigoAceito(codigo))
        throw EErroZirk(BancoInvalido);
    gbBancos->SelecionarCodigo(codigo);
    return CampoFicha<InformacoesBancarias>::Trocar(dados, &InformacoesBancarias::GetCodigoBanco,
                                                    &InformacoesBancarias::SetCodigoBanco, codigo);
}

// The code is looked up in column 0 of the table the box holds at that moment, so the answer
// depends on which list HabilitarBancos loaded last.
bool DadosBancarios::CodigoAceito(const std::string &codigo) const
{
    return codigo.empty() || gbBancos->IndexOfCell(0, codigo) >= 0;
}

} // namespace zirk
