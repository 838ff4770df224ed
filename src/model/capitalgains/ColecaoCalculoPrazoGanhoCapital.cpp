#include "model/capitalgains/ColecaoCalculoPrazoGanhoCapital.h"

#include "model/common/Excecoes.h"
#include "model/common/TClasseStr.h"
#include "model/kit/ColecaoFamilia.h"

#include <string>

namespace zirk {

using Familia = FamiliaCalculoPrazoGanhoCapital;

ColecaoCalculoPrazoGanhoCapital::ColecaoCalculoPrazoGanhoCapital(Linhas lidas)
    : m_meses(Familia::QuantidadeFixa)
{
    // The rows read take their months first; a new row is made only for a month none was read for.
    CarregarLista(std::move(lidas));
    for (int mes = 1; mes <= Familia::QuantidadeFixa; ++mes)
        if (!m_meses[mes - 1])
            m_meses[mes - 1] = Familia::NovoNoIndice(mes);
}

CalculoPrazoGanhoCapital *ColecaoCalculoPrazoGanhoCapital::GetItem(int mes) const
{
    if (mes < 1 || mes > Familia::QuantidadeFixa)
        throw EListError("Índice da lista fora dos limites (" + std::to_string(mes) + ")");
    return m_meses[mes - 1].get();
}

void ColecaoCalculoPrazoGanhoCapital::SetItem(int mes, std::unique_ptr<CalculoPrazoGanhoCapital> linha)
{
    if (mes >= 1 && mes <= Familia::QuantidadeFixa && linha)
        m_meses[mes - 1] = std::move(linha);
}

void ColecaoCalculoPrazoGanhoCapital::CarregarLista(Linhas lidas)
{
    SobreporIndices<Familia>(m_meses, std::move(lidas));
}

std::vector<CalculoPrazoGanhoCapital *> ColecaoCalculoPrazoGanhoCapital::Meses() const
{
    std::vector<CalculoPrazoGanhoCapital *> meses;
    for (const auto &linha : m_meses)
        meses.push_back(linha.get());
    return meses;
}

// The rows hold cents: the sum is cut back to cents so that the binary sum of, say, 0.1 and 0.2
// does not carry a tail that a later cut would turn into a lost cent.
double ColecaoCalculoPrazoGanhoCapital::Somar(double (CalculoPrazoGanhoCapital::*valor)() const) const
{
    double total = 0;
    for (const auto &linha : m_meses)
        total += ((*linha).*valor)();
    return TClasseStr::TruncarDuasCasas(total);
}

} // namespace zirk
