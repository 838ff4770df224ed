#include "gui/sheets/rural/TFMReceitasDespesasExteriorAR.h"
#include "AmbienteFicha.h"
#include "Jornada.h"

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

constexpr const char *Titulo = "Receitas e Despesas - Exterior";
constexpr const char *Paises = "ATIVIDADERURAL_EXTERIOR/RDsAR";

class TFMReceitasDespesasExteriorARTest : public AmbienteFicha
{
protected:
    TFMReceitasDespesasExteriorAR *Abrir()
    {
        // The empty declaration is offered the rural import at its load: it is left unused.
        DeixandoAImportacao([this] { AbrirFicha<TFMReceitasDespesasExteriorAR>(Titulo); });
        MostrarAtiva(*janela);
        SairDaFicha();
        {
            // Shown again as after an import: the load offers nothing more.
            const OfertasDeImportacao::Suspensao semOferta(*ofertas);
            janela->Navegacao().IrParaFicha(Titulo);
        }
        ficha = dynamic_cast<TFMReceitasDespesasExteriorAR *>(janela->Navegacao().FichaAtual());
        return ficha;
    }

    void DigitarPais(const char *codigo, const char *receita, const char *despesa, const char *dolar)
    {
        Preencher(ficha->gbPaisesExt, codigo, ficha->eReceitaBruta);
        Preencher(ficha->eReceitaBruta, receita, ficha->eDespesasCusteio);
        Preencher(ficha->eDespesasCusteio, despesa, ficha->eResultadoDolar);
        Preencher(ficha->eResultadoDolar, dolar, ficha->eReceitaBruta);
    }

    TFMReceitasDespesasExteriorAR *ficha = nullptr;
};

// The tests of TFMReceitasDespesasExteriorARTest whose keys are pressed on the X server.
class TFMReceitasDespesasExteriorARTeclado : public TFMReceitasDespesasExteriorARTest
{
};

// Countries typed reach the Exterior set of the file, in dollars and in their own currency; the
// result in the currency and the dollar total follow the typing; a loss in dollars keeps its sign.
TEST_F(TFMReceitasDespesasExteriorARTeclado, PaisesGravadosNoExterior)
{
    ASSERT_NE(Abrir(), nullptr);
    EXPECT_TRUE(ficha->Inserindo()) << "an empty list starts a new country";
    DigitarPais("249", "50000", "20000,5", "12000");
    EXPECT_EQ(ficha->bvPaisExt->Texto().isEmpty(), false);
    EXPECT_EQ(ficha->eResultadoME->text().toStdString(), "29.999,50");
    ficha->Navegar(TZirkNavigator::nbInsert);
    DigitarPais("105", "1000", "3000", "-500,25");
    EXPECT_EQ(ficha->eResultadoME->text().toStdString(), "-2.000,00");
    EXPECT_EQ(ficha->bvlTotalResultadoDolar->Texto().toStdString(), "11.499,75");
    SairDaFicha();

    const auto paises = NoDisco(Paises);
    ASSERT_EQ(paises.size(), 2u);
    EXPECT_EQ(paises[0].at("CodigoPais"), "249");
    EXPECT_EQ(paises[0].at("ReceitaBrutaTotal"), "50000");
    EXPECT_EQ(paises[0].at("DespesaCusteioInvestimento"), "20000,5");
    EXPECT_EQ(paises[1].at("CodigoPais"), "105");
    EXPECT_EQ(paises[1].at("ResultadoDolar"), "-500,25");
    EXPECT_TRUE(NoDisco("ATIVIDADERURAL_BRASIL/RDsAR").size() == 12u)
        << "the Brasil months stay as they were";
    EXPECT_EQ(NoDisco("ATIVIDADERURAL_BRASIL/RDsAR")[0].at("ReceitaBrutaMensal"), "0");
}

// A country given twice, or a code not in the table, is refused and the country keeps its code.
TEST_F(TFMReceitasDespesasExteriorARTeclado, PaisRepetidoOuInvalidoRecusado)
{
    Abrir();
    DigitarPais("249", "1", "0", "1");
    ficha->Navegar(TZirkNavigator::nbInsert);
    DigitarPais("105", "1", "0", "1");
    Preencher(ficha->gbPaisesExt, "249", ficha->eReceitaBruta);
    ASSERT_FALSE(mensagens->pedidos.empty());
    EXPECT_EQ(mensagens->pedidos.back().texto, TFMReceitasDespesasExteriorAR::PaisRepetido);
    EXPECT_EQ(ficha->Atual()->GetCodigoPais(), 105);
    Preencher(ficha->gbPaisesExt, "998", ficha->eReceitaBruta);
    EXPECT_TRUE(
        mensagens->pedidos.back().texto.starts_with(TFMReceitasDespesasExteriorAR::CodigoPaisInvalido));
    EXPECT_EQ(ficha->Atual()->GetCodigoPais(), 105);
}

// Keys pressed on whatever has the focus: Tab walks the country's values, the result in dollars
// included, and out of it to a new country, on its country code.
TEST_F(TFMReceitasDespesasExteriorARTest, TabDoTecladoAndaParaONovoPais)
{
    ASSERT_NE(Abrir(), nullptr);
    ASSERT_TRUE(ficha->gbPaisesExt->hasFocus());
    jornada::Percorrer({{"249"}, {"1000"}, {"400"}, {"150"}});
    EXPECT_EQ(ficha->Quantidade(), 2);
    EXPECT_TRUE(ficha->gbPaisesExt->hasFocus());
    SairDaFicha();
    const auto paises = NoDisco(Paises);
    ASSERT_EQ(paises.size(), 1u);
    EXPECT_EQ(paises[0].at("CodigoPais"), "249");
    EXPECT_EQ(paises[0].at("DespesaCusteioInvestimento"), "400");
    EXPECT_EQ(paises[0].at("ResultadoDolar"), "150");
}

// A pending issue opens the country of its item with the field focused.
TEST_F(TFMReceitasDespesasExteriorARTeclado, PendenciaFocaOCampo)
{
    Abrir();
    DigitarPais("249", "1", "0", "1");
    ficha->Navegar(TZirkNavigator::nbInsert);
    DigitarPais("105", "1", "0", "1");
    SairDaFicha();
    janela->MostrarCampo(id, Pendencia(true, Titulo, "Resultado I - US$", "falta", 1));
    EXPECT_EQ(janela->Navegacao().FichaAtual(), ficha);
    EXPECT_EQ(ficha->Atual()->GetCodigoPais(), 249);
    EXPECT_TRUE(ficha->eResultadoDolar->hasFocus());
}

} // namespace
} // namespace zirk::teste
