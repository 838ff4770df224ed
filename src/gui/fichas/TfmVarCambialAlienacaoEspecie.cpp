/*
 * Turns each currency item into the data that VisorVariacaoCambial displays: a name and two tabs.
 * The base class is given the facade method that retrieves the items, while Descricao and AbasDe
 * supply what is shown for one of them. The first tab holds a grid of sale records and the second
 * the gain and the tax.
 */
#include "gui/fichas/TfmVarCambialAlienacaoEspecie.h"

#include "model/foreigncurrency/CustoAlienacaoEspecie.h"

namespace zirk {

TfmVarCambialAlienacaoEspecie::TfmVarCambialAlienacaoEspecie()
    : VisorVariacaoCambial(Titulo, "sgRelAlienEspecie", "Relação de moedas alienadas",
                           &IFachadaZirk::RecuperarVariacoesCambiaisEspecie)
{
}

QString TfmVarCambialAlienacaoEspecie::Descricao(const Especie &item) const
{
    return Texto(item.GetNomeMoeda());
}

// The alienation records one row each, in their order; a currency without records shows the titles
// alone.
std::vector<AbaVista> TfmVarCambialAlienacaoEspecie::AbasDe(const Especie &item)
{
    // These eight titles and the eight cells of each row below are matched by position alone, so a
    // change in one list must be made in the other.
    GradeVista alienacoes {{QStringLiteral("Nome"), QStringLiteral("CPF/CNPJ"),
                            QStringLiteral("Data de Alienação"), QStringLiteral("Valor de Alienação (R$)"),
                            QStringLiteral("Quant. da moeda alienada"), QStringLiteral("Custo médio (R$)"),
                            QStringLiteral("Custo total de aquisição (R$)"),
                            QStringLiteral("Ganho de capital (R$)")},
                           {}};
    // The collection may be null, so it is tested before its list is walked.
    if (const auto *registros = item.GetColecaoCAE())
        for (const CustoAlienacaoEspecie *r : registros->GetLista())
            alienacoes.linhas.push_back(
                {Texto(r->GetNomeAdquirente()), Texto(Formatador::FormatarNI(r->GetAdquirente())),
                 Data(r->GetDataAlienacao()), Moeda(r->GetAlienacao()), Moeda(r->GetQuantidadeAlienada()),
                 Moeda(r->GetCusto()), Moeda(r->GetCustoTotal()), Moeda(r->GetGanhoCapital())});
    AbaVista custo {QStringLiteral("Custo/Alienação"), true, {}, {std::move(alienacoes)}};
    // The totals are taken from the item itself and not summed from the rows.
    AbaVista consolidacao {QStringLiteral("Consolidação da moeda"),
                           true,
                           {{QStringLiteral("Ganho de capital"), Moeda(item.GetGanhoCapital())},
                            {QStringLiteral("Imposto devido"), Moeda(item.GetImposto())}},
                           {}};
    return {custo, consolidacao};
}

} // namespace zirk
