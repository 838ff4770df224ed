#include "gui/fichas/TFMRendPjDependentes.h"

#include <QRegularExpressionValidator>

namespace zirk {

TFMRendPjDependentes::TFMRendPjDependentes(QWidget *pai)
    : TFMRendPJ(true, pai)
{
    leCpfDependente->setObjectName("leCpfDependente");
    leCpfDependente->setValidator(
        new QRegularExpressionValidator(QRegularExpression("\\d{0,11}"), leCpfDependente));
    // The dependant's CPF must differ from the paying source's.
    auto cpf = CampoFicha<RendPJ>::Texto(leCpfDependente, "CPF do dependente", &RendPJ::GetCpfBeneficiario,
                                         &RendPJ::SetCpfBeneficiario, &RendPJ::ValidarCpfBeneficiario);
    cpf.sair = [this](RendPJ &rendimento) {
        rendimento.ValidarCpfBeneficiario(leCpfDependente->text().toStdString());
        rendimento.ValidarCpfBeneficiarioDiferenteFonte();
        return false;
    };
    campos.Ligar(std::move(cpf));
    AtalhosNavegacao({leCpfDependente});
    SetPrimeiroControle(leCpfDependente);

    QGridLayout *grade = Detalhe();
    grade->addWidget(new QLabel("CPF do dependente"), 0, 0);
    grade->addWidget(leCpfDependente, 1, 0);
}

} // namespace zirk
