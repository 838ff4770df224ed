/*
 * Lists the delivery files of a folder and hands the selected ones to the transmission program.
 * sbDriveClick fills the list, AoSelecionar shows the details of a single chosen row and sets the
 * buttons, and Transmitir sends the selection one file at a time. A row and the transmitter's
 * entry share one index, so the list and Transmissor() must hold the same listing. After a batch
 * the list is reloaded and the buttons are disabled until a new selection.
 */
#include "gui/operations/TfrTransmitirDeclaracao.h"

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "base/text/Texto.h"
#include "gui/common/CursorEspera.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/common/IJanelaComandos.h"
#include "gui/notices/AvisosPrograma.h"
#include "gui/operations/ResultadoTransmissao.h"
#include "model/common/ClasseNumeroRecibo.h"
#include "model/common/Excecoes.h"
#include "operations/delivery/GeradorTXT.h"
#include "operations/delivery/VelixaAdaptor.h"

#include <QHBoxLayout>

namespace zirk {

void TfrTransmitirDeclaracao::Comando(IJanelaComandos &janela)
{
    if (!VelixaAdaptor::Instalado(janela.Configuracao())) {
        frNaoExisteVelixa::MostrarNaoExisteVelixa(janela.Janela(), janela.Escolhas().enderecos);
        return;
    }
    {
        TfrTransmitirDeclaracao dialogo(janela.FachadaDaJanela(), janela.Configuracao(), janela.Mensagens(),
                                        ResultadoTransmissao::ImpressaoDe(janela), janela.Janela(),
                                        janela.Escolhas());
        dialogo.exec();
    }
    // Runs once the dialog is destroyed, whether or not anything was transmitted; the early return
    // above skips it.
    janela.FormActivate();
}

TfrTransmitirDeclaracao::TfrTransmitirDeclaracao(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao,
                                                 TMsgErro mensagens, ResultadoTransmissao::Impressao imprimir,
                                                 QWidget *pai, Escolhedores escolhas)
    : DialogoEntregas(std::move(fachada), std::move(configuracao), std::move(mensagens), Caption, Instrucao,
                      pai)
    , m_imprimir(std::move(imprimir))
    , m_escolhas(std::move(escolhas))
{
    setObjectName("TfrTransmitirDeclaracao");
    m_lbRecibo = AcrescentarDetalhe("lbRecibo");
    Layout()->addWidget(MontarBotoes());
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
    m_bitBtn1 = new QPushButton("&Ajuda", quadro);
    m_bitBtn1->setObjectName("BitBtn1");
    for (QPushButton *botao : {m_btTransmitir, m_btTransmCert, m_btSair, m_bitBtn1})
        botoes->addWidget(botao);
    // Comes after both transmit buttons are created, since it dereferences them; nothing is listed
    // yet, so both start disabled.
    HabilitarTransmissao(false);
    connect(m_btTransmitir, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { btTransmitirClick(); }); });
    connect(m_btTransmCert, &QPushButton::clicked, this,
            [this] { GuardaExcecoes::Executar([this] { btTransmCertClick(); }); });
    connect(m_btSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_bitBtn1, &QPushButton::clicked, this, [this] {
        GuardaExcecoes::Executar(
            [this] { frAjudaTransmissao::MostrarAjudaTransmissao(this, m_escolhas.enderecos); });
    });
    return quadro;
}

void TfrTransmitirDeclaracao::HabilitarTransmissao(bool habilitada)
{
    m_btTransmitir->setEnabled(habilitada);
    m_btTransmCert->setEnabled(habilitada);
}

void TfrTransmitirDeclaracao::sbDriveClick(bool pastas)
{
    // Clearing comes first so that a cancelled folder choice or a failed listing leaves an empty
    // list and disabled buttons, not the rows of the former folder.
    Lista()->CarregarListaDeclaracoes({});
    LimparDetalhes();
    HabilitarTransmissao(false);
    std::string pasta = GeradorTXT::PastaDasGravadas(Configuracao());
    if (pastas) {
        const std::optional<std::string> escolhida
            = m_escolhas.pasta.Escolher(this, Caption, pasta, EscolhaPasta::Selecionar);
        if (!escolhida)
            return;
        // The chosen folder gets a closing slash: "/media/usb" becomes "/media/usb/".
        pasta = *escolhida + "/";
    }
    try {
        ListarDeclaracoes(pasta);
    } catch (const std::exception &erro) {
        // The exception's text goes in as the argument of "%s", so a percent sign in it is not
        // taken as a format mark.
        Mensagens().MostrarErro("%s", {std::string(erro.what())});
    }
}

