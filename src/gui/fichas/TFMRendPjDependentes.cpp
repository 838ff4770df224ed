#include "gui/fichas/TFMRendPjDependentes.h"

namespace zirk {

TFMRendPjDependentes::TFMRendPjDependentes(QWidget *pai)
    : TFMRendPJ(true, pai)
{
    // Shown with its mask, stored with digits only; it must differ from the paying source's.
    auto cpf = CampoFicha<RendPJ>::Mascarado(leCpfDependente, "CPF do dependente",
                                             &RendPJ::GetCpfBeneficiario, &RendPJ::SetCpfBeneficiario);
    cpf.sair = [this](RendPJ &rendimento) {
        rendimento.ValidarCpfBeneficiario(CampoFicha<RendPJ>::SemMascara(leCpfDependente));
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
