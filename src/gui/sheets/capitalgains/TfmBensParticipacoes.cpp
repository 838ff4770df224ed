/*
 * Turns one sold shareholding into four tabs: identification, acquisition cost, assessment and tax
 * calculation. The base class fetches the list through the member pointer given to the
 * constructor, finds the chosen item by number and passes it to AbasDe, which only reads it. The
 * cost tab adds a grid with one row for each acquisition line, and the kind of participation
 * decides both the option marked and the rate shown.
 */
#include "gui/sheets/capitalgains/TfmBensParticipacoes.h"

#include "base/text/NumeroTexto.h"
#include "gui/sheets/capitalgains/GCTools.h"

namespace zirk {

namespace {

// "A" shares, "Q" quotas; any other kind (a real-estate fund) is neither.
int EspecieParticipacao(const std::string &letra)
{
    // The result is a position in the option list that AbasDe gives to Escolha: "A" gives 0,
    // Ações, and "Q" gives 1, Quotas/Outros. Reordering that list means changing these numbers
    // too.
    if (letra == "A")
        return 0;
    if (letra == "Q")
        return 1;
    // The match is exact, so an empty or lower-case letter ends here as well, as does the "F" that
    // AbasDe tests for the rate.
    return -1;
}

} // namespace

TfmBensParticipacoes::TfmBensParticipacoes(const ContextoFicha &contexto)
    : VisorBensGanhoCapital(contexto, Titulo, "sgRelParticipacoes",
                            "Relação de participações societárias alienadas",
                            &CadastroGanhosCapital::RecuperarParticipacoes)
{
}

std::vector<AbaVista> TfmBensParticipacoes::AbasDe(const BemParticipacaoSocietariaGanhoCapital &bem)
{
    AbaVista identificacao {QStringLiteral("Identificação"), bem.GetIndFichaIdentif(), {}, {}};
    GCTools::Adquirente(identificacao, bem);
    identificacao.Grupo(QStringLiteral("Especificação da participação societária"));
    identificacao.Acrescentar(
        {{QStringLiteral("Nome da sociedade"), Texto(bem.GetNomeSociedade())},
         {QStringLiteral("CNPJ da sociedade"), Texto(Formatador::FormatarCNPJ(bem.GetCNPJSociedade()))},
         {QStringLiteral("Município"), Texto(bem.GetCidadeSociedade())},
         {QStringLiteral("UF"), Texto(bem.GetSiglaUF())}});
    identificacao.Grupo(QStringLiteral("Dados da Operação"));
    identificacao.Acrescentar({{QStringLiteral("Data de Alienação"), Data(bem.GetDataAlienacao())},
                               {QStringLiteral("Valor de Alienação (R$)"), Moeda(bem.GetAlienacao())}});
    EscolhaSimNao(identificacao, QStringLiteral("A alienação foi a prazo?"), bem.GetIndAlienacaoPrazo(),
                  "SIM");
    identificacao.Escolha(QStringLiteral("Qual a Espécie de Participação?"),
                          {QStringLiteral("Ações"), QStringLiteral("Quotas/Outros")},
                          EspecieParticipacao(bem.GetEspecie()));

    // The third member takes the label and value pairs, the fourth the grids; the grid is added
    // below once its rows are filled.
    AbaVista custo {QStringLiteral("Custo de Aquisição"),
                    bem.GetIndFichaCusto(),
                    {{QStringLiteral("Total do custo de aquisição em Reais"), Moeda(bem.GetCusto())}},
                    {}};
    GradeVista custos {{QStringLiteral("Espécie de Participação Societária"),
                        QStringLiteral("Quantidade de quotas/ ações alienadas"),
                        QStringLiteral("Custo médio pond. unitário em Reais"),
                        QStringLiteral("Custo total de aquisição em Reais")},
                       {}};
    // Cells go in the order of the four headings above. The weighted unit cost is formatted with 4
    // decimals instead of through Moeda, which the total cost uses.
    for (const CustoAquisicaoParticipacaoSocietaria *linha : bem.GetColecaoCAGC().GetLista())
        custos.linhas.push_back(
            {Texto(linha->GetDescricaoEspecie()), QString::number(linha->GetQuantidadeAlienada()),
             Texto(NumeroTexto::FormatarNumero(static_cast<double>(linha->GetValorPonderado()), 4)),
             Moeda(linha->GetValorCusto())});
    custo.grades.push_back(std::move(custos));

    AbaVista apuracao = GCTools::Apuracao(bem);
    AbaVista calculo {
        QStringLiteral("Cálculo do Imposto"), bem.GetIndFichaPrazo() || bem.GetIndFichaCalculo(), {}, {}};
    // A sale in instalments shows the monthly grid even when both flags are set. Otherwise the
    // rate is only a label chosen by kind, "F" giving 20% and the others 15%, while the tax
    // amounts are read from the item.
    if (bem.GetIndFichaPrazo())
        calculo.grades.push_back(GCTools::GradeMesesParticipacoes(bem));
    else
        calculo.valores = {
            {QStringLiteral("Ganho de Capital"), Moeda(bem.GetGanhoCapital())},
            {QStringLiteral("Alíquota"),
             bem.GetEspecie() == "F" ? QStringLiteral("20%") : QStringLiteral("15%")},
            {QStringLiteral("Imposto Devido em Reais"), Moeda(bem.GetImpostoDevido())},
            {QStringLiteral("Imposto Devido após Compensação"), Moeda(bem.GetImpostoAposComp())},
            {QStringLiteral("Imp. Renda na Fonte (Lei nº 11.033/2004)"), Moeda(bem.GetImpostoRendaFonte())},
            {QStringLiteral("Imposto Pago em Reais"), Moeda(bem.GetImpostoPago())}};
    // Kept after the branch, whose assignment to valores would discard rows added before it.
    GCTools::Isentos(calculo, bem);
    return {identificacao, custo, apuracao, calculo};
}

} // namespace zirk
