/*
 * Totals and ranks the incomes from legal entities of one declaration, whose rows lie in two
 * lists, the holder's (`dependente` false) and the dependants' (true). A column total hands a
 * getter of the row to the inherited Somar, while a ranking first groups the rows into sums by key
 * and then asks ClassificarFonte for each place. No total is stored here: every call goes back to
 * the lists through Recuperar.
 */
#include "model/declaration/CadastroRendPJ.h"

namespace zirk {

double CadastroRendPJ::CalcularTotalRendimentos(const IdDeclaracao &id, bool dependente)
{
    return Somar(id, dependente, &RendPJ::GetRendimentos);
}

double CadastroRendPJ::CalcularTotalImpostoRetidoFonte(const IdDeclaracao &id, bool dependente)
{
    return Somar(id, dependente, &RendPJ::GetImpostoRetidoFonte);
}

double CadastroRendPJ::CalcularTotalPrevidenciaOficial(const IdDeclaracao &id, bool dependente)
{
    // The model is read from the id before the rows, so a simplified declaration yields 0 without
    // its list being summed.
    return id.GetCompleta() ? Somar(id, dependente, &RendPJ::GetPrevidenciaOficial) : 0;
}

double CadastroRendPJ::CalcularTotalDecimoTerceiro(const IdDeclaracao &id, bool dependente)
{
    return id.GetCompleta() ? Somar(id, dependente, &RendPJ::GetDecimoTerceiro) : 0;
}

std::string CadastroRendPJ::ObterPrincipalFontePagadora(const IdDeclaracao &id, bool dependente)
{
    auto itens = Recuperar(id, dependente);
    // Must come before the first row is taken, since `principal` is dereferenced below. The answer
    // is one space, so a caller testing for an empty string would not detect it.
    if (itens->Quantidade() == 0)
        return " ";
    const RendPJ *principal = itens->Primeiro();
    // Compares single rows, not sums by source: with rows A 600, A 600 and B 1000 the answer is B,
    // though A leads the ranking by source with 1200. The strict comparison keeps the earlier row
    // on a tie.
    for (int i = 1; i < itens->Quantidade(); ++i)
        if (itens->GetItem(i)->GetRendimentos() > principal->GetRendimentos())
            principal = itens->GetItem(i);
    return principal->GetCGCCPF();
}

std::vector<TFonte> CadastroRendPJ::SomarRendimentosPorFonte(const IdDeclaracao &id)
{
    std::vector<TFonte> fontes;
    // Both lists feed the same vector, so a source that paid the holder 1000 and a dependant 500
    // ends as one entry of 1500. The holder's list goes first, which fixes the order of the keys.
    for (bool dependente : {false, true}) {
        auto itens = Recuperar(id, dependente);
        for (int i = 0; i < itens->Quantidade(); ++i)
            AcumularFonte(fontes, itens->GetItem(i)->GetCGCCPF(), itens->GetItem(i)->GetRendimentos());
    }
    return fontes;
}

std::vector<TFonte> CadastroRendPJ::SomarRendimentosPorDependente(const IdDeclaracao &id)
{
    std::vector<TFonte> dependentes;
    // The key is the beneficiary's CPF, so rows of one dependant from different sources merge.
    auto itens = Recuperar(id, true);
    for (int i = 0; i < itens->Quantidade(); ++i)
        AcumularFonte(dependentes, itens->GetItem(i)->GetCpfBeneficiario(),
                      itens->GetItem(i)->GetRendimentos());
    return dependentes;
}

namespace {

// The first N places of the ranking of `somas`.
template<size_t N> std::array<std::string, N> Colocados(const std::vector<TFonte> &somas)
{
    std::array<std::string, N> colocados;
    // Places count from 1 and the array from 0: index 0 holds place 1. With fewer keys than N, the
    // remaining places are still asked of ClassificarFonte.
    for (size_t i = 0; i < N; ++i)
        colocados[i] = ClassificarFonte(somas, static_cast<int>(i) + 1);
    return colocados;
}

} // namespace

std::array<std::string, 3> CadastroRendPJ::ObterMaioresFontes(const IdDeclaracao &id)
{
    return Colocados<3>(SomarRendimentosPorFonte(id));
}

std::array<std::string, 4> CadastroRendPJ::ObterDependentesMaioresRendimentos(const IdDeclaracao &id)
{
    return Colocados<4>(SomarRendimentosPorDependente(id));
}

void CadastroRendPJ::Validar(const IdDeclaracao &id, ListaPendencias &pendencias)
{
    // Each list gets its own call, which is why the numbering restarts with the dependants.
    for (bool dependente : {false, true})
        ValidarCadaItem(*Recuperar(id, dependente), pendencias, id.GetCompleta());
}

} // namespace zirk
