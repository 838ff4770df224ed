#include "gui/operations/TfrTransmitirDeclaracao.h"

#include "gui/CursorEspera.h"
#include "gui/EscolhaPasta.h"
#include "gui/GuardaExcecoes.h"
#include "gui/operations/ResultadoTransmissao.h"
#include "model/common/ClasseNumeroRecibo.h"
#include "model/common/Excecoes.h"
#include "model/common/Formatador.h"
#include "model/common/TMsgErro.h"
#include "model/common/Texto.h"
#include "operations/delivery/GeradorTXT.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zirk {

namespace {

constexpr int Retificadora = 1;

QLabel *Rotulo(QWidget *pai, const char *nome)
{
    auto *rotulo = new QLabel(pai);
    rotulo->setObjectName(nome);
    return rotulo;
}

} // namespace

TfrTransmitirDeclaracao::TfrTransmitirDeclaracao(std::shared_ptr<IFachadaZirk> fachada, QWidget *pai)
    : QDialog(pai)
    , m_fachada(std::move(fachada))
    , m_transmissor(m_fachada)
{
    setObjectName("TfrTransmitirDeclaracao");
    setWindowTitle(QString::fromUtf8(Caption));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    auto *instrucao = new QLabel(QString::fromUtf8(Instrucao), this);
    instrucao->setObjectName("Label1");
    instrucao->setWordWrap(true);
    layout->addWidget(instrucao);
    layout->addWidget(MontarFontes());
    auto *fundo = new QWidget(this);
    fundo->setObjectName("pnFundo");
    new QVBoxLayout(fundo);
    fundo->layout()->setContentsMargins(0, 0, 0, 0);
    m_lista = new TfrListaId(m_fachada, fundo);
    fundo->layout()->addWidget(m_lista);
    m_lista->SetMultiSelecao(true);
    m_lista->Ativar(fundo, IdDeclaracao());
    connect(m_lista->ListView(), &QTreeWidget::itemSelectionChanged, this,
            [this] { GuardaExcecoes::Executar([this] { AoSelecionar(); }); });
    layout->addWidget(fundo, 1);
    layout->addWidget(MontarDetalhes());
    layout->addWidget(MontarBotoes());
    resize(620, 480);
}

QWidget *TfrTransmitirDeclaracao::MontarFontes()
{
    auto *grupo = new QGroupBox(this);
    auto *fontes = new QHBoxLayout(grupo);
    m_sbDriveC = new QPushButton(QString::fromUtf8(GeradorTXT::PastaGravadas), grupo);
    m_sbDriveC->setObjectName("sbDriveC");
    m_sbPastas = new QPushButton(QString::fromUtf8("Pastas"), grupo);
    m_sbPastas->setObjectName("SbPastas");
    for (QPushButton *botao : {m_sbDriveC, m_sbPastas}) {
        botao->setAutoDefault(false);
        fontes->addWidget(botao);
    }
    fontes->addStretch();
    connect(m_sbDriveC, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { sbDriveClick(false); }); });
    connect(m_sbPastas, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { sbDriveClick(true); }); });
    return grupo;
}

QWidget *TfrTransmitirDeclaracao::MontarDetalhes()
{
    auto *painel = new QGroupBox(this);
    painel->setObjectName("Panel2");
    auto *detalhes = new QVBoxLayout(painel);
    m_labelCPF = Rotulo(painel, "LabelCPF");
    m_labelNome = Rotulo(painel, "LabelNome");
    m_labelRetifica = Rotulo(painel, "LabelRetifica");
    m_lbRecibo = Rotulo(painel, "lbRecibo");
    for (QLabel *rotulo : {m_labelCPF, m_labelNome, m_labelRetifica, m_lbRecibo})
        detalhes->addWidget(rotulo);
    return painel;
}

QWidget *TfrTransmitirDeclaracao::MontarBotoes()
{
    auto *quadro = new QWidget(this);
    auto *botoes = new QHBoxLayout(quadro);
    botoes->addStretch();
    m_btTransmitir = new QPushButton("&Transmitir", quadro);
    m_btTransmitir->setObjectName("btTransmitir");
    m_btTransmitir->setDefault(true);
    m_btTransmCert = new QPushButton(QString::fromUtf8("Transmitir com &certificação digital"), quadro);
    m_btTransmCert->setObjectName("btTransmCert");
    m_btSair = new QPushButton("&Sair", quadro);
    m_btSair->setObjectName("btSair");
    for (QPushButton *botao : {m_btTransmitir, m_btTransmCert, m_btSair})
        botoes->addWidget(botao);
    HabilitarTransmissao(false);
    connect(m_btTransmitir, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { btTransmitirClick(); }); });
    connect(m_btTransmCert, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { btTransmCertClick(); }); });
    connect(m_btSair, &QPushButton::clicked, this, &QDialog::reject);
    return quadro;
}

