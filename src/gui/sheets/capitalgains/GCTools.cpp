/*
 * Turns the figures of one sold asset into the display structures, tables and tabs, that the
 * capital-gains viewers show. The functions keep no state: they read the asset and either return a
 * new structure or append to the tab the caller passes in. Nothing is calculated here; amounts
 * come ready from the asset or its monthly entries and are only formatted.
 */
#include "gui/sheets/capitalgains/GCTools.h"

#include "gui/controls/TGUITools.h"
#include "model/capitalgains/BemGanhoCapital.h"
#include "model/capitalgains/ColecaoCalculoPrazoGanhoCapital.h"
#include "model/common/Formatador.h"

namespace zirk {

namespace {

// Short name for the viewer's own formatter, so that amounts look the same in shared and in
// individual tabs.
constexpr auto Moeda = &VisorItensImportados::Moeda;

} // namespace

QString GCTools::NomeMes(int mes)
{
    // The month counts from 1 and the array from 0: month 3 reads Meses[2]. The argument must lie
    // between 1 and 12.
    return QString::fromLatin1(TGUITools::Meses[mes - 1]);
}

GradeVista GCTools::GradeMeses(const BemGanhoCapital &bem, const QString &tituloGanho,
                               const QString &tituloImposto, double ganhoTotal)
{
    GradeVista grade {{QStringLiteral("Mês"), QStringLiteral("Valor Recebido em Reais"),
                       QStringLiteral("Percentual de Diferimento (%)"), tituloGanho, tituloImposto,
                       QStringLiteral("Imposto Pago em Reais")},
                      {}};
    for (int mes = 1; mes <= 12; ++mes) {
        // A month without an entry is left out, not shown as zeros: entries for March and May
        // alone give two month rows and the totals.
        const CalculoPrazoGanhoCapital *linha = bem.GetColecaoCPGC().GetItem(mes);
        if (!linha)
            continue;
        grade.linhas.push_back({NomeMes(mes), Moeda(linha->GetRecebido()),
                                Moeda(linha->GetPercentDiferimento()), Moeda(linha->GetGanhoCapital()),
                                Moeda(linha->GetImpostoDevido()), Moeda(linha->GetImpostoPago())});
    }
    // The totals are the asset's own, not a sum of the rows above. The empty cell keeps the
    // percentage column, which has no total, from shifting the others.
    grade.linhas.push_back({QStringLiteral("Totais"), Moeda(bem.GetTotalRecebidoPrazo()), QString(),
                            Moeda(ganhoTotal), Moeda(bem.GetImpostoDevido()), Moeda(bem.GetImpostoPago())});
    return grade;
}

GradeVista GCTools::GradeMesesParticipacoes(const BemGanhoCapital &bem)
{
    GradeVista grade {
        {QStringLiteral("Mês"), QStringLiteral("Valor Recebido em Reais"),
         QStringLiteral("Percentual de Diferimento (%)"), QStringLiteral("Ganho de Capital Resultado 3"),
         QStringLiteral("Imposto Devido (Res. 2 x 15% )"),
         QStringLiteral("Imp. Renda na Fonte (Lei nº 11.033/2004)"),
         QStringLiteral("Imposto devido após compensação"), QStringLiteral("Imposto Pago em Reais")},
        {}};
    for (int mes = 1; mes <= 12; ++mes) {
        // Same walk as in GradeMeses, with two more cells per row; the cells must stay in the
        // order of the titles.
        const CalculoPrazoGanhoCapital *linha = bem.GetColecaoCPGC().GetItem(mes);
        if (!linha)
            continue;
        grade.linhas.push_back({NomeMes(mes), Moeda(linha->GetRecebido()),
                                Moeda(linha->GetPercentDiferimento()), Moeda(linha->GetGanhoCapital()),
                                Moeda(linha->GetImpostoDevido()), Moeda(linha->GetImpostoRendaFonte()),
                                Moeda(linha->GetImpostoAposComp()), Moeda(linha->GetImpostoPago())});
    }
    // The gain comes from the asset itself here, so no total is passed in by the caller.
    grade.linhas.push_back({QStringLiteral("Totais"), Moeda(bem.GetTotalRecebidoPrazo()), QString(),
                            Moeda(bem.GetGanhoCapital()), Moeda(bem.GetImpostoDevido()),
                            Moeda(bem.GetImpostoRendaFonte()), Moeda(bem.GetImpostoAposComp()),
                            Moeda(bem.GetImpostoPago())});
    return grade;
}

void GCTools::Adquirente(AbaVista &aba, const BemGanhoCapital &bem)
{
    // Appends to the caller's tab, so the place of the call decides where the buyer appears among
    // the values.
    aba.Grupo(QStringLiteral("Adquirente"));
    aba.valores.emplace_back(QStringLiteral("Nome"), QString::fromStdString(bem.GetNomeAdquirente()));
    // One stored number serves persons and companies alike, which is why a single caption names
    // both.
    aba.valores.emplace_back(QStringLiteral("CPF/CNPJ"),
                             QString::fromStdString(Formatador::FormatarNI(bem.GetCGCCPFAdquirente())));
}

AbaVista GCTools::Apuracao(const BemGanhoCapital &bem)
{
    // Filled by position: title, the asset's flag for this tab, values, and no tables.
    return {QStringLiteral("Apuração"),
            bem.GetIndFichaApuracao(),
            {{QStringLiteral("Valor de Alienação (R$)"), Moeda(bem.GetAlienacao())},
             {QStringLiteral("Custo de Aquisição"), Moeda(bem.GetCusto())},
             {QStringLiteral("Ganho de capital - Resultado 1"), Moeda(bem.GetResultado1())}},
            {}};
}

void GCTools::Isentos(AbaVista &aba, const BemGanhoCapital &bem)
{
    // Appended last by the caller, below whatever the tab already holds.
    aba.valores.emplace_back(QStringLiteral("Rendimento Isento e Não-Tributável"), Moeda(bem.GetIsento()));
    aba.valores.emplace_back(QStringLiteral("Rendimento Sujeito à Tributação Exclusiva"),
                             Moeda(bem.GetExclusivo()));
}

} // namespace zirk
