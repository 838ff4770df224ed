/*
 * Extends the shared print dialog for delivery files with a choice of row order and a choice
 * between the report form and text mode, and prints the receipts. The constructor inserts both
 * rows of controls into the base layout, and the overrides then read the buttons directly at the
 * moment they are asked, so the widgets themselves hold the state. A change of order lists the
 * files again, and the new order is taken from OrdemDasLinhas. The text run is shared by
 * successive prints.
 */
#include "gui/operations/TfrImpressaoRecibo.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/IJanelaComandos.h"
#include "printing/receipt/TfrImpressaoReciboRB.h"
#include "printing/text/ImpressaoReciboTXT.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include <algorithm>
#include <filesystem>
#include <numeric>

namespace zirk {

void TfrImpressaoRecibo::Comando(IJanelaComandos &janela)
{
    TfrImpressaoRecibo dialogo(janela.FachadaDaJanela(), janela.Configuracao(), janela.Mensagens(), nullptr,
                               janela.Janela(), janela.Escolhas().pasta, janela.ImpressaoTexto());
    dialogo.exec();
}

// The base is built first and knows nothing of the buttons added here; their pointers are null
// until MontarOrdem and MontarModo have run, which the overrides allow for.
TfrImpressaoRecibo::TfrImpressaoRecibo(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao,
                                       TMsgErro mensagens, relatorio::IVisualizacaoImpressao *visualizacao,
                                       QWidget *pai, EscolhaPasta escolhaPasta,
                                       std::shared_ptr<ExecucaoImpTexto> impressaoTexto)
    : DialogoImpressaoEntregas(std::move(fachada), std::move(configuracao), std::move(mensagens), Caption,
                               Instrucao, ContextoAjuda, visualizacao, pai, std::move(escolhaPasta))
    , m_impressaoTexto(impressaoTexto ? std::move(impressaoTexto) : std::make_shared<ExecucaoImpTexto>())
{
    setObjectName("TfrImpressaoRecibo");
    // Above the list it orders.
    Layout()->insertWidget(PosicaoDaLista, MontarOrdem());
    // Goes in just before the layout's last item: with 6 items the panel takes index 5 and the
    // last one moves to 6. The count is read after the order row went in, so it includes it.
    Layout()->insertWidget(Layout()->count() - 1, MontarModo());
    // Has to follow MontarModo, since the mode controls are created enabled and are switched off
    // only here.
    HabilitarImpressao(false);
}

QWidget *TfrImpressaoRecibo::MontarOrdem()
{
    // Radio buttons exclude each other among the children of one parent, so this widget of their
    // own keeps CPF/Nome independent of Normal/Texto.
    auto *quadro = new QWidget(this);
    auto *ordem = new QHBoxLayout(quadro);
    ordem->setContentsMargins(0, 0, 0, 0);
    auto *rotulo = new QLabel("Ordenar por:", quadro);
    rotulo->setObjectName("Label4");
    // Letters of their own beside the sources' (G, P) and the buttons' (I, S, A).
    m_rbCPF = new QRadioButton("&CPF", quadro);
    m_rbCPF->setObjectName("rbCPF");
    m_rbCPF->setChecked(true);
    m_rbNome = new QRadioButton("No&me", quadro);
    m_rbNome->setObjectName("rbNome");
    ordem->addWidget(rotulo);
    ordem->addWidget(m_rbCPF);
    ordem->addWidget(m_rbNome);
    ordem->addStretch();
    // Either button chosen changes the state of "Nome": one listing per change.
    connect(m_rbNome, &QRadioButton::toggled, this, [this] { ListarNovamente(); });
    return quadro;
}

std::vector<size_t> TfrImpressaoRecibo::OrdemDasLinhas(const std::vector<IdDeclaracaoPtr> &chaves) const
{
    // The null test covers a call made before MontarOrdem has created the button; the base order
    // applies then, as it does for CPF.
    if (m_rbNome && m_rbNome->isChecked())
        return OrdenarPorNome(chaves);
    return DialogoImpressaoEntregas::OrdemDasLinhas(chaves);
}

std::vector<size_t> TfrImpressaoRecibo::OrdenarPorNome(const std::vector<IdDeclaracaoPtr> &chaves)
{
    // Positions are sorted instead of the keys, which stay untouched: names "Bia", "Ana", "Bia"
    // give {1, 0, 2}. Each pointer is dereferenced in the comparison, so none may be null.
    std::vector<size_t> ordem(chaves.size());
    std::iota(ordem.begin(), ordem.end(), size_t {0});
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&chaves](size_t a, size_t b) { return chaves[a]->GetNome() < chaves[b]->GetNome(); });
    return ordem;
}

