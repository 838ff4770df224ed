/*
 * Checks one country's row: its code against the table of countries, the two amounts in local
 * currency under the rural amount rule, and the dollar result under a looser one that admits
 * losses. Validar runs them on the stored fields, each under its own field label.
 */
#include "model/rural/ReceitaDespesaExteriorAR.h"

#include "model/common/ColetorPendencias.h"
#include "model/common/RelancarNaFicha.h"
#include "model/common/TClasseStr.h"
#include "model/common/Validador.h"
#include "model/rural/AtividadeRural.h"
#include "model/tables/CadastroTabelas.h"

namespace zirk {

void ReceitaDespesaExteriorAR::ValidarCodigoPais(int codigoPais, const CadastroTabelas &tabelas) const
{
    // The number goes over as bare text and VerificarPais pads it: 7 becomes "7", then "007",
    // which is what the table is searched for.
    RelancarNaFicha<ElementoTabelaInvalidoException>(
        [&] { tabelas.VerificarPais(std::to_string(codigoPais)); }, "Código inválido de país");
}

void ReceitaDespesaExteriorAR::ValidarValor(double valor) const
{
    AtividadeRural::ValidarValor(valor);
}

void ReceitaDespesaExteriorAR::ValidarResultadoDolar(double valor) const
{
    // Only the checked copy is truncated; the stored result keeps its decimals.
    RelancarNaFicha<EValorMonetarioInvalido>(
        [&] { Validador::ValidarValor(TClasseStr::TruncarDuasCasas(valor)); });
}

void ReceitaDespesaExteriorAR::Validar(ListaPendencias &pendencias, int item,
                                       const CadastroTabelas &tabelas) const
{
    ColetorPendencias coletor(pendencias, Ficha, item);
    coletor.Verificar("Pais", [&] { ValidarCodigoPais(m_codigoPais, tabelas); });
    coletor.Verificar("Receita bruta anual - moeda estrangeira", [&] { ValidarValor(m_receitaBrutaTotal); });
    coletor.Verificar("Despesas custeio/investimento - moeda estrangeira",
                      [&] { ValidarValor(m_despesaCusteioInvestimento); });
    coletor.Verificar("Resultado I - US$", [&] { ValidarResultadoDolar(m_resultadoDolar); });
}

} // namespace zirk
