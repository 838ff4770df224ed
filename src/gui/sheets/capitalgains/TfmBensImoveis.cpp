/*
 * Converts one sold property into the four tabs of its read-only view. AbasDe calls one builder
 * per tab, and each reads only the asset it is given, so the builders do not depend on one
 * another. Read in order, the tabs follow the chain of results: result 1 in the assessment,
 * results 2 to 4 in the reductions, result 5 and in one case 6 in the tax. What changes from asset
 * to asset is which rows and tables appear, chosen from indicators the asset carries: exchange,
 * building works, single reduction, instalment sale.
 */
#include "gui/sheets/capitalgains/TfmBensImoveis.h"

#include "gui/sheets/capitalgains/GCTools.h"
#include "model/capitalgains/ColecaoCalculoPrazoGanhoCapital.h"
#include "model/capitalgains/FamiliaRegistrosGanhoCapital.h"

namespace zirk {

// The member pointer tells the base which records to fetch; everything else passed here is naming
// and titles.
TfmBensImoveis::TfmBensImoveis(const ContextoFicha &contexto)
    : VisorBensGanhoCapital(contexto, Titulo, "sgRelBensImoveis", "Relação de bens imóveis alienados",
                            &CadastroGanhosCapital::RecuperarBensImoveis)
{
}

std::vector<AbaVista> TfmBensImoveis::AbasDe(const BemImovelGanhoCapital &bem)
{
    // The order of this list is the order in which the results build on each other.
    return {Identificacao(bem), Apuracao(bem), Reducao(bem), Calculo(bem)};
}

AbaVista TfmBensImoveis::Identificacao(const BemImovelGanhoCapital &bem)
{
    AbaVista aba {QStringLiteral("Identificação"), bem.GetIndFichaIdentif(), {}, {}};
    // Shared with the other asset kinds and called first, so the buyer stands above the property's
    // own data.
    GCTools::Adquirente(aba, bem);
    aba.Grupo(QStringLiteral("Dados do Imóvel"));
    aba.Acrescentar({
        {QStringLiteral("Especificação"), Texto(bem.GetDescricaoBem())},
        {QStringLiteral("Rua, Avenida, Praça, etc."), Texto(bem.GetEnderecoLogradouro())},
        {QStringLiteral("Número"), Texto(bem.GetEnderecoNumero())},
        {QStringLiteral("Complemento"), Texto(bem.GetEnderecoComplemento())},
        {QStringLiteral("Bairro"), Texto(bem.GetEnderecoBairro())},
        {QStringLiteral("CEP"), Texto(bem.GetEnderecoCEP())},
        {QStringLiteral("Município"), Texto(bem.GetEnderecoMunicipio())},
        {QStringLiteral("UF"), Texto(bem.GetEnderecoUF())},
    });
    aba.Grupo(QStringLiteral("Dados da Operação"));
    aba.Acrescentar({
        {QStringLiteral("Descrição"), Texto(bem.GetDescricaoOperacao())},
        {QStringLiteral("Data de Aquisição"), Data(bem.GetDataAquisicao())},
        {QStringLiteral("Data de Alienação"), Data(bem.GetDataAlienacao())},
        {QStringLiteral("Valor de Alienação (R$)"), Moeda(bem.GetAlienacao())},
    });
    // The two indicators differ in type: this one is already a yes or no, while the building-works
    // one is text and counts as yes only when it equals "S".
    EscolhaSimNao(aba, QStringLiteral("A alienação foi a prazo?"), bem.GetIndAlienacaoPrazo());
    EscolhaSimNao(aba,
                  QStringLiteral("Houve edificação, reforma ou ampliação no imóvel a partir de 01/01/1996?"),
                  bem.GetIndReforma() == "S");
    return aba;
}

AbaVista TfmBensImoveis::Apuracao(const BemImovelGanhoCapital &bem)
{
    AbaVista aba {QStringLiteral("Apuração"), bem.GetIndFichaApuracao(), {}, {}};
    aba.valores.emplace_back(QStringLiteral("Valor de Alienação (R$)"), Moeda(bem.GetAlienacao()));
    aba.valores.emplace_back(QStringLiteral("Custo de Aquisição"), Moeda(bem.GetCusto()));
    // The operation is recognised by its description, in any letter case and anywhere in the text:
    // "Permuta com torna" adds the row, "Venda" does not. The row goes in before result 1 so that
    // both costs stand together.
    if (Texto(bem.GetDescricaoOperacao()).toUpper().contains(QStringLiteral("PERMUTA")))
        aba.valores.emplace_back(QStringLiteral("Custo de Aquisição da Torna"), Moeda(bem.GetCustoPermuta()));
    aba.valores.emplace_back(QStringLiteral("Ganho de capital - Resultado 1"), Moeda(bem.GetResultado1()));
    // Without building works there is no table at all, not an empty one. This is the same test
    // that answers the question in the identification tab.
    if (bem.GetIndReforma() == "S") {
        GradeVista reformas {{QStringLiteral("Ano"), QStringLiteral("Mes"),
                              QStringLiteral("Desdobramento Custo Aquisição R$"),
                              QStringLiteral("Custo Mensal / Custo Total"),
                              QStringLiteral("Percentual de redução (Lei nº 11.196, de 2005)"),
                              QStringLiteral("Redução final")},
                             {}};
        // One row per recorded work, in the order of the collection.
        for (const ReformaImovelGanhoCapital *reforma : bem.GetColecaoReforma().GetLista())
            reformas.linhas.push_back({Texto(reforma->GetAno()), Texto(reforma->GetMes()),
                                       Moeda(reforma->GetParcela()),
                                       Percentual(reforma->GetCoeficienteCusto()),
                                       Percentual(reforma->GetPercentualReducaoParcela()),
                                       Percentual(reforma->GetPercentualReducaoFinal())});
        aba.grades.push_back(std::move(reformas));
    }
    return aba;
}

AbaVista TfmBensImoveis::Reducao(const BemImovelGanhoCapital &bem)
{
    AbaVista aba {QStringLiteral("Redução"), bem.GetIndFichaReducao(), {}, {}};
    const ColecaoReducaoImovelGanhoCapital &reducoes = bem.GetColecaoReducao();
    // A single reduction is shown as plain values; otherwise each portion of the cost has its own
    // reduction and needs a table.
    if (bem.GetIndReducaoUnica()) {
        // The count is checked before the first item is taken. With an empty collection the two
        // captions below still appear, with blank values, so the rows do not move.
        const ReducaoImovelGanhoCapital *primeira = reducoes.Quantidade() > 0 ? reducoes.Primeiro() : nullptr;
        aba.valores.emplace_back(QStringLiteral("Valor Passível de Redução - Resultado 1"),
                                 Moeda(bem.GetResultado1()));
        aba.valores.emplace_back(QStringLiteral("Percentual de Redução (Lei nº 7.713, de 1988)"),
                                 primeira ? Percentual(primeira->GetPercentualReducao()) : QString());
        aba.valores.emplace_back(QStringLiteral("Valor de Redução (Lei nº 7.713, de 1988)"),
                                 primeira ? Moeda(primeira->GetReducao()) : QString());
    } else {
        GradeVista diferidas {
            {QStringLiteral("Coeficiente custo / total (%)"), QStringLiteral("Valor passível de redução"),
             QStringLiteral("Percentual de redução (%)"), QStringLiteral("Valor de redução")},
            {}};
        for (const ReducaoImovelGanhoCapital *reducao : reducoes.GetLista())
            diferidas.linhas.push_back(
                {Percentual(reducao->GetCoeficienteCusto()), Moeda(reducao->GetPassivelReducao()),
                 Percentual(reducao->GetPercentualReducao()), Moeda(reducao->GetReducao())});
        aba.grades.push_back(std::move(diferidas));
        // The sum of the portions' reductions is read from the asset and stands outside the table,
        // under the caption the single case uses.
        aba.valores.emplace_back(QStringLiteral("Valor de Redução (Lei nº 7.713, de 1988)"),
                                 Moeda(bem.GetTotalReducaoDiferida()));
    }
    // From here on both cases are alike: each reduction is listed as percentage, amount and the
    // result left after it.
    aba.valores.emplace_back(QStringLiteral("Ganho de Capital - Resultado 2"), Moeda(bem.GetResultado2()));
    aba.valores.emplace_back(QStringLiteral("Percentual de redução (Lei nº 11.196, de 2005 - Fator 1,0060)"),
                             Moeda(bem.GetFatorReducao60()));
    aba.valores.emplace_back(QStringLiteral("Valor de redução (Lei nº 11.196, de 2005 - Fator 1,0060)"),
                             Moeda(bem.GetValorReducao60()));
    aba.valores.emplace_back(QStringLiteral("Ganho de Capital - Resultado 3"),
                             Moeda(bem.GetValorResultadoAposReduc60()));
    aba.valores.emplace_back(QStringLiteral("Percentual de redução (Lei nº 11.196, de 2005 - Fator 1,0035)"),
                             Moeda(bem.GetFatorReducao35()));
    aba.valores.emplace_back(QStringLiteral("Valor de redução (Lei nº 11.196, de 2005 - Fator 1,0035)"),
                             Moeda(bem.GetValorReducao35()));
    aba.valores.emplace_back(QStringLiteral("Ganho de Capital - Resultado 4"),
                             Moeda(bem.GetValorResultadoAposReduc35()));
    return aba;
}

AbaVista TfmBensImoveis::Calculo(const BemImovelGanhoCapital &bem)
{
    // Either flag is enough to set the tab's own, because the tab serves both the instalment and
    // the cash calculation.
    AbaVista aba {
        QStringLiteral("Cálculo do Imposto"), bem.GetIndFichaPrazo() || bem.GetIndFichaCalculo(), {}, {}};
    // Three layouts follow: plain values for a sale that is not by instalments, the shared
    // six-column table, and a nine-column table when GetIndMP252() is "P".
    if (!bem.GetIndFichaPrazo()) {
        // This assignment replaces the whole list of values, so anything appended to it earlier
        // would be lost. The rate is fixed text and plays no part in a calculation here.
        aba.valores = {
            {QStringLiteral("Ganho de Capital - Resultado 4"), Moeda(bem.GetValorResultadoAposReduc35())},
            {QStringLiteral("Valor aplicado na aquisição de imóvel residencial"),
             Moeda(bem.GetValorAplicado())},
            {QStringLiteral("Percentual do valor aplicado em relação ao valor de alienação"),
             Moeda(bem.GetPercentualAplicado())},
            {QStringLiteral("Ganho de Capital - Resultado 5"), Moeda(bem.GetValorGanhoAposValorAplicado())},
            {QStringLiteral("Alíquota"), QStringLiteral("15%")},
            {QStringLiteral("Imposto Devido em Reais"), Moeda(bem.GetValorImpostoDevidoAposReAplicado())},
            {QStringLiteral("Imposto Pago em Reais"), Moeda(bem.GetImpostoPago())},
        };
    } else if (bem.GetIndMP252() != "P") {
        aba.grades.push_back(GCTools::GradeMeses(bem, QStringLiteral("Ganho de Capital Resultado 5"),
                                                 QStringLiteral("Imposto Devido (Res. 5 x 15% )"),
                                                 bem.GetResultado3()));
    } else {
        // The extra columns hold the amount applied in another property and its percentage. They
        // turn result 5 into result 6, on which the tax of this table is based.
        GradeVista grade {
            {QStringLiteral("Mês"), QStringLiteral("Valor Recebido"),
             QStringLiteral("Percentual de Diferimento (%)"), QStringLiteral("Ganho de Capital Resultado 5"),
             QStringLiteral("Valor Aplicado na Aquisição de Imóvel"),
             QStringLiteral("Percentual aplicado em relação a alienação"),
             QStringLiteral("Ganho de Capital Resultado 6"), QStringLiteral("Imposto Devido (Res. 6 x 15% )"),
             QStringLiteral("Imposto Pago em Reais")},
            {}};
        for (int mes = 1; mes <= 12; ++mes) {
            const CalculoPrazoGanhoCapital *linha = bem.GetColecaoCPGC().GetItem(mes);
            // Months with no entry give no row, as in the shared tables.
            if (!linha)
                continue;
            grade.linhas.push_back({GCTools::NomeMes(mes), Moeda(linha->GetRecebido()),
                                    Moeda(linha->GetPercentDiferimento()), Moeda(linha->GetGanhoCapital()),
                                    Moeda(linha->GetAplicado()), Moeda(linha->GetPercentAplica()),
                                    Moeda(linha->GetGanhoAposAplica()), Moeda(linha->GetImpDevAplica()),
                                    Moeda(linha->GetImpostoPago())});
        }
        // Nine cells to match the nine titles. The percentage of deferral, the amount applied and
        // its percentage are left blank in the totals.
        grade.linhas.push_back(
            {QStringLiteral("Totais"), Moeda(bem.GetTotalRecebidoPrazo()), QString(),
             Moeda(bem.GetGanhoCapital()), QString(), QString(), Moeda(bem.GetValorGanhoAposValorAplicado()),
             Moeda(bem.GetValorImpostoDevidoAposReAplicado()), Moeda(bem.GetImpostoPago())});
        aba.grades.push_back(std::move(grade));
    }
    // Must follow the branches above: the cash branch assigns the values anew and would wipe these
    // two rows.
    GCTools::Isentos(aba, bem);
    return aba;
}

} // namespace zirk