QWidget *TfrImpressaoRecibo::MontarModo()
{
    auto *painel = new QGroupBox(this);
    painel->setObjectName("Panel4");
    auto *modo = new QHBoxLayout(painel);
    auto *rotulo = new QLabel(QString::fromUtf8("Modo de Impressão:"), painel);
    rotulo->setObjectName("lbModo");
    m_rbNormal = new QRadioButton("&Normal", painel);
    m_rbNormal->setObjectName("rbNormal");
    m_rbNormal->setChecked(true);
    m_rbTexto = new QRadioButton("&Texto", painel);
    m_rbTexto->setObjectName("rbTexto");
    m_cbAcentos = new QComboBox(painel);
    m_cbAcentos->setObjectName("cbAcentos");
    // The chosen caption itself is passed to the text printing as its accent option, so these
    // strings are more than display text.
    m_cbAcentos->addItems({"S/ACENTO", "C/ACENTO"});
    modo->addWidget(rotulo);
    modo->addWidget(m_rbNormal);
    modo->addWidget(m_rbTexto);
    modo->addWidget(m_cbAcentos);
    modo->addStretch();
    // The accent choice matters only in text mode. The isEnabled test keeps the box off if the
    // mode is changed by code while printing is disabled.
    connect(m_rbTexto, &QRadioButton::toggled, m_cbAcentos,
            [this](bool texto) { m_cbAcentos->setEnabled(texto && m_rbTexto->isEnabled()); });
    return painel;
}

void TfrImpressaoRecibo::HabilitarImpressao(bool habilitada)
{
    DialogoImpressaoEntregas::HabilitarImpressao(habilitada);
    // The three mode controls are created together in MontarModo, so this one test stands for them
    // all.
    if (!m_rbNormal)
        return;
    m_rbNormal->setEnabled(habilitada);
    m_rbTexto->setEnabled(habilitada);
    // Repeats the condition of the toggled handler, because enabling a button emits no toggled
    // signal.
    m_cbAcentos->setEnabled(habilitada && m_rbTexto->isChecked());
}

bool TfrImpressaoRecibo::Listado(const std::string &pasta, const std::string &arquivo) const
{
    // Only the presence of the receipt is checked, not its content, so an unreadable one is listed
    // too and its problem shows up on printing.
    return std::filesystem::exists(ImpressaoReciboTXT::ArquivoRecibo(pasta, arquivo));
}

bool TfrImpressaoRecibo::ConfirmarImpressao()
{
    // A warning, as the declaration's print dialog gives it: the person is told what the mode loses.
    return !m_rbTexto->isChecked()
        || Mensagens().MostrarMensagem(AvisoTexto, "", TipoMensagem::Aviso, BotaoOk | BotaoCancelar)
        == ResultadoModal::Ok;
}

bool TfrImpressaoRecibo::DesmarcarImpressas() const
{
    return !m_rbTexto->isChecked();
}

bool TfrImpressaoRecibo::Imprimir(const std::string &cpf, const std::string &pasta,
                                  const std::string &arquivo)
{
    if (m_rbTexto->isChecked())
        return ImpressaoReciboTXT::ImprimirReciboTexto(*m_impressaoTexto, cpf, pasta, arquivo,
                                                       m_cbAcentos->currentText().toStdString(), Mensagens());
    return TfrImpressaoReciboRB::ImprimirRecibo(cpf, pasta, arquivo, Visualizacao());
}

} // namespace zirk
