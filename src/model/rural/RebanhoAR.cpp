#include "model/rural/RebanhoAR.h"

#include "model/common/ColetorPendencias.h"
#include "model/rural/AtividadeRural.h"

#include <cmath>

namespace zirk {

// Weighed in hundredths of a head, as the counts are typed: the counts' sum as binary fractions may fall
// short of a stock sold to the last head by a trifle, which is no head missing.
void RebanhoAR::ValidarSaldo(double estoqueFinal)
{
    if (std::round(estoqueFinal * 100) < 0)
        throw EErroZirk("O total de consumo/perdas mais vendas não pode ser maior que o estoque inicial mais "
                        "aquisições mais nascimentos");
}

void RebanhoAR::ValidarEstoqueInicial(double valor) const
{
    ValidarSaldo(EstoqueFinal(valor, m_aquisicoes, m_nascidos, m_consumosPerdas, m_vendas));
}

void RebanhoAR::ValidarAquisicoes(double valor) const
{
    ValidarSaldo(EstoqueFinal(m_estoqueInicial, valor, m_nascidos, m_consumosPerdas, m_vendas));
}

void RebanhoAR::ValidarNascidos(double valor) const
{
    ValidarSaldo(EstoqueFinal(m_estoqueInicial, m_aquisicoes, valor, m_consumosPerdas, m_vendas));
}

void RebanhoAR::ValidarConsumosPerdas(double valor) const
{
    ValidarSaldo(EstoqueFinal(m_estoqueInicial, m_aquisicoes, m_nascidos, valor, m_vendas));
}

void RebanhoAR::ValidarVendas(double valor) const
{
    ValidarSaldo(EstoqueFinal(m_estoqueInicial, m_aquisicoes, m_nascidos, m_consumosPerdas, valor));
}

void RebanhoAR::Validar(ListaPendencias &pendencias, int item) const
{
    ColetorPendencias coletor(pendencias, AtividadeRural::Ficha(Ficha, m_pais), item);
    coletor.Verificar("Estoque Inicial", [&] { ValidarSaldo(GetEstoqueFinal()); });
}

} // namespace zirk
