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
    // Shown with its mask, stored with digits only; it must differ from the paying source's. A CPF typed
    // that does not check, or is the source's, is refused: told once, it is never stored, and the source
    // keeps the CPF it held. A CPF left blank is told and does not hold the user, who may be on the way to
    // another source or sheet; a new source still untouched is not checked at all.
    auto cpf = CampoFicha<RendPJ>::Mascarado(leCpfDependente, "CPF do dependente",
                                             &RendPJ::GetCpfBeneficiario, &RendPJ::SetCpfBeneficiario);
    cpf.sair = [this](RendPJ &rendimento) {
        const std::string digitos = CampoFicha<RendPJ>::SemMascara(leCpfDependente);
        if (Inserindo() && digitos.empty())
            return false;
        if (digitos.empty()) {
            try {
                rendimento.ValidarCpfBeneficiario(digitos);
            } catch (const EErroZirk &erro) {
                Mensagens().MostrarErro("%s", {std::string(erro.what())});
            }
            return false;
        }
        rendimento.ValidarCpfBeneficiario(digitos);
        rendimento.ValidarCpfBeneficiarioDiferenteFonte();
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
