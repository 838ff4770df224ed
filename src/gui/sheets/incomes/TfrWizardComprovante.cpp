#include "gui/sheets/incomes/TfrWizardComprovante.h"

#include "base/messages/TMsgErro.h"
#include "base/text/NumeroTexto.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/common/IJanelaComandos.h"
#include "gui/controls/FocoDevolvido.h"
#include "gui/sheets/kit/FiltroSaida.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/common/TClasseStr.h"
#include "model/declaration/RendIsentosNaoTributaveis.h"
#include "model/declaration/RendPJ.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace zirk {

namespace {

// The help of each page, in page order.
constexpr int AjudaDasPaginas[] = {14010, 14011, 14012, 14013, 14003};

enum Pagina { Inicial, DadosFonte, Rendimentos, Isentos, TribExclusiva };

std::string Texto(const QLineEdit *edit)
{
    return edit->text().toStdString();
}

std::string Digitos(const QLineEdit *edit)
{
    return TClasseStr::RetirarMascara(edit->text().trimmed().toStdString());
}

} // namespace

TfrWizardComprovante::TfrWizardComprovante(IFachadaZirk &fachada, IdDeclaracao id, TMsgErro mensagens,
                                           QWidget *pai)
    : QDialog(pai)
    , pcWizard(new QStackedWidget)
    , tabInicial(new TfmWizardComprovanteInicial)
    , tabDadosFonte(new TfmWizardComprovanteDadosFonte)
    , tabRendimentos(new TfmWizardComprovanteRendTributaveis)
    , tabIsentos(new TfmWizardComprovanteRendIsentos)
    , tabTribExclusiva(new TfmWizardComprovanteRendTribExclus)
    , btVoltar(new QPushButton("< &Voltar"))
    , btAvancar(new QPushButton("Ava&nçar >"))
    , btCancelar(new QPushButton("&Cancelar"))
    , m_fachada(fachada)
    , m_id(std::move(id))
    , m_mensagens(std::move(mensagens))
    , m_filtro(std::make_unique<FiltroSaida>([this](QWidget *controle) { Sair(controle); },
                                             [this](QWidget *controle) {
                                                 if (controle == tabDadosFonte->leNIFonte)
                                                     tabDadosFonte->leNIFonte->setText(QString::fromStdString(
                                                         Digitos(tabDadosFonte->leNIFonte)));
                                             }))
{
    setWindowTitle(Titulo);
    for (QWidget *pagina : std::initializer_list<QWidget *> {tabInicial, tabDadosFonte, tabRendimentos,
                                                             tabIsentos, tabTribExclusiva})
        pcWizard->addWidget(pagina);
    pcWizard->setObjectName("pcWizard");
    btVoltar->setObjectName("btVoltar");
    btAvancar->setObjectName("btAvancar");
    btCancelar->setObjectName("btCancelar");
    btAjuda = AjudaZirk::Botao(this, AjudaDasPaginas[Inicial]);
    btAvancar->setDefault(true);
    connect(btVoltar, &QPushButton::clicked, this, [this] { IrPara(pcWizard->currentIndex() - 1); });
    connect(btAvancar, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { Avancar(); }); });
    connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(tabInicial->rgTipoRendimento, &QButtonGroup::idClicked, this,
            [this](int tipo) { EscolherTipoRendimento(tipo); });
    connect(tabRendimentos->Tipos(), &QButtonGroup::idClicked, this,
            [this] { DevolverFocoAoCampo(*tabRendimentos->eContribuicaoPrevidenciaPrivada); });
    for (QWidget *controle : std::initializer_list<QWidget *> {
             tabInicial->leCpfDependente, tabDadosFonte->leNIFonte, tabIsentos->eParcelaIsentaAposentadoria})
        m_filtro->Observar(controle);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btVoltar);
    botoes->addWidget(btAvancar);
    botoes->addWidget(btCancelar);
    botoes->addWidget(btAjuda);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pcWizard, 1);
    layout->addLayout(botoes);
    resize(640, 460);
    // The pages' money fields are the window's once its layout holds the pages: from then on they tell
    // their refusals (a negative pasted, an amount beyond the field) in the window's boxes.
    TCurrencyEdit::EntregarMensagens(*this, m_mensagens);

    EscolherTipoRendimento(TfmWizardComprovanteInicial::Titular);
    ConfigurarModelo(m_id.GetCompleta());
    IrPara(Inicial);
}

TfrWizardComprovante::~TfrWizardComprovante() = default;

void TfrWizardComprovante::Comando(IJanelaComandos &janela)
{
    if (!janela.DeclaracaoAtual())
        return;
    const IdDeclaracao id = *janela.DeclaracaoAtual();
    janela.ComFichaRecarregada(
        [&janela, &id] { Executar(*janela.FachadaDaJanela(), id, janela.Mensagens(), janela.Janela()); });
}

void TfrWizardComprovante::Executar(IFachadaZirk &fachada, const IdDeclaracao &id, const TMsgErro &mensagens,
                                    QWidget *pai)
{
    TfrWizardComprovante assistente(fachada, id, mensagens, pai);
    assistente.exec();
}

