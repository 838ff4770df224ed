/*
 * Adds up and checks one month's market values for one kind of operation. The values sit in an
 * array indexed by Mercado, and the label table follows the same order, so one index gives both
 * the amount and its name in a pending issue.
 */
#include "model/variableincome/GanhosLiquidosPerdas.h"

#include "model/common/ColetorPendencias.h"
#include "model/common/RelancarNaFicha.h"
#include "model/variableincome/RendaVariavel.h"

#include <algorithm>

namespace zirk {

namespace {

// The label suffix of each market in the pending issues, in the order of Mercado.
constexpr std::array<const char *, GanhosLiquidosPerdas::QuantidadeMercados> NomesMercados {
    "Mercado à Vista - Ações",
    "Mercado à Vista - Ouro",
    "Mercado à vista - Ouro At. Fin. Fora Bolsa",
    "Mercado de Opções - Ações",
    "Mercado de Opções - Ouro",
    "Mercado de Opções - Fora de bolsa",
    "Mercado de Opções - Outros",
    "Mercado Futuro - Dólar dos EUA",
    "Mercado Futuro - Índices",
    "Mercado Futuro - Juros",
    "Mercado Futuro - Outros",
    "Mercado a Termo - Ações/Ouro",
    "Mercado a Termo - Outros",
};

} // namespace

double GanhosLiquidosPerdas::CalcularTotal() const
{
    double total = 0;
    for (double valor : m_valores)
        total += valor;
    return total;
}

bool GanhosLiquidosPerdas::TemValores() const
{
    // Not the same as a total other than 0: a gain of 100 and a loss of 100 in two markets add to
    // 0 yet count as filled.
    return std::any_of(m_valores.begin(), m_valores.end(), [](double valor) { return valor != 0; });
}

void GanhosLiquidosPerdas::ValidarValor(double valor)
{
    RelancarNaFicha<EValorMonetarioInvalido>([&] { Validador::ValidarValor(valor); });
}

void GanhosLiquidosPerdas::Validar(ListaPendencias &pendencias, int item, const std::string &titulo) const
{
    // Only the common operations keep their own title; any other title is taken for day trade.
    const std::string prefixo = titulo == RendaVariavel::OperacoesComuns ? RendaVariavel::OperacoesComuns
                                                                         : RendaVariavel::OperacoesDayTrade;
    ColetorPendencias coletor(pendencias, RendaVariavel::Ficha, item);
    // Each market is checked apart, so that a bad value gets its own label. A market added to the
    // enum without a name in NomesMercados would leave a null pointer to be appended here.
    for (int mercado = 0; mercado < QuantidadeMercados; ++mercado)
        coletor.Verificar(prefixo + " - " + NomesMercados[mercado],
                          [&] { ValidarValor(m_valores[mercado]); });
}

} // namespace zirk
