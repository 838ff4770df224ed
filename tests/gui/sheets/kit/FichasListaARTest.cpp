#include "AmbienteFicha.h"
#include "Jornada.h"
#include "Teclado.h"
#include "common/model/TabelasRuraisDeTeste.h"
#include "gui/sheets/kit/FichaListaBase.h"
#include "gui/sheets/rural/TfmBensAR.h"
#include "gui/sheets/rural/TfmDividasAR.h"

#include <gtest/gtest.h>

#include <vector>

namespace zirk::teste {
namespace {

constexpr const char *BensBrasil = "Bens da Atividade Rural - Brasil";
constexpr const char *BensExterior = "Bens da Atividade Rural - Exterior";
constexpr const char *DividasBrasil = "Dívidas Vinculadas à Atividade Rural - Brasil";
constexpr const char *DividasExterior = "Dívidas Vinculadas à Atividade Rural - Exterior";

// The rural assets and debts: one sheet for the Brasil and the Exterior node, each set in its own
// list and its own element of the file.
class FichasListaARTest : public AmbienteFicha
{
protected:
    void SetUp() override { AcrescentarTabelasRurais(*tabelas); }

    template<class Ficha> Ficha *Ir(const char *titulo)
    {
        janela->Navegacao().IrParaFicha(titulo);
        QApplication::processEvents();
        return dynamic_cast<Ficha *>(janela->Navegacao().FichaAtual());
    }

