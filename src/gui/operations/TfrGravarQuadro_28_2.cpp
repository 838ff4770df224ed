#include "gui/operations/TfrGravarQuadro_28_2.h"

#include "gui/BotoesDialogo.h"

#include <QVBoxLayout>

namespace zirk {

TfrGravarQuadro_28_2::TfrGravarQuadro_28_2(QWidget *pai)
    : QDialog(pai)
{
    setObjectName("TfrGravarQuadro_28_2");
    setWindowTitle(QString::fromUtf8("Informação"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    m_dadosAtuais = new QRadioButton(QString::fromUtf8(DadosAtuais), this);
    m_dadosAtuais->setObjectName("rbDadosAtuais");
    m_dadosAtuais->setChecked(true);
    m_ultimaTransmitida = new QRadioButton(QString::fromUtf8(UltimaTransmitida), this);
    m_ultimaTransmitida->setObjectName("rbUltimaTransmitida");
    layout->addWidget(m_dadosAtuais);
    layout->addWidget(m_ultimaTransmitida);
    layout->addWidget(new BotoesDialogo(this, "OK", "Cancelar", [this] { accept(); }));
}

std::optional<GravacaoCopia::Modo> TfrGravarQuadro_28_2::Escolher()
{
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return m_ultimaTransmitida->isChecked() ? GravacaoCopia::Modo::UltimaTransmitida
                                            : GravacaoCopia::Modo::DadosAtuais;
}

} // namespace zirk
