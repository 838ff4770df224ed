/*
 * Asks whether to transmit a delivery file that was just written and carries out the answer.
 * Oferta returns the callback for the write dialog, which looks for the transmission program, runs
 * the question modally, passes the file to TransmissorTXT and the outcome to ResultadoTransmissao.
 * The answer travels as the dialog's result code: each answer button closes the dialog with its
 * own Resposta value, and exec() hands it back.
 */
#include "gui/operations/TfrQuadro12_16.h"

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/notices/AvisosPrograma.h"
#include "gui/operations/ResultadoTransmissao.h"
#include "operations/delivery/TransmissorTXT.h"
#include "operations/delivery/VelixaAdaptor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zirk {

TfrQuadro12_16::TfrQuadro12_16(const std::string &pasta, AberturaEnderecos enderecos, QWidget *pai)
    : QDialog(pai)
    , m_enderecos(std::move(enderecos))
{
    setObjectName("TfrQuadro12_16");
    setWindowTitle(QString::fromUtf8("Confirmação"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    auto *texto = new QLabel(QString::fromStdString(TMsgErro::FmtMsgErr(Pergunta, {pasta})), this);
    texto->setObjectName("lTexto");
    texto->setWordWrap(true);
    texto->setMinimumWidth(420);
    layout->addWidget(texto);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    m_bSim = Botao("bSim", "&Sim", Sim);
    m_bSimCertificado = Botao("bSimCertificado", "Sim com &certificação digital", SimComCertificado);
    m_bNao = Botao("bNao", "&Não", Nao);
    m_bAjuda = new QPushButton("&Ajuda", this);
    m_bAjuda->setObjectName("bAjuda");
    m_bAjuda->setAutoDefault(false);
    connect(m_bAjuda, &QPushButton::clicked, this, [this] {
        GuardaExcecoes::Executar([this] { frAjudaTransmissao::MostrarAjudaTransmissao(this, m_enderecos); });
    });
    for (QPushButton *botao : {m_bSim, m_bSimCertificado, m_bNao, m_bAjuda})
        botoes->addWidget(botao);
    layout->addLayout(botoes);
}

// No button is the default one: Enter must not choose for the user.
QPushButton *TfrQuadro12_16::Botao(const char *nome, const char *texto, int resposta)
{
    auto *botao = new QPushButton(QString::fromUtf8(texto), this);
    botao->setObjectName(nome);
    // A QPushButton inside a QDialog is auto-default from the start, so clearing the default flag
    // alone would still let Enter press one.
    botao->setAutoDefault(false);
    botao->setDefault(false);
    connect(botao, &QPushButton::clicked, this, [this, resposta] { done(resposta); });
    return botao;
}

TfmGravarDeclaracao::OfertaTransmissao TfrQuadro12_16::Oferta(std::shared_ptr<IFachadaZirk> fachada,
                                                              TIni configuracao, TMsgErro mensagens,
                                                              ResultadoTransmissao::Impressao imprimir,
                                                              AberturaEnderecos enderecos, QWidget *pai)
{
    // Everything is captured by value because the callback runs after Oferta has returned; pai is
    // copied as a bare pointer, so that widget must still exist when the callback runs.
    return [fachada, configuracao, mensagens, imprimir, enderecos,
            pai](const IdDeclaracao &id, const std::string &pasta, const std::string &arquivo) {
        if (!VelixaAdaptor::Instalado(configuracao)) {
            mensagens.MostrarInformacao(TfmGravarDeclaracao::ConcluidaSemTransmissor);
            return;
        }
        // Nao is 0, the same value as QDialog::Rejected, so leaving the question with Escape
        // counts as a no. The inner block destroys the dialog before the transmission starts.
        int resposta = Nao;
        {
            TfrQuadro12_16 pergunta(pasta, enderecos, pai);
            resposta = pergunta.exec();
        }
        if (resposta == Nao) {
            mensagens.MostrarInformacao(ParaEntregar);
            return;
        }
        // Nao has returned above, so Sim gives 0 and SimComCertificado gives 1.
        const int certificado = resposta == SimComCertificado ? 1 : 0;
        const TransmissorTXT::Entrega entrega
            = TransmissorTXT::Transmitir(*fachada, configuracao, arquivo, certificado,
                                         pai ? reinterpret_cast<void *>(pai->winId()) : nullptr);
        ResultadoTransmissao::Mostrar(mensagens, entrega, TransmissorTXT::MensagemEntrega(entrega, id),
                                      arquivo, imprimir);
    };
}

} // namespace zirk