void TfrTransmitirDeclaracao::HabilitarTransmissao(bool habilitada)
{
    m_btTransmitir->setEnabled(habilitada);
    m_btTransmCert->setEnabled(habilitada);
}

void TfrTransmitirDeclaracao::LimparDetalhes()
{
    for (QLabel *rotulo : {m_labelCPF, m_labelNome, m_labelRetifica, m_lbRecibo})
        rotulo->clear();
}

void TfrTransmitirDeclaracao::sbDriveClick(bool pastas)
{
    m_lista->CarregarListaDeclaracoes({});
    LimparDetalhes();
    HabilitarTransmissao(false);
    std::string pasta = GeradorTXT::PastaDasGravadas();
    if (pastas) {
        const std::optional<std::string> escolhida = EscolhaPasta::Escolher(this, Caption, pasta);
        if (!escolhida)
            return;
        pasta = *escolhida + "/";
    }
    try {
        ListarDeclaracoes(pasta);
    } catch (const std::exception &erro) {
        TMsgErro::MostrarErro("%s", {std::string(erro.what())});
    }
}

void TfrTransmitirDeclaracao::ListarDeclaracoes(const std::string &pasta)
{
    CursorEspera espera;
    m_lista->CarregarListaDeclaracoes(m_transmissor.ListarDeclaracoesPasta(pasta));
    if (m_lista->Quantidade() == 1 && m_lista->ListView()->topLevelItemCount() == 1)
        m_lista->ListView()->topLevelItem(0)->setSelected(true);
}

void TfrTransmitirDeclaracao::AoSelecionar()
{
    const auto selecionados = m_lista->ItensSelecionados();
    m_btTransmitir->setEnabled(!selecionados.empty());
    if (selecionados.size() == 1)
        MostrarDetalhes(m_lista->IndiceDoItem(selecionados.front()));
    else
        LimparDetalhes();
}

bool TfrTransmitirDeclaracao::MostrarDetalhes(size_t indice)
{
    try {
        const IdDeclaracaoPtr id = m_transmissor.ObterIdDeclaracao(indice);
        m_labelCPF->setText(QString::fromStdString("CPF: " + Formatador::FormatarCPF(id->GetCPF())));
        m_labelNome->setText(QString::fromStdString("Nome: " + id->GetNome()));
        const std::string recibo = Texto::Aparar(id->GetRecibo());
        m_lbRecibo->setText(recibo.empty() ? QString() : QString::fromStdString("N.Recibo: " + recibo));
        m_labelRetifica->setText(id->GetRetificadora() == Retificadora ? "Retificadora" : "Original");
        m_transmissor.VerificarTransmitida(indice);
        HabilitarTransmissao(true);
        m_btTransmitir->setFocus();
        return true;
    } catch (const EAvisoZirk &aviso) {
        TMsgErro::MostrarAviso("%s", {std::string(aviso.what())});
    } catch (const EInvalido &erro) {
        TMsgErro::MostrarErro("%s", {std::string(erro.what())});
    }
    // A file whose details could not be shown is never handed over, not even as the only row.
    HabilitarTransmissao(false);
    return false;
}

void TfrTransmitirDeclaracao::Transmitir(int certificado)
{
    CursorEspera espera;
    const auto selecionados = m_lista->ItensSelecionados();
    const bool varios = selecionados.size() > 1;
    std::vector<size_t> indices;
    for (const QTreeWidgetItem *item : selecionados)
        indices.push_back(m_lista->IndiceDoItem(item));
    try {
        for (size_t indice : indices)
            if (!varios || MostrarDetalhes(indice))
                TransmitirItem(indice, certificado);
    } catch (const Ezirk &erro) {
        TMsgErro::MostrarErro("%s", {std::string(erro.what())});
    }
    m_lista->RecarregarLista();
    LimparDetalhes();
    HabilitarTransmissao(false);
}

void TfrTransmitirDeclaracao::TransmitirItem(size_t indice, int certificado)
{
    const std::string arquivo = m_transmissor.Arquivo(indice);
    const TransmissorTXT::Entrega entrega
        = m_transmissor.TransmitirDeclaracao(indice, certificado, reinterpret_cast<void *>(winId()));
    // After the delivery nothing may pass unseen: a failure here is told, and the receipt still is.
    if (entrega.Entregue()) {
        try {
            // The row shows the key as stored now, or the file's own when the store has none of its CPF.
            const IdDeclaracaoPtr lida = m_transmissor.ObterIdDeclaracao(indice);
            const IdDeclaracaoPtr guardada = m_fachada->RecuperarIdDeclaracao(lida->GetCPF());
            m_lista->AtualizarItem(indice, guardada ? *guardada : *lida);
        } catch (const std::exception &erro) {
            TMsgErro::MostrarErro("%s", {std::string(erro.what())});
        }
    }
    ResultadoTransmissao::Mostrar(
        entrega, TMsgErro::FmtMsgErr(TransmissorTXT::TextoTransmitida, {entrega.mensagem, entrega.recibo}),
        arquivo);
}

} // namespace zirk
