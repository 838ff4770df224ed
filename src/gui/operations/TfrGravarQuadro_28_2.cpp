/*
 * Asks which of two backup copies to write and hands the answer back as a GravacaoCopia::Modo. The
 * constructor builds the explanation, two radio buttons and the button row; Escolher runs the
 * dialog modally and turns the checked button into the mode. Nothing is written here: that is left
 * to the caller.
 */
#include "gui/operations/TfrGravarQuadro_28_2.h"

#include "gui/common/BotoesDialogo.h"
#include "gui/controls/NovosControles.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zirk {

namespace {

constexpr const char *Explicacao
    = "A cópia de segurança pode ser gravada de duas formas:\n\n"
      "- com os dados atuais: grava um arquivo com os campos preenchidos até agora, sem os dados do "
      "recibo, mesmo que a declaração já tenha sido entregue. Esse arquivo não pode ser usado para a "
      "entrega da declaração à DVN;\n\n"
      "- da última declaração transmitida: grava a declaração entregue com o seu recibo, mesmo que a "
      "declaração tenha sido alterada depois da entrega.";
constexpr int LarguraTexto = 400;

} // namespace

TfrGravarQuadro_28_2::TfrGravarQuadro_28_2(QWidget *pai)
    : QDialog(pai)
{
    setObjectName("TfrGravarQuadro_28_2");
    setWindowTitle(QString::fromUtf8("Informação"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(NovosControles::Paragrafo(QString::fromUtf8(Explicacao), LarguraTexto, this));
    auto *grupo = new QGroupBox(QString::fromUtf8("Selecione a opção:"), this);
    auto *opcoes = new QVBoxLayout(grupo);
    m_dadosAtuais = new QRadioButton(QString::fromUtf8(DadosAtuais), grupo);
    m_dadosAtuais->setObjectName("rbCopiaDadosAtuais");
    // Set only here: Escolher does not reset the buttons, so a choice changed before a cancel is
    // also still there when the same dialog opens again.
    m_dadosAtuais->setChecked(true);
    m_ultimaTransmitida = new QRadioButton(QString::fromUtf8(UltimaTransmitida), grupo);
    m_ultimaTransmitida->setObjectName("rbCopiaTransmitida");
    opcoes->addWidget(m_dadosAtuais);
    opcoes->addWidget(m_ultimaTransmitida);
    layout->addWidget(grupo);
    m_botoes = new BotoesDialogo(this, "OK", "Cancelar", [this] { accept(); });
    layout->addWidget(m_botoes);
    // Ties the dialog to the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

std::optional<GravacaoCopia::Modo> TfrGravarQuadro_28_2::Escolher()
{
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    // The two buttons share the group box as parent, which makes them exclusive, so testing one is
    // enough.
    return m_ultimaTransmitida->isChecked() ? GravacaoCopia::Modo::UltimaTransmitida
                                            : GravacaoCopia::Modo::DadosAtuais;
}

} // namespace zirk
