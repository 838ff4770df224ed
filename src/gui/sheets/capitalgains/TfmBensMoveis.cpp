/*
 * Turns one sold movable good into the three tabs of its sheet: identification, assessment and tax
 * calculation. The base class keeps the list, finds the good by its item number and hands it to
 * AbasDe, which builds the tabs afresh from it on each call. The amounts shown are the ones the
 * good already holds; the tax is not worked out here.
 */
#include "gui/sheets/capitalgains/TfmBensMoveis.h"

#include "gui/sheets/capitalgains/GCTools.h"

namespace zirk {

TfmBensMoveis::TfmBensMoveis(const ContextoFicha &contexto)
    : VisorBensGanhoCapital(contexto, Titulo, "sgRelBensMoveis", "Relação de bens móveis alienados",
                            &CadastroGanhosCapital::RecuperarBensMoveis)
{
}

std::vector<AbaVista> TfmBensMoveis::AbasDe(const BemMovelGanhoCapital &bem)
{
    AbaVista identificacao {QStringLiteral("Identificação"), bem.GetIndFichaIdentif(), {}, {}};
    GCTools::Adquirente(identificacao, bem);
    identificacao.Grupo(QStringLiteral("Especificação do móvel e dados da operação"));
    identificacao.Acrescentar({{QStringLiteral("Especificação"), Texto(bem.GetDescricaoBem())},
                               {QStringLiteral("Descrição"), Texto(bem.GetDescricaoOperacao())},
                               {QStringLiteral("Data de Aquisição"), Data(bem.GetDataAquisicao())},
                               {QStringLiteral("Data de Alienação"), Data(bem.GetDataAlienacao())},
                               {QStringLiteral("Valor de Alienação (R$)"), Moeda(bem.GetAlienacao())}});
    EscolhaSimNao(identificacao, QStringLiteral("A alienação foi a prazo?"), bem.GetIndAlienacaoPrazo(),
                  "SIM");
    AbaVista apuracao = GCTools::Apuracao(bem);
    // Either flag marks this tab, but the instalment flag alone picks its content: with both set,
    // the monthly grid is shown and the four single values are left out.
    AbaVista calculo {
        QStringLiteral("Cálculo do Imposto"), bem.GetIndFichaPrazo() || bem.GetIndFichaCalculo(), {}, {}};
    if (bem.GetIndFichaPrazo())
        calculo.grades.push_back(GCTools::GradeMeses(bem, QStringLiteral("Ganho de Capital Resultado 3"),
                                                     QStringLiteral("Imposto Devido (Res. 3 x 15% )"),
                                                     bem.GetGanhoCapital()));
    else
        calculo.valores = {{QStringLiteral("Ganho de Capital"), Moeda(bem.GetGanhoCapital())},
                           {QStringLiteral("Alíquota"), QStringLiteral("15%")},
                           {QStringLiteral("Imposto Devido em Reais"), Moeda(bem.GetImpostoDevido())},
                           {QStringLiteral("Imposto Pago em Reais"), Moeda(bem.GetImpostoPago())}};
    // Must come after the branch above: the assignment to valores replaces the whole list, so rows
    // put there earlier would be lost.
    GCTools::Isentos(calculo, bem);
    return {identificacao, apuracao, calculo};
}

} // namespace zirk
