/*
 * Turns the results of foreign-currency gains into what the sheets display: tabs of labelled
 * fields and grids of instalments. The functions read the model through const pointers and
 * references and keep nothing between calls. Identificacao and Ajuste build a whole tab,
 * ApuracaoReais and ApuracaoDolar append to a tab the caller already has, and the two grid
 * functions put one row per instalment before a TOTAL row. GradePrazoReais and Ajuste read the
 * same adjustment flag: when it is set, the first shortens its last instalment and the second
 * fills its tab.
 */
#include "gui/sheets/foreigncurrency/VCTools.h"

#include "model/common/Formatador.h"
#include "model/foreigncurrency/ApuracaoVCEstrangeira.h"
#include "model/foreigncurrency/ApuracaoVCReal.h"
#include "model/foreigncurrency/IdentificacaoVC.h"
#include "model/foreigncurrency/PrazoVC.h"
#include "model/foreigncurrency/PrazoVCEstrangeira.h"

namespace zirk {

namespace {

// These short names can be called without an object because they point to static members. Taking
// the address with auto also needs a single function of that name: an overload of Moeda, Data or
// Texto would make its line ambiguous.
constexpr auto Moeda = &VisorItensImportados::Moeda;
constexpr auto Data = &VisorItensImportados::Data;
constexpr auto Texto = &VisorItensImportados::Texto;

} // namespace

// Builds the tab group by group, with each Grupo call ahead of the Acrescentar that holds its
// fields. The second member of the tab is fixed at true here, while Ajuste sets it from the
// adjustment flag.
AbaVista VCTools::Identificacao(const IdentificacaoVC *id, const char *prestacao)
{
    AbaVista aba {QStringLiteral("Identificação"), true, {}, {}};
    // With no item the tab goes back with its title and no fields, before a getter is called on
    // the null pointer.
    if (!id)
        return aba;
    aba.Grupo(QStringLiteral("Adquirente"));
    aba.Acrescentar({{QStringLiteral("Nome"), Texto(id->GetNomeAdquirente())},
                     {QStringLiteral("CPF/CNPJ"), Texto(Formatador::FormatarNI(id->GetNumeroAdquirente()))}});
    aba.Grupo(QStringLiteral("Dados do Bem, Direito ou Aplicação Financeira "));
    aba.Acrescentar({{QStringLiteral("Especificação"), Texto(id->GetDescricaoBem())},
                     {QStringLiteral("Endereço do imóvel"), Texto(id->GetEnderecoBem())}});
    aba.Grupo(QStringLiteral("Dados da Operação"));
    aba.Acrescentar({{QStringLiteral("Descrição"), Texto(id->GetDescricaoOperacao())},
                     {QStringLiteral("Data de Aquisição"), Data(id->GetDataAquisicao())},
                     {QStringLiteral("Data de Alienação"), Data(id->GetDataAlienacao())}});
    // The last argument is a position in the list of options, not a yes/no value: 0 picks "SIM"
    // and 1 picks "Não", so a true indicator gives 0. Reordering the options means swapping these
    // numbers too.
    aba.Escolha(QString::fromUtf8(prestacao), {QStringLiteral("SIM"), QStringLiteral("Não")},
                id->GetIndicadorPrestacao() ? 0 : 1);
    return aba;
}

// The eleven headings, the cells of a full row and the cells of the TOTAL row are three lists
// matched only by position. A column added to or removed from one has to change in the other two.
GradeVista VCTools::GradePrazoReais(const ApuracaoVCReal &apuracao)
{
    GradeVista grade {
        {QStringLiteral("Data do recebimento, liquid. ou resgate"),
         QStringLiteral("Valor da parcela recebida"), QStringLiteral("Custo de aquisição ou valor original"),
         QStringLiteral("Ganho de capital 1"), QStringLiteral("Valor da redução Lei 7.713/1988"),
         QStringLiteral("Valor da redução Lei 11.196/2005"), QStringLiteral("Ganho de capital 2"),
         QStringLiteral("Isenção aquisição imóvel residencial"), QStringLiteral("Ganho de capital 3"),
         QStringLiteral("Imposto devido"), QStringLiteral("Imposto pago")},
        {}};
    const auto *parcelas = apuracao.GetColecaoPrazoVCReal();
    // A null collection counts as zero instalments, which leaves the TOTAL row alone in the grid.
    // The size becomes an int so that it compares with i, and with the last index, without mixing
    // signed and unsigned.
    const int quantidade = parcelas ? static_cast<int>(parcelas->GetLista().size()) : 0;
    for (int i = 0; i < quantidade; ++i) {
        // The entry is dereferenced without a test, so the list must hold no null pointers.
        const PrazoVC &p = *parcelas->GetLista()[i];
        // These three cells go in for every instalment. With three instalments and the adjustment
        // flag set, the rows for i = 0 and i = 1 get all eleven cells and the row for i = 2 stops
        // here; with the flag off all three rows are full.
        QStringList linha {Data(p.GetDataRecebimentoParcela()), Moeda(p.GetRecebidoParcela()),
                           Moeda(p.GetCustoParcela())};
        // The last instalment's gains and taxes are on the adjustment tab.
        if (!(apuracao.GetIndFichaAjuste() && i == quantidade - 1))
            linha << Moeda(p.GetGanhoCapital1Parcela()) << Moeda(p.GetReducaoParcela())
                  << Moeda(p.GetReducaoParcelaMP252()) << Moeda(p.GetGanhoCapital2Parcela())
                  << Moeda(p.GetCompensacaoParcelaMP252()) << Moeda(p.GetGanhoCapital3Parcela())
                  << Moeda(p.GetImpostoDevidoParcela()) << Moeda(p.GetImpostoPagoParcela());
        grade.linhas.push_back(linha);
    }
    // The totals come from the assessment and are not added up from the rows above, so a shortened
    // last row does not change them.
    grade.linhas.push_back({QStringLiteral("TOTAL"), Moeda(apuracao.GetTotalRecebidoParcelas()),
                            Moeda(apuracao.GetTotalCustoParcelas()), Moeda(apuracao.GetGanhoCapital1()),
                            Moeda(apuracao.GetReducao7713()), Moeda(apuracao.GetReducaoMP252()),
                            Moeda(apuracao.GetGanhoCapital2()), Moeda(apuracao.GetCompensacaoMP252()),
                            Moeda(apuracao.GetGanhoCapital3()), Moeda(apuracao.GetTotalImpostoDevido()),
                            Moeda(apuracao.GetTotalImpostoPago())});
    return grade;
}

// Thirteen columns, again matched by position: the amounts before the rate are in US$, those after
// it in reais. Unlike the grid in reais, every instalment gets a full row whether or not there is
// an adjustment.
GradeVista VCTools::GradePrazoDolar(const ApuracaoVCEstrangeira &apuracao)
{
    GradeVista grade {
        {QStringLiteral("Data do recebimento, liquid. ou resgate"),
         QStringLiteral("Valor da parcela recebida US$"),
         QStringLiteral("Custo de aquisição ou valor original US$"), QStringLiteral("Ganho de capital 1 US$"),
         QStringLiteral("Cotação US$/R$"), QStringLiteral("Ganho de capital 1 R$"),
         QStringLiteral("Valor da redução Lei nº 7.713/1988 R$"),
         QStringLiteral("Valor da redução Lei nº 11.196/2005 R$"), QStringLiteral("Ganho de capital 2 R$"),
         QStringLiteral("Isenção aquisição imóvel residencial R$"), QStringLiteral("Ganho de capital 3 R$"),
         QStringLiteral("Imposto devido R$"), QStringLiteral("Imposto pago R$")},
        {}};
    // The null test covers only the loop: without a collection the TOTAL row is still added below.
    if (const auto *parcelas = apuracao.GetColecaoPrazoVCE())
        for (const PrazoVCEstrangeira *p : parcelas->GetLista())
            grade.linhas.push_back({Data(p->GetDataRecebimentoParcela()), Moeda(p->GetRecebidoParcela()),
                                    Moeda(p->GetCustoParcela()), Moeda(p->GetGanhoCapital1Parcela()),
                                    Texto(Formatador::FormatarValor4Casas(p->GetCotacaoDolar())),
                                    Moeda(p->GetGanhoCapital1Real()), Moeda(p->GetReducaoParcela()),
                                    Moeda(p->GetReducaoParcelaMP252()), Moeda(p->GetGanhoCapital2Parcela()),
                                    Moeda(p->GetCompensacaoParcelaMP252()),
                                    Moeda(p->GetGanhoCapital3Parcela()), Moeda(p->GetImpostoDevidoParcela()),
                                    Moeda(p->GetImpostoPagoParcela())});
    // Rates do not add up to a total, so a blank cell holds the place of the rate column. Without
    // it each later total would move one column to the left, under the wrong heading.
    grade.linhas.push_back({QStringLiteral("TOTAL"), Moeda(apuracao.GetTotalRecebidoParcelas()),
                            Moeda(apuracao.GetTotalCustoParcelas()), Moeda(apuracao.GetGanhoCapital1()),
                            QStringLiteral(" "), Moeda(apuracao.GetGanhoCapital1Reais()),
                            Moeda(apuracao.GetReducao7713()), Moeda(apuracao.GetReducaoMP252()),
                            Moeda(apuracao.GetGanhoCapital2()), Moeda(apuracao.GetCompensacaoMP252()),
                            Moeda(apuracao.GetGanhoCapital3()), Moeda(apuracao.GetTotalImpostoDevido()),
                            Moeda(apuracao.GetTotalImpostoPago())});
    return grade;
}

// Appends ten fields to the caller's tab and leaves its title, flag and earlier fields alone, so
// the caller decides what comes before them.
void VCTools::ApuracaoReais(AbaVista &aba, const ApuracaoVC &a)
{
    aba.Acrescentar(
        {{QStringLiteral("Valor da Alienação, Liquidação ou Resgate (R$)"), Moeda(a.GetAlienacao())},
         {QStringLiteral("Custo de Aquisição ou Valor Original (R$)"), Moeda(a.GetAquisicao())},
         {QStringLiteral("Ganho de capital 1 em Reais"), Moeda(a.GetGanhoCapital1())},
         {QStringLiteral("Valor da Redução Lei nº 7.713/1988 (apurado a parte, se houver) (R$)"),
          Moeda(a.GetReducao7713())},
         {QStringLiteral("Valor da redução Lei nº 11.196/2005 (R$)"), Moeda(a.GetReducaoMP252())},
         {QStringLiteral("Ganho de capital 2 em Reais"), Moeda(a.GetGanhoCapital2())},
         {QStringLiteral("Isenção em aquisição de imóvel residencial"), Moeda(a.GetCompensacaoMP252())},
         {QStringLiteral("Ganho de capital 3 em Reais"), Moeda(a.GetGanhoCapital3())},
         {QStringLiteral("Imposto devido (R$)"), Moeda(a.GetTotalImpostoDevido())},
         {QStringLiteral("Imposto pago (R$)"), Moeda(a.GetTotalImpostoPago())}});
}

// The adjustment flag does two jobs: it goes into the tab as its second member, and it decides
// whether the tab gets fields at all.
AbaVista VCTools::Ajuste(const ApuracaoVCReal &a, const char *titulo)
{
    AbaVista aba {QString::fromUtf8(titulo), a.GetIndFichaAjuste(), {}, {}};
    // Without an adjustment the tab carries only its title and the false flag, and none of the
    // adjustment figures are read.
    if (!a.GetIndFichaAjuste())
        return aba;
    // The balance is read from the model like the other figures, not computed here from the total
    // tax and the tax of the earlier instalments. The three lines agree only as far as the model
    // keeps them in step.
    aba.Acrescentar(
        {{QStringLiteral("Valor total da alienação"), Moeda(a.GetTotalRecebidoParcelas())},
         {QStringLiteral("Custo total de aquisição"), Moeda(a.GetTotalCustoParcelas())},
         {QStringLiteral("Ganho de Capital 4"), Moeda(a.GetGanhoCapital4())},
         {QStringLiteral("Valor total da redução Lei nº 7.713/1988"), Moeda(a.GetReducaoAjuste())},
         {QStringLiteral("Valor total da redução Lei nº 11.196/2005"), Moeda(a.GetReducaoAjusteMP())},
         {QStringLiteral("Ganho de Capital 5"), Moeda(a.GetGanhoCapital5())},
         {QStringLiteral("Isenção aquisição imóvel residencial (art 39 lei nº 11.196/2005)"),
          Moeda(a.GetCompensacaoAjusteMP())},
         {QStringLiteral("Ganho de Capital 6"), Moeda(a.GetGanhoCapital6())},
         {QStringLiteral("Imposto total devido"), Moeda(a.GetImpostoAjuste())},
         {QStringLiteral("Imposto devido relativo às parcelas anteriores"), Moeda(a.GetTotalImpostoDevido())},
         {QStringLiteral("Saldo de imposto devido"), Moeda(a.GetSaldoImpostoAjuste())},
         {QStringLiteral("Imposto pago relativo ao ajuste"), Moeda(a.GetImpostoPagoAjuste())}});
    return aba;
}

// The counterpart of ApuracaoReais with two currencies: sale, cost and first gain in US$, then the
// rate, then that same gain in reais and the figures that follow from it, in reais.
void VCTools::ApuracaoDolar(AbaVista &aba, const ApuracaoVCEstrangeira &a)
{
    // The rate goes through the four-decimal formatter and Texto because Moeda is meant for
    // amounts. It is the single rate of the assessment, while GradePrazoDolar shows one rate for
    // each instalment.
    aba.Acrescentar(
        {{QStringLiteral("Valor da Alienação, Liquidação ou Resgate em US$"), Moeda(a.GetAlienacao())},
         {QStringLiteral("Custo de Aquisição ou Valor Original em US$"), Moeda(a.GetAquisicao())},
         {QStringLiteral("Ganho de capital 1 (US$)"), Moeda(a.GetGanhoCapital1())},
         {QStringLiteral("Cotação US$ / R$"), Texto(Formatador::FormatarValor4Casas(a.GetCotacaoVista()))},
         {QStringLiteral("Ganho de capital 1 (R$)"), Moeda(a.GetGanhoCapital1Reais())},
         {QStringLiteral("Valor da Redução Lei nº 7.713/1988 (R$)"), Moeda(a.GetReducao7713())},
         {QStringLiteral("Valor da Redução Lei nº 11.196/2005 (R$)"), Moeda(a.GetReducaoMP252())},
         {QStringLiteral("Ganho de capital 2 (R$)"), Moeda(a.GetGanhoCapital2())},
         {QStringLiteral("Isenção aquisição imóvel residencial (art 39 Lei 11.196/2005) (R$)"),
          Moeda(a.GetCompensacaoMP252())},
         {QStringLiteral("Ganho de capital 3 (R$)"), Moeda(a.GetGanhoCapital3())},
         {QStringLiteral("Imposto devido (R$)"), Moeda(a.GetTotalImpostoDevido())},
         {QStringLiteral("Imposto pago (R$)"), Moeda(a.GetTotalImpostoPago())}});
}

} // namespace zirk