// Enter in a field of a page moves to the next control, as Tab does; only on a button does it press
// one (the one focused), so that a person typing the statement never skips a field by Enter.
void TfrWizardComprovante::keyPressEvent(QKeyEvent *evento)
{
    const bool enter = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    const bool semModificador = (evento->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (enter && semModificador && pcWizard->isAncestorOf(QApplication::focusWidget())) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TfrWizardComprovante::ConfigurarModelo(bool completa)
{
    for (QWidget *controle : std::initializer_list<QWidget *> {
             tabRendimentos->eContribuicaoPrevidenciaOficial, tabRendimentos->eContribuicaoPrevidenciaPrivada,
             tabRendimentos->rgPrevidenciaPrivFAPI, tabRendimentos->ePensaoAlimenticia})
        controle->setEnabled(completa);
    tabIsentos->eIsentoDescricao->setVisible(completa);
    tabTribExclusiva->eDescOutros->setVisible(completa);
    tabIsentos->Label5->setText(completa ? "06. Outros (Especifique)" : "06. Outros");
    tabTribExclusiva->lIsentoAposentadoria->setText(completa ? "02. Outros (Especifique)" : "02. Outros");
    tabRendimentos->lAvisoSimplificda->setVisible(!completa);
}

void TfrWizardComprovante::IrPara(int pagina)
{
    if (pagina < Inicial || pagina > TribExclusiva)
        return;
    pcWizard->setCurrentIndex(pagina);
    btVoltar->setEnabled(pagina > Inicial);
    btAvancar->setText(pagina == TribExclusiva ? "&Finalizar" : "Ava&nçar >");
    AjudaZirk::DefinirContexto({this, btAjuda}, AjudaDasPaginas[pagina]);
    QWidget *primeiro[] = {nullptr, tabDadosFonte->leNomeFonte, tabRendimentos->eTotalRendimentos,
                           tabIsentos->eParcelaIsentaAposentadoria, tabTribExclusiva->eDecimoTerceiro};
    if (primeiro[pagina])
        DevolverFocoAoCampo(*primeiro[pagina]);
}

void TfrWizardComprovante::Avancar()
{
    // A refusal holds the page: the dependant's CPF refused keeps the keyboard, and the page does not turn.
    if (pcWizard->currentIndex() == Inicial && !ConferirCpfDependente(false))
        return;
    if (pcWizard->currentIndex() == TribExclusiva)
        return Finalizar();
    // Leaving the deductions without the type of a private pension is told; the user may go on.
    if (pcWizard->currentIndex() == Rendimentos && FaltaTipoPrevidencia())
        m_mensagens.MostrarInformacao(FaltaTipo);
    IrPara(pcWizard->currentIndex() + 1);
}

bool TfrWizardComprovante::FaltaTipoPrevidencia() const
{
    return tabRendimentos->eContribuicaoPrevidenciaPrivada->isEnabled()
        && tabRendimentos->eContribuicaoPrevidenciaPrivada->Value() != 0
        && tabRendimentos->TipoPrevidencia() < 0;
}

void TfrWizardComprovante::Finalizar()
{
    // Without its type the private pension would be dropped silently: the user chooses it first.
    if (FaltaTipoPrevidencia()) {
        m_mensagens.MostrarInformacao(FaltaTipo);
        IrPara(Rendimentos);
        tabRendimentos->rbPrevidencia->setFocus();
        return;
    }
    Comprovante().Transportar(m_fachada, m_id);
    m_mensagens.MostrarInformacao(Sucesso);
    accept();
}

ComprovanteRendimentos TfrWizardComprovante::Comprovante() const
{
    for (TCurrencyEdit *campo : findChildren<TCurrencyEdit *>())
        campo->TomarTexto();
    ComprovanteRendimentos comprovante;
    comprovante.Dependente = tabInicial->rbDependente->isChecked();
    comprovante.CPFDependente = comprovante.Dependente ? m_cpfDependente : "";
    comprovante.NomeFonte = Texto(tabDadosFonte->leNomeFonte);
    comprovante.NIFonte = Digitos(tabDadosFonte->leNIFonte);
    comprovante.Rendimentos = tabRendimentos->eTotalRendimentos->Value();
    comprovante.PrevidenciaOficial = tabRendimentos->eContribuicaoPrevidenciaOficial->Value();
    comprovante.PrevidenciaPrivada = tabRendimentos->eContribuicaoPrevidenciaPrivada->Value();
    const int tipo = tabRendimentos->TipoPrevidencia();
    comprovante.CodigoPrevidenciaPrivada = tipo == TfmWizardComprovanteRendTributaveis::PrevidenciaPrivada
        ? ComprovanteRendimentos::CodigoPrevidenciaPrivadaPadrao
        : tipo == TfmWizardComprovanteRendTributaveis::FAPI ? ComprovanteRendimentos::CodigoFAPI
                                                            : "";
    comprovante.PensaoAlimenticia = tabRendimentos->ePensaoAlimenticia->Value();
    comprovante.ImpostoRetidoFonte = tabRendimentos->eImpostoRetidoFonte->Value();
    comprovante.ParcelaIsentaAposentadoria = tabIsentos->eParcelaIsentaAposentadoria->Value();
    comprovante.DiariasAjudaCusto = tabIsentos->eDiariasAjudaCusto->Value();
    comprovante.PensaoMolestiaGrave = tabIsentos->ePensaoPorMolestiaGrave->Value();
    comprovante.TitularMicroEmpresa = tabIsentos->eValoresPagosTitularMicroEmpresa->Value();
    comprovante.Indenizacoes = tabIsentos->eIndenizacoesRescisaoContrato->Value();
    comprovante.OutrosIsentos = tabIsentos->eOutrosRendIsentos->Value();
    comprovante.DescricaoOutrosIsentos = Texto(tabIsentos->eIsentoDescricao);
    comprovante.DecimoTerceiro = tabTribExclusiva->eDecimoTerceiro->Value();
    comprovante.OutrosExclusivos = tabTribExclusiva->eOutrosRendTribExclusiva->Value();
    comprovante.DescricaoOutrosExclusivos = Texto(tabTribExclusiva->eDescOutros);
    return comprovante;
}

// Above its limit the value is told once, as on the exempt sheet: the focus back in the field before the
// box shows, so that the keys typed ahead of the box, and those that come as it closes, are the field's;
// left again with the same value, the field lets the person go on.
void TfrWizardComprovante::ConferirLimiteAposentadoria()
{
    TCurrencyEdit &campo = *tabIsentos->eParcelaIsentaAposentadoria;
    // A text that is no value ("1.5") is refused with the focus back in the field before the box: the
    // field is not left, and its own leaving does not tell it a second time.
    try {
        campo.TomarTexto();
    } catch (const EErroZirk &) {
        m_filtro->Devolver(&campo);
        throw;
    }
    const double valor = campo.Value();
    if (valor <= RendIsentosNaoTributaveis::LimiteAposentadoria || valor == m_aposentadoriaAvisada)
        return;
    m_aposentadoriaAvisada = valor;
    m_filtro->Devolver(&campo);
    m_mensagens.MostrarAtencao(
        std::string(LimiteAposentadoria)
        + NumeroTexto::FormatarPadrao(RendIsentosNaoTributaveis::LimiteAposentadoria, "#,##0.00"));
}

void TfrWizardComprovante::EscolherTipoRendimento(int tipo)
{
    const bool dependente = tipo == TfmWizardComprovanteInicial::Dependente;
    tabInicial->leCpfDependente->setVisible(dependente);
    tabInicial->leCpfDependente->setEnabled(dependente);
    tabInicial->lCpfDependente->setVisible(dependente);
    if (dependente)
        DevolverFocoAoCampo(*tabInicial->leCpfDependente);
}

// The CPF shown is the one carried once its check takes it. A CPF refused is never carried, whichever way
// the field is left: the field keeps showing it, selected whole for the correction. Left for another
// field it is told each time; the page turned with nothing typed since it was told holds without a box.
bool TfrWizardComprovante::ConferirCpfDependente(bool avisarDeNovo)
{
    QLineEdit *campo = tabInicial->leCpfDependente;
    if (!tabInicial->rbDependente->isChecked())
        return true;
    const std::string cpf = Digitos(campo);
    try {
        RendPJ().ValidarCpfBeneficiario(cpf);
    } catch (const EAvisoZirk &aviso) {
        // A warning is no refusal: the CPF warned of is taken.
        m_mensagens.MostrarAviso("%s", {std::string(aviso.what())});
    } catch (const Ezirk &erro) {
        m_filtro->Devolver(campo);
        if (avisarDeNovo || m_cpfRecusado != cpf) {
            m_cpfRecusado = cpf;
            m_mensagens.MostrarErro("%s", {std::string(erro.what())});
        }
        return false;
    }
    m_cpfDependente = cpf;
    m_cpfRecusado.reset();
    return true;
}

void TfrWizardComprovante::Sair(QWidget *controle)
{
    GuardaExcecoes::Executar([&] {
        try {
            if (controle == tabInicial->leCpfDependente) {
                ConferirCpfDependente(true);
            } else if (controle == tabDadosFonte->leNIFonte) {
                const std::string numero = Digitos(tabDadosFonte->leNIFonte);
                try {
                    RendPJ().ValidarCGCCPF(numero);
                } catch (const Ezirk &) {
                    m_mensagens.MostrarAviso("Número de inscrição no CNPJ/CPF inválido.");
                }
                tabDadosFonte->leNIFonte->setText(QString::fromStdString(Formatador::FormatarNI(numero)));
            } else if (controle == tabIsentos->eParcelaIsentaAposentadoria) {
                ConferirLimiteAposentadoria();
            }
        } catch (const EAvisoZirk &aviso) {
            m_mensagens.MostrarAviso("%s", {std::string(aviso.what())});
        } catch (const Ezirk &erro) {
            m_mensagens.MostrarErro("%s", {std::string(erro.what())});
        }
    });
}

} // namespace zirk
