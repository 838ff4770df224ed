/*
 * Shows the sales of assets bought with income of both origins, with an assessment in reais, one
 * in dollars and the tax consolidated from the two. Either assessment may be missing from an item,
 * and so may the identification and the consolidated records; AbasDe tests each pointer and still
 * returns the same five tabs. Whether the sale was in instalments decides if the assessments and
 * the consolidated tax appear as grids or as single values.
 */
#include "gui/sheets/foreigncurrency/TfmVarCambialAmbasMoedas.h"

#include "gui/sheets/foreigncurrency/VCTools.h"
#include "model/foreigncurrency/ApuracaoVCEstrangeira.h"
#include "model/foreigncurrency/ApuracaoVCReal.h"
#include "model/foreigncurrency/ImpostoConsolidadoMistoVC.h"

namespace zirk {

namespace {

// Unlike the sheets of one currency, a side without instalments shows its grid's titles alone, without
// the "TOTAL" row.
GradeVista SoComParcelas(GradeVista grade)
{
    // A single row can only be the total. A grid of two instalments has three rows and passes
    // unchanged.
    if (grade.linhas.size() == 1)
        grade.linhas.clear();
    return grade;
}

} // namespace

TfmVarCambialAmbasMoedas::TfmVarCambialAmbasMoedas(const ContextoFicha &contexto)
    : VisorVariacaoCambial(contexto, Titulo, "sgRelAlienMista",
                           "Relação de bens, direitos ou aplicações financeiras",
                           &CadastroVariacaoCambial::RecuperarVariacoesCambiaisMistas)
{
}

QString TfmVarCambialAmbasMoedas::Descricao(const VariacaoCambialMista &item) const
{
    return item.GetIdentificacaoVC() ? Texto(item.GetIdentificacaoVC()->GetDescricaoBem()) : QString();
}

std::vector<AbaVista> TfmVarCambialAmbasMoedas::AbasDe(const VariacaoCambialMista &item)
{
    const ApuracaoVCReal *reais = item.GetApuracaoReal();
    const ApuracaoVCEstrangeira *dolar = item.GetApuracaoEstrangeira();
    const bool prestacao = item.GetIdentificacaoVC() && item.GetIdentificacaoVC()->GetIndicadorPrestacao();
    AbaVista identificacao
        = VCTools::Identificacao(item.GetIdentificacaoVC(), "A alienação foi a prestação?");
    // A side that is missing adds no amounts to the identification, rather than showing zeros.
    if (reais)
        identificacao.Acrescentar(
            {{QStringLiteral("Valor de Aquisição (R$)"), Moeda(reais->GetAquisicao())},
             {QStringLiteral("Valor de Alienação (R$)"), Moeda(reais->GetAlienacao())}});
    if (dolar)
        identificacao.Acrescentar(
            {{QStringLiteral("Valor de Aquisição (US$)"), Moeda(dolar->GetAquisicao())},
             {QStringLiteral("Valor de Alienação (US$)"), Moeda(dolar->GetAlienacao())}});

    AbaVista apuracaoReais {QStringLiteral("Apuração - Reais"), true, {}, {}};
    AbaVista apuracaoDolar {QStringLiteral("Apuração - M.estrang."), true, {}, {}};
    if (prestacao) {
        // Empty assessments stand in for a missing side, because the grid functions take a
        // reference. The grid then comes out without instalments, and SoComParcelas leaves just
        // its titles.
        const ApuracaoVCReal semReais;
        const ApuracaoVCEstrangeira semDolar;
        apuracaoReais.grades.push_back(SoComParcelas(VCTools::GradePrazoReais(reais ? *reais : semReais)));
        apuracaoDolar.grades.push_back(SoComParcelas(VCTools::GradePrazoDolar(dolar ? *dolar : semDolar)));
    } else {
        // In a sale made at once, a missing side leaves its tab without values.
        if (reais)
            VCTools::ApuracaoReais(apuracaoReais, *reais);
        if (dolar)
            VCTools::ApuracaoDolar(apuracaoDolar, *dolar);
    }
    // The tab keeps its title and its place even without an assessment in reais, but with its
    // second field false and no content.
    AbaVista ajuste = reais ? VCTools::Ajuste(*reais, "Ajuste - reais")
                            : AbaVista {QStringLiteral("Ajuste - reais"), false, {}, {}};

    AbaVista consolidado {QStringLiteral("Imp. consolidado"), true, {}, {}};
    const auto *registros = item.GetColecaoICM();
    if (prestacao) {
        GradeVista grade {{QStringLiteral("Data"), QStringLiteral("Imp. devido 1 (R$)(A)"),
                           QStringLiteral("Imp. devido 2 (R$)(B)"),
                           QStringLiteral("Imp. consolidado devido (C=A+B)")},
                          {}};
        // One row per record, in the collection's order. Column C is read from the record, not
        // added up here, so it shows the stored figure whatever A and B are. Without a collection
        // only the titles appear.
        if (registros)
            for (const ImpostoConsolidadoMistoVC *r : registros->GetLista())
                grade.linhas.push_back({Data(r->GetData()), Moeda(r->GetImposto1()), Moeda(r->GetImposto2()),
                                        Moeda(r->GetImpostoConsolidado())});
        consolidado.grades.push_back(std::move(grade));
    } else {
        // Without a record the three values are left empty.
        const ImpostoConsolidadoMistoVC *primeiro
            = registros && !registros->GetLista().empty() ? registros->GetLista().front() : nullptr;
        // A sale made at once shows the first record only; further ones would not appear.
        consolidado.Acrescentar(
            {{QStringLiteral("Imposto devido 1"), primeiro ? Moeda(primeiro->GetImposto1()) : QString()},
             {QStringLiteral("Imposto devido 2"), primeiro ? Moeda(primeiro->GetImposto2()) : QString()},
             {QStringLiteral("Imposto consolidado devido"),
              primeiro ? Moeda(primeiro->GetImpostoConsolidado()) : QString()}});
    }
    // The adjustment follows the reais assessment it belongs to, ahead of the dollar one.
    return {identificacao, apuracaoReais, ajuste, apuracaoDolar, consolidado};
}

} // namespace zirk