void TfrTransmitirDeclaracao::ListarDeclaracoes(const std::string &pasta)
{
    CursorEspera espera;
    Lista()->CarregarListaDeclaracoes(Transmissor().ListarDeclaracoesPasta(pasta));
    // A lone file is selected for the user. Both the list's own count and the number of top-level
    // rows must be 1, which also ensures that topLevelItem(0) exists.
    if (Lista()->Quantidade() == 1 && Lista()->ListView()->topLevelItemCount() == 1)
        Lista()->ListView()->topLevelItem(0)->setSelected(true);
}

// With exactly one row, MostrarDetalhes has the last word on both buttons and may disable
// btTransmitir again. With several, no file is checked here; Transmitir checks each before sending
// it.
void TfrTransmitirDeclaracao::AoSelecionar()
{
    const auto selecionados = Lista()->ItensSelecionados();
    m_btTransmitir->setEnabled(!selecionados.empty());
    if (selecionados.size() == 1)
        MostrarDetalhes(Lista()->IndiceDoItem(selecionados.front()));
    else
        LimparDetalhes();
}

// Fills in the identification and the receipt before VerificarTransmitida runs, so they stay
// visible when that check refuses the file by throwing. Exceptions other than the two kinds caught
// here go to the caller.
bool TfrTransmitirDeclaracao::MostrarDetalhes(size_t indice)
{
    try {
        const IdDeclaracaoPtr id = Transmissor().ObterIdDeclaracao(indice);
        MostrarIdentificacao(*id);
        const std::string recibo = Texto::Aparar(id->GetRecibo());
        // An empty receipt clears the label, so the number of the file shown before does not
        // linger.
        m_lbRecibo->setText(recibo.empty() ? QString() : QString::fromStdString("N.Recibo: " + recibo));
        Transmissor().VerificarTransmitida(indice);
        HabilitarTransmissao(true);
        m_btTransmitir->setFocus();
        return true;
    } catch (const EAvisoZirk &aviso) {
        Mensagens().MostrarAviso("%s", {std::string(aviso.what())});
    } catch (const EInvalido &erro) {
        Mensagens().MostrarErro("%s", {std::string(erro.what())});
    }
    // A file whose details could not be shown is never handed over, not even as the only row.
    HabilitarTransmissao(false);
    return false;
}

void TfrTransmitirDeclaracao::Transmitir(int certificado)
{
    CursorEspera espera;
    const auto selecionados = Lista()->ItensSelecionados();
    const bool varios = selecionados.size() > 1;
    std::vector<size_t> indices;
    // The indices are gathered before anything is sent, because the loop below changes rows and
    // opens dialogs, and must not depend on the selection or its item pointers staying the same.
    for (const QTreeWidgetItem *item : selecionados)
        indices.push_back(Lista()->IndiceDoItem(item));
    try {
        // A single row was already checked when it was selected. With several, a refused file is
        // skipped and the rest go on: of three with the second refused, the first and third are
        // sent. An Ezirk from a delivery ends the batch instead.
        for (size_t indice : indices)
            if (!varios || MostrarDetalhes(indice))
                TransmitirItem(indice, certificado);
    } catch (const Ezirk &erro) {
        Mensagens().MostrarErro("%s", {std::string(erro.what())});
    }
    // Runs after a caught Ezirk too, since earlier files of the batch may have been delivered by
    // then.
    Lista()->RecarregarLista();
    LimparDetalhes();
    HabilitarTransmissao(false);
}

void TfrTransmitirDeclaracao::TransmitirItem(size_t indice, int certificado)
{
    const std::string arquivo = Transmissor().Arquivo(indice);
    const TransmissorTXT::Entrega entrega
        = Transmissor().TransmitirDeclaracao(indice, certificado, reinterpret_cast<void *>(winId()));
    // The row shows the delivery only once it is registered: the store's key once it holds the receipt,
    // or the file's own, which carries it, when the store has no declaration of its CPF. A receipt that
    // could not be read or stored leaves the row as it was. After the delivery nothing may pass
    // unseen: a failure here is told, and the receipt still is.
    if (entrega.guardada) {
        Lista()->AtualizarItem(indice, *entrega.guardada);
    } else if (!entrega.recibo.empty() && entrega.semDeclaracao) {
        try {
            Lista()->AtualizarItem(indice, *Transmissor().ObterIdDeclaracao(indice));
        } catch (const std::exception &erro) {
            Mensagens().MostrarErro("%s", {std::string(erro.what())});
        }
    }
    // Without a certificate the receipt's printing ends with its notice; with one, without.
    ResultadoTransmissao::Mostrar(
        Mensagens(), entrega,
        TMsgErro::FmtMsgErr(TransmissorTXT::TextoTransmitida, {entrega.mensagem, entrega.recibo}), arquivo,
        m_imprimir,
        certificado ? ResultadoTransmissao::AposImprimir::Nada
                    : ResultadoTransmissao::AposImprimir::AvisarFim);
}

} // namespace zirk