    void DigitarBem(TfmBensAR *ficha, const char *codigo, const char *descricao, const char *valor)
    {
        Preencher(ficha->gbTipobemAR, codigo, ficha->ceValor);
        Preencher(ficha->meDiscriminacao, descricao, ficha->ceValor);
        Preencher(ficha->ceValor, valor, ficha->meDiscriminacao);
    }
};

// The tests of FichasListaARTest whose keys are pressed on the X server.
class FichasListaARTeclado : public FichasListaARTest
{
};

// Each node shows and writes its own set: what is typed in one never shows in the other, and the file
// holds each set's assets in the set's element. Abroad the country is asked for, and first.
TEST_F(FichasListaARTeclado, BensDeCadaConjuntoEmSeuElemento)
{
    auto *ficha = AbrirFicha<TfmBensAR>(BensBrasil);
    ASSERT_NE(ficha, nullptr);
    EXPECT_EQ(ficha->GetNomeFicha(), BensBrasil);
    EXPECT_TRUE(ficha->gbPaises->isHidden());
    EXPECT_TRUE(ficha->gbTipobemAR->hasFocus());
    DigitarBem(ficha, "02", "GALPAO DE ARMAZENAGEM", "50000");
    ficha->Navegar(TZirkNavigator::nbInsert);
    DigitarBem(ficha, "01", "TERRA NUA", "1200,5");

    ASSERT_EQ(Ir<TfmBensAR>(BensExterior), ficha);
    EXPECT_EQ(ficha->GetNomeFicha(), BensExterior);
    EXPECT_EQ(ficha->Quantidade(), 1) << "a new asset of its own, none of Brasil";
    EXPECT_EQ(ficha->meDiscriminacao->toPlainText().toStdString(), "");
    EXPECT_TRUE(ficha->gbPaises->isVisible());
    EXPECT_TRUE(ficha->gbPaises->hasFocus());
    Preencher(ficha->gbPaises, "249", ficha->ceValor);
    EXPECT_EQ(ficha->bvPais->Texto().toStdString(), "ESTADOS UNIDOS");
    DigitarBem(ficha, "03", "TRATOR NA FLORIDA", "7000");

    Ir<TfmBensAR>(BensBrasil);
    EXPECT_EQ(ficha->Quantidade(), 2);
    EXPECT_EQ(ficha->meDiscriminacao->toPlainText().toStdString(), "GALPAO DE ARMAZENAGEM");
    SairDaFicha();

    const auto brasil = NoDisco("ATIVIDADERURAL_BRASIL/BensAR");
    ASSERT_EQ(brasil.size(), 2u);
    EXPECT_EQ(brasil[0].at("Discriminacao"), "GALPAO DE ARMAZENAGEM");
    EXPECT_EQ(brasil[1].at("ValorAnoAtual"), "1200,5");
    EXPECT_EQ(brasil[1].at("Pais"), "Brasil");
    const auto exterior = NoDisco("ATIVIDADERURAL_EXTERIOR/BensAR");
    ASSERT_EQ(exterior.size(), 1u);
    EXPECT_EQ(exterior[0].at("Discriminacao"), "TRATOR NA FLORIDA");
    EXPECT_EQ(exterior[0].at("PaisBem"), "249");
    EXPECT_EQ(exterior[0].at("Pais"), "Exterior");
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// Leaving one node for the other writes the set left at once, edits still unsaved included, and
// drops its untouched new item.
TEST_F(FichasListaARTeclado, TrocarDeNoGravaOConjuntoDeixado)
{
    auto *ficha = AbrirFicha<TfmDividasAR>(DividasBrasil);
    ASSERT_NE(ficha, nullptr);
    EXPECT_TRUE(ficha->meDiscriminacao->hasFocus());
    Preencher(ficha->meDiscriminacao, "BANCO RURAL CNPJ 00.000.000/0001-91 CUSTEIO",
              ficha->ceContraidasAnoAnt);
    Preencher(ficha->ceContraidasAnoAnt, "3000", ficha->ceContraidasAnoBase);
    ficha->Navegar(TZirkNavigator::nbInsert);
    Preencher(ficha->ceContraidasAnoBase, "150", ficha->ceContraidasAnoAnt);
    ficha->meDiscriminacao->setFocus();
    teclado::Digitar("COOPERATIVA");
    EXPECT_EQ(NoDisco("ATIVIDADERURAL_BRASIL/DividasAR").size(), 1u) << "the second debt not yet written";

    ASSERT_EQ(Ir<TfmDividasAR>(DividasExterior), ficha);
    const auto brasil = NoDisco("ATIVIDADERURAL_BRASIL/DividasAR");
    ASSERT_EQ(brasil.size(), 2u);
    EXPECT_EQ(brasil[1].at("Discriminacao"), "COOPERATIVA");
    EXPECT_EQ(brasil[1].at("ContraidaAnoAtual"), "150");
    EXPECT_EQ(ficha->Quantidade(), 1);
    EXPECT_TRUE(ficha->Inserindo());

    // An untouched new debt of Exterior is dropped on the way back.
    Ir<TfmDividasAR>(DividasBrasil);
    EXPECT_EQ(ficha->Quantidade(), 2);
    ficha->Navegar(TZirkNavigator::nbInsert);
    Ir<TfmDividasAR>(DividasExterior);
    EXPECT_EQ(NoDisco("ATIVIDADERURAL_BRASIL/DividasAR").size(), 2u);
    Preencher(ficha->meDiscriminacao, "CREDOR NO EXTERIOR", ficha->ceContraidasAnoAnt);
    SairDaFicha();
    const auto exterior = NoDisco("ATIVIDADERURAL_EXTERIOR/DividasAR");
    ASSERT_EQ(exterior.size(), 1u);
    EXPECT_EQ(exterior[0].at("Discriminacao"), "CREDOR NO EXTERIOR");
    EXPECT_EQ(exterior[0].at("Pais"), "Exterior");
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// Tab past the value walks to a new asset after the last, on its first field: the country abroad.
TEST_F(FichasListaARTeclado, TabAndaParaONovoBem)
{
    auto *ficha = AbrirFicha<TfmBensAR>(BensBrasil);
    DigitarBem(ficha, "02", "CURRAL", "800");
    ficha->ePesquisar()->setFocus();
    ficha->AoPressionarTab();
    EXPECT_EQ(ficha->Quantidade(), 2);
    EXPECT_TRUE(ficha->gbTipobemAR->hasFocus());
    Ir<TfmBensAR>(BensExterior);
    DigitarBem(ficha, "01", "TERRENO", "900");
    ficha->ePesquisar()->setFocus();
    ficha->AoPressionarTab();
    EXPECT_EQ(ficha->Quantidade(), 2);
    EXPECT_TRUE(ficha->gbPaises->hasFocus());
}

// The same walk with keys pressed on whatever has the focus: Tab out of an item's last field walks to a
// new item, on its first field: the asset's value, the debt's amount paid.
TEST_F(FichasListaARTest, TabDoTecladoAndaParaONovoItem)
{
    struct Caso
    {
        const char *ficha, *primeiro;
        std::vector<jornada::Passo> passos;
        const char *lista, *campo, *valor;
    };
    const Caso casos[] = {
        {BensBrasil,
         "gbTipobemAR",
         {{"02"}, {"CURRAL"}, {"800"}},
         "ATIVIDADERURAL_BRASIL/BensAR",
         "Discriminacao",
         "CURRAL"},
        {DividasBrasil,
         "meDiscriminacao",
         {{"BANCO DO AGRICULTOR"}, {"100"}, {"50"}, {"30"}},
         "ATIVIDADERURAL_BRASIL/DividasAR",
         "PagaAnoAtual",
         "30"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.ficha);
        auto *ficha = AbrirFicha<FichaListaBase>(caso.ficha);
        ASSERT_NE(ficha, nullptr);
        ASSERT_EQ(QApplication::focusWidget()->objectName().toStdString(), caso.primeiro);
        jornada::Percorrer(caso.passos);
        EXPECT_EQ(ficha->lNro()->text().toStdString(), "2");
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), caso.primeiro);
        SairDaFicha();
        const auto itens = NoDisco(caso.lista);
        ASSERT_EQ(itens.size(), 1u);
        EXPECT_EQ(itens[0].at(caso.campo), caso.valor);
    }
}

// A pending issue opens the node of its set on its item, with its field focused.
TEST_F(FichasListaARTest, PendenciaFocaOCampo)
{
    AbrirFicha<TfmBensAR>(BensBrasil);
    MostrarAtiva(*janela);
    struct Caso
    {
        const char *ficha, *campo, *controle;
    };
    const Caso casos[] = {{BensExterior, TfmBensAR::CampoPais, "gbPaises"},
                          {BensBrasil, TfmBensAR::CampoValor, "ceValor"},
                          {BensBrasil, TfmBensAR::CampoDiscriminacao, "meDiscriminacao"},
                          {DividasExterior, TfmDividasAR::CampoPaga, "CEPagasAnoBase"},
                          {DividasBrasil, TfmDividasAR::CampoContraidaAnterior, "ceContraidasAnoAnt"}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.campo);
        janela->MostrarCampo(id, Pendencia(true, caso.ficha, caso.campo, "falta", 1));
        QApplication::processEvents();
        EXPECT_EQ(janela->Navegacao().FichaAtual()->GetNomeFicha(), caso.ficha);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), caso.controle);
    }
}

} // namespace
} // namespace zirk::teste
