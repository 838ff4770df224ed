/*
 * Shows the sales of assets bought with income in reais, each with identification, assessment and
 * adjustment tabs. AbasDe adds the amounts to the identification built by VCTools, then picks the
 * form of the assessment by whether the sale was in instalments.
 */
#include "gui/sheets/foreigncurrency/TfmVarCambialAlienacaoReais.h"

#include "gui/sheets/foreigncurrency/VCTools.h"

namespace zirk {

TfmVarCambialAlienacaoReais::TfmVarCambialAlienacaoReais(const ContextoFicha &contexto)
    : VisorVariacaoCambial(contexto, Titulo, "sgRelAlienacaoReais",
                           "Relação de bens, direitos ou aplicações financeiras",
                           &CadastroVariacaoCambial::RecuperarVariacoesCambiaisReais)
{
}

QString TfmVarCambialAlienacaoReais::Descricao(const VariacaoCambialReais &item) const
{
    return item.GetIdentificacaoVC() ? Texto(item.GetIdentificacaoVC()->GetDescricaoBem()) : QString();
}

std::vector<AbaVista> TfmVarCambialAlienacaoReais::AbasDe(const VariacaoCambialReais &item)
{
    AbaVista identificacao
        = VCTools::Identificacao(item.GetIdentificacaoVC(), "A alienação foi a prestação?");
    identificacao.Acrescentar({{QStringLiteral("Valor de Alienação (R$)"), Moeda(item.GetAlienacao())},
                               {QStringLiteral("Valor de Aquisição (R$)"), Moeda(item.GetAquisicao())}});
    AbaVista apuracao {QStringLiteral("Apuração"), true, {}, {}};
    // The null test comes first because the identification may be missing; the sale is then
    // treated as made at once.
    const bool prestacao = item.GetIdentificacaoVC() && item.GetIdentificacaoVC()->GetIndicadorPrestacao();
    if (prestacao)
        apuracao.grades.push_back(VCTools::GradePrazoReais(item));
    else
        VCTools::ApuracaoReais(apuracao, item);
    // The adjustment tab is added for both kinds of sale.
    return {identificacao, apuracao, VCTools::Ajuste(item, "Ajuste")};
}

} // namespace zirk
