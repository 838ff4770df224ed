#include "gui/operations/TfrImpressaoRecibo.h"

#include "model/common/TMsgErro.h"
#include "printing/recibo/TfrImpressaoReciboRB.h"
#include "printing/text/ImpressaoReciboTXT.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>

#include <filesystem>

namespace zirk {

TfrImpressaoRecibo::TfrImpressaoRecibo(std::shared_ptr<IFachadaZirk> fachada,
                                       relatorio::IVisualizacaoImpressao *visualizacao, QWidget *pai)
    : DialogoImpressaoEntregas(std::move(fachada), Caption, Instrucao, visualizacao, pai)
{
    setObjectName("TfrImpressaoRecibo");
    Layout()->insertWidget(Layout()->count() - 1, MontarModo());
    HabilitarImpressao(false);
}

QWidget *TfrImpressaoRecibo::MontarModo()
{
    auto *painel = new QGroupBox(this);
    painel->setObjectName("Panel4");
    auto *modo = new QHBoxLayout(painel);
    auto *rotulo = new QLabel(QString::fromUtf8("Modo de Impressão:"), painel);
    rotulo->setObjectName("lbModo");
    m_rbNormal = new QRadioButton("Normal", painel);
    m_rbNormal->setObjectName("rbNormal");
    m_rbNormal->setChecked(true);
    m_rbTexto = new QRadioButton("Texto", painel);
    m_rbTexto->setObjectName("rbTexto");
    m_cbAcentos = new QComboBox(painel);
    m_cbAcentos->setObjectName("cbAcentos");
    m_cbAcentos->addItems({"S/ACENTO", "C/ACENTO"});
    modo->addWidget(rotulo);
    modo->addWidget(m_rbNormal);
    modo->addWidget(m_rbTexto);
    modo->addWidget(m_cbAcentos);
    modo->addStretch();
    connect(m_rbTexto, &QRadioButton::toggled, m_cbAcentos,
            [this](bool texto) { m_cbAcentos->setEnabled(texto && m_rbTexto->isEnabled()); });
    return painel;
}

void TfrImpressaoRecibo::HabilitarImpressao(bool habilitada)
{
    DialogoImpressaoEntregas::HabilitarImpressao(habilitada);
    if (!m_rbNormal)
        return;
    m_rbNormal->setEnabled(habilitada);
    m_rbTexto->setEnabled(habilitada);
    m_cbAcentos->setEnabled(habilitada && m_rbTexto->isChecked());
}

bool TfrImpressaoRecibo::Listado(const std::string &pasta, const std::string &arquivo) const
{
    return std::filesystem::exists(ImpressaoReciboTXT::ArquivoRecibo(pasta, arquivo));
}

bool TfrImpressaoRecibo::ConfirmarImpressao()
{
    return !m_rbTexto->isChecked() || TMsgErro::PerguntarOKCancelar(AvisoTexto) == ResultadoModal::Ok;
}

bool TfrImpressaoRecibo::Imprimir(const std::string &cpf, const std::string &pasta,
                                  const std::string &arquivo)
{
    if (m_rbTexto->isChecked())
        return ImpressaoReciboTXT::ImprimirReciboTexto(cpf, pasta, arquivo,
                                                       m_cbAcentos->currentText().toStdString());
    return TfrImpressaoReciboRB::ImprimirRecibo(cpf, pasta, arquivo, Visualizacao());
}

} // namespace zirk
