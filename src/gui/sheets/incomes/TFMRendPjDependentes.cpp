#include "gui/sheets/incomes/TFMRendPjDependentes.h"

#include "base/messages/TMsgErro.h"

namespace zirk {

TFMRendPjDependentes::TFMRendPjDependentes(const ContextoFicha &contexto, QWidget *pai)
    : TFMRendPjDependentes(contexto, std::make_shared<bool>(false), pai)
{
}

TFMRendPjDependentes::TFMRendPjDependentes(const ContextoFicha &contexto,
                                           std::shared_ptr<bool> impostoSemRendimentoConfirmado, QWidget *pai)
    : TFMRendPJ(contexto, true, std::move(impostoSemRendimentoConfirmado), pai)
{
    leCpfDependente->setObjectName("leCpfDependente");
    // Shown with its mask, stored with digits only; it must differ from the paying source's. A refused
    // CPF is told and kept, and does not hold the user, who may be on the way to another source or
    // sheet; a new source still untouched is not checked at all.
    auto cpf = CampoFicha<RendPJ>::Mascarado(leCpfDependente, "CPF do dependente",
                                             &RendPJ::GetCpfBeneficiario, &RendPJ::SetCpfBeneficiario);
    cpf.sair = [this](RendPJ &rendimento) {
        const std::string digitos = CampoFicha<RendPJ>::SemMascara(leCpfDependente);
        if (Inserindo() && digitos.empty())
            return false;
        try {
            rendimento.ValidarCpfBeneficiario(digitos);
            rendimento.ValidarCpfBeneficiarioDiferenteFonte();
        } catch (const EErroZirk &erro) {
            Mensagens().MostrarErro("%s", {std::string(erro.what())});
        }
        return false;
    };
    campos.Ligar(std::move(cpf));
    AtalhosNavegacao({leCpfDependente});
    SetPrimeiroControle(leCpfDependente);

    QGridLayout *grade = Detalhe();
    grade->addWidget(new QLabel("CPF do dependente"), 0, 0);
    grade->addWidget(leCpfDependente, 1, 0);
    // The navigator, then the dependant's CPF, then the paying source's fields.
    NavegadorNaOrdem(LugarDoNavegador::Primeiro, leCpfDependente);
    OrdemDosCampos({leCpfDependente, leNomeFonte, leNIFonte, eRendimentos, ePrevidenciaOficial, eImpostoFonte,
                    eDecimoTerceiro});
}

} // namespace zirk
