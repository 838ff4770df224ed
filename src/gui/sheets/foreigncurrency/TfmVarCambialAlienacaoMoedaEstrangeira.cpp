/*
 * Shows the sales of assets bought with income in foreign currency, each as an identification tab
 * and an assessment tab in dollars. VCTools builds most of the content, and AbasDe chooses between
 * the instalment grid and the single set of values.
 */
#include "gui/sheets/foreigncurrency/TfmVarCambialAlienacaoMoedaEstrangeira.h"

#include "gui/sheets/foreigncurrency/VCTools.h"

namespace zirk {

TfmVarCambialAlienacaoMoedaEstrangeira::TfmVarCambialAlienacaoMoedaEstrangeira(const ContextoFicha &contexto)
    : VisorVariacaoCambial(contexto, Titulo, "sgRelAlienMEstrang",
                           "Relação de bens, direitos ou aplicações financeiras",
                           &CadastroVariacaoCambial::RecuperarVariacoesCambiaisMoedaEstrangeira)
{
}

QString TfmVarCambialAlienacaoMoedaEstrangeira::Descricao(const VariacaoCambialMEstrangeira &item) const
{
    // An item without identification is listed with an empty description.
    return item.GetIdentificacaoVC() ? Texto(item.GetIdentificacaoVC()->GetDescricaoBem()) : QString();
}

std::vector<AbaVista> TfmVarCambialAlienacaoMoedaEstrangeira::AbasDe(const VariacaoCambialMEstrangeira &item)
{
    AbaVista identificacao = VCTools::Identificacao(item.GetIdentificacaoVC(), "A alienação a prestação?");
    identificacao.Acrescentar({{QStringLiteral("Valor de Aquisição (US$)"), Moeda(item.GetAquisicao())},
                               {QStringLiteral("Valor de Alienação (US$)"), Moeda(item.GetAlienacao())}});
    AbaVista apuracao {QStringLiteral("Apuração"), true, {}, {}};
    // A missing identification counts as a sale not made in instalments, so the plain values are
    // shown instead of the grid.
    if (item.GetIdentificacaoVC() && item.GetIdentificacaoVC()->GetIndicadorPrestacao())
        apuracao.grades.push_back(VCTools::GradePrazoDolar(item));
    else
        VCTools::ApuracaoDolar(apuracao, item);
    return {identificacao, apuracao};
}

} // namespace zirk
