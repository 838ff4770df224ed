#include "model/declaration/RendimentoPFExterior.h"

#include "base/text/NumeroTexto.h"
#include "model/common/ColetorPendencias.h"

#include <cmath>
#include <limits>

namespace zirk {

bool RendimentoPFExterior::TemValores() const
{
    return m_rendPF != 0 || m_rendExterior != 0 || m_previdenciaOficial != 0 || m_deducaoDependentes != 0
        || m_pensaoAlimenticia != 0 || m_livroCaixa != 0 || m_carneLeao != 0;
}

void RendimentoPFExterior::ValidarDeducaoDependentes(double valor)
{
    ValidarMultiplo(valor, DeducaoPorDependenteCentavos);
}

void RendimentoPFExterior::ValidarDeducaoDependentesJaneiro(double valor)
{
    ValidarMultiplo(valor, DeducaoPorDependenteJaneiroCentavos);
}

// The value in cents is taken from its text with 11 significant digits, so that 1263,60, stored as
// 1263,5999..., counts as 126360 cents; a fraction of a cent, an exponent or a number beyond the
// 32-bit range does not read as a whole number of cents and is refused.
void RendimentoPFExterior::ValidarMultiplo(double valor, int centavos)
{
    // A value that is not a number has no text of its own (it would read as 0) and is refused.
    auto lidos = std::isfinite(valor)
        ? NumeroTexto::TextoParaInteiro(NumeroTexto::RealParaTexto(valor * 100, 11))
        : std::nullopt;
    bool inteiro
        = lidos && *lidos >= std::numeric_limits<int>::min() && *lidos <= std::numeric_limits<int>::max();
    if (!inteiro || *lidos % centavos != 0)
        throw EErroZirk("O valor mensal para cada dependente é R$"
                        + NumeroTexto::FormatarPadrao(centavos / 100.0, "#,##0.00")
                        + ". Corrija o valor informado.");
}

void RendimentoPFExterior::Validar(ListaPendencias &pendencias, int item) const
{
    ColetorPendencias coletor(pendencias, Ficha, item);
    coletor.Verificar("Dependentes", [&] {
        if (item == 1)
            ValidarDeducaoDependentesJaneiro(m_deducaoDependentes);
        else
            ValidarDeducaoDependentes(m_deducaoDependentes);
    });
    coletor.VerificarValorNaoNegativo("RendPF", m_rendPF);
    coletor.VerificarValorNaoNegativo("RendExterior", m_rendExterior);
    coletor.VerificarValorNaoNegativo("PrevOficial", m_previdenciaOficial);
    coletor.VerificarValorNaoNegativo("Dependentes", m_deducaoDependentes);
    coletor.VerificarValorNaoNegativo("Pensao", m_pensaoAlimenticia);
    coletor.VerificarValorNaoNegativo("LivroCaixa", m_livroCaixa);
    coletor.VerificarValorNaoNegativo("CarneLeao", m_carneLeao);
}

} // namespace zirk
