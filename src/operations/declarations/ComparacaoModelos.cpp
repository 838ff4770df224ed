/*
 * Works out what a complete declaration gives under each model and, when the simplified one is
 * better, leads the user towards converting it. Both results start from the same complete-model
 * summary and the same tax paid; they differ in the tax due. ProporConversao drops declarations
 * that do not qualify, compares the two results, asks the caller's confirmation and then leaves
 * the remaining questions and the change itself to Conversao.
 */
#include "operations/declarations/ComparacaoModelos.h"

#include "model/common/TClasseStr.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CalculosResumoCompleta.h"
#include "model/declaration/ControladorResumos.h"
#include "model/declaration/DeclaracaoCompleta.h"
#include "model/declaration/DeclaracaoSimplificada.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/ResultadoAR.h"
#include "operations/declarations/Conversao.h"

namespace zirk {

namespace {

constexpr bool Brasil = false;
constexpr bool Exterior = true;

CalculosResumoCompleta Resumo(IFachadaZirk &fachada, const IdDeclaracao &id)
{
    CalculosResumoCompleta resumo(id);
    fachada.Cadastro<ControladorResumos>().CalcularResumoCompleta(resumo);
    return resumo;
}

} // namespace

ComparacaoModelos::Figuras ComparacaoModelos::Figuras::DoResultado(double resultado)
{
    // A result of -150.25 becomes 0 to refund and 150.25 to pay; zero gives 0 in both.
    return resultado >= 0 ? Figuras {resultado, 0} : Figuras {0, -resultado};
}

void ComparacaoModelos::ExigirCompleta(const IdDeclaracao *id)
{
    // The null test comes first, so the key is read, here and for the CPF in the message, only
    // when there is one.
    if (!id || !id->GetCompleta())
        throw ENaoCompletaZirk(NaoCompleta + (id ? id->GetCPFFormatado() : std::string()));
}

double ComparacaoModelos::CalcularResultadoCompleta(IFachadaZirk &fachada, const IdDeclaracao *id)
{
    ExigirCompleta(id);
    const CalculosResumoCompleta resumo = Resumo(fachada, *id);
    return TClasseStr::TruncarDuasCasas(resumo.GetTotalImpostoPago() - resumo.GetImpostoDevido());
}

double ComparacaoModelos::BaseSimplificada(double rendimentosTributaveis)
{
    return Declaracao::BaseCalculo(rendimentosTributaveis,
                                   DeclaracaoSimplificada::DescontoSimplificado(rendimentosTributaveis));
}

// The rural losses of earlier years count in the simplified model's income when the arbitration option
// is not below the result after their offset.
double ComparacaoModelos::CalcularResultadoSimplificada(IFachadaZirk &fachada, const IdDeclaracao *id)
{
    ExigirCompleta(id);
    const CalculosResumoCompleta resumo = Resumo(fachada, *id);
    const double prejuizos
        = fachada.Cadastro<CadastroResultadoAR>().Recuperar(*id, Brasil)->GetPrejuizoExercicioAnterior()
        + fachada.Cadastro<CadastroResultadoAR>().Recuperar(*id, Exterior)->GetPrejuizoExercicioAnterior();
    const double arbitramento = fachada.Cadastro<CadastroResultadoAR>().CalcularOpcaoArbitramento(*id, Brasil)
        + fachada.Cadastro<CadastroResultadoAR>().CalcularOpcaoArbitramento(*id, Exterior);
    const double aposCompensacao
        = fachada.Cadastro<CadastroResultadoAR>().CalcularResultadoAposCompensacao(*id, Brasil)
        + fachada.Cadastro<CadastroResultadoAR>().CalcularResultadoAposCompensacao(*id, Exterior);
    double rendimentos = resumo.GetTotalRendimentosTributaveis();
    // Each side adds Brazil and abroad before the comparison. With an arbitration of 20,000, a
    // result after offset of 15,000 and earlier losses of 5,000, the income rises by 5,000; equal
    // sums add the losses too.
    if (arbitramento >= aposCompensacao)
        rendimentos += prejuizos;
    const double impostoDevido
        = fachada.Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(*id)->CalcularImpostoTabela(
            BaseSimplificada(rendimentos));
    // Only the tax due is recomputed: 1,500.00 paid minus 1,234.567 due gives 265.43.
    return TClasseStr::TruncarDuasCasas(resumo.GetTotalImpostoPago() - impostoDevido);
}

bool ComparacaoModelos::ProporConversao(IFachadaZirk &fachada, const TMsgErro &mensagens, IdDeclaracao *id,
                                        const Confirmacao &confirmar)
{
    // Answers false quietly, where ExigirCompleta would raise in the calculations below.
    if (!id || !id->GetCompleta())
        return false;
    const CalculosResumoCompleta resumo = Resumo(fachada, *id);
    const DeclaracaoCompleta *declaracao = fachada.Cadastro<CadastroDeclaracoes>().RecuperarCompleta(*id);
    // Any foreign tax paid rules the proposal out before the results are compared.
    if (!declaracao || declaracao->GetImpostoPagoExterior() > 0)
        return false;
    const double simplificada = CalcularResultadoSimplificada(fachada, id);
    const double completa = CalcularResultadoCompleta(fachada, id);
    // A tie keeps the complete model.
    if (simplificada <= completa)
        return false;
    // The simplified figures are split from the computed result, while the complete ones come
    // straight from the summary.
    if (!confirmar(Figuras::DoResultado(simplificada),
                   Figuras {resumo.GetImpostoRestituir(), resumo.GetSaldoImpostoPagar()}))
        return false;
    if (!Conversao::PodeConverter(fachada, mensagens, id))
        return false;
    // ConverterDeclaracao asks its own confirmation, so the answer can still be false after
    // confirmar accepted.
    return Conversao::ConverterDeclaracao(fachada, mensagens, id);
}

} // namespace zirk
