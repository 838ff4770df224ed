#include "../declaration/DeclaracaoImpressaDeTeste.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/IIteratorReceitasDespesasAR.h"
#include "model/rural/ReceitaDespesaExteriorAR.h"
#include "model/rural/ResultadoAR.h"
#include "printing/common/TabelasDaAtividadeRural.h"

#include <gtest/gtest.h>

#include <vector>

namespace zirk::teste {
namespace {

// The values of a list's totals, in their order.
std::vector<double> Totais(const TabelaDeValores &rodape)
{
    std::vector<double> totais;
    for (const LinhaDeValor &linha : rodape)
        if (linha.tipo == LinhaDeValor::Tipo::Total)
            totais.push_back(linha.valor());
    return totais;
}

class TotaisDaAtividadeRuralTest : public DeclaracaoImpressaDeTeste
{
};

// Both prints read the rural revenue's totals from the facade; the text mode's form names the set's
// rural result as their source. The two agree in Brasil and abroad, where the result counts the
// dollars only.
TEST_F(TotaisDaAtividadeRuralTest, TotaisDasReceitasRuraisSaoOsDoResultadoDeCadaLocal)
{
    auto meses = fachada->Lista<CadastroReceitasDespesasAR>(a).Recuperar();
    meses->BuscarPorMes(1)->SetReceitaBrutaMensal(1000.10);
    meses->BuscarPorMes(12)->SetReceitaBrutaMensal(2500.25);
    meses->BuscarPorMes(3)->SetDespesaCusteioInvestimento(700.07);
    for (const double dolar : {456789.01, 10.5}) {
        auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
        pais->SetCodigoPais(249);
        pais->SetReceitaBrutaTotal(1234567.89);
        pais->SetResultadoDolar(dolar);
        fachada->Lista<CadastroReceitasDespesasExteriorAR>(a).Incluir(std::move(pais));
    }

    CadastroResultadoAR &resultado = fachada->Cadastro<CadastroResultadoAR>();
    EXPECT_EQ(Totais(TabelasDaAtividadeRural::ReceitasDespesas(*fachada, a).rodape),
              (std::vector<double> {resultado.CalcularReceitaTotal(a, false),
                                    resultado.CalcularDespesaTotal(a, false)}));
    EXPECT_DOUBLE_EQ(resultado.CalcularReceitaTotal(a, false), 3500.35);

    EXPECT_EQ(Totais(TabelasDaAtividadeRural::ReceitasDespesasExterior(*fachada, a).rodape),
              std::vector<double> {resultado.CalcularResultadoIDolar(a, true)});
    EXPECT_DOUBLE_EQ(resultado.CalcularResultadoIDolar(a, true), 456799.51);
}

} // namespace
} // namespace zirk::teste
