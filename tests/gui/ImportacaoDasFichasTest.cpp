#include "AmbienteFicha.h"
#include "gui/fichas/TFMReceitasDespesasExteriorAR.h"
#include "gui/fichas/TfmBensImoveis.h"
#include "gui/fichas/TfmReceitasDespesasAR.h"
#include "gui/operations/FMImportacaoAtividadeRural.h"
#include "gui/operations/FMImportacaoGanhoCapital.h"
#include "gui/operations/TFMImportacaoTelaInicialGenerica.h"

#include <QApplication>
#include <QPushButton>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

// "&Importar" on a sheet reaches its import's start screen through the main window, which closes the
// declaration while the import runs and shows the same sheet again afterwards.
class ImportacaoDasFichasTest : public AmbienteFicha
{
protected:
    // Clicks the sheet's button and closes the start screen that comes; answers its caption.
    std::string Importar(QPushButton *botao)
    {
        std::string legenda;
        respostas.Quando<TFMImportacaoTelaInicialGenerica>(
            [&legenda](TFMImportacaoTelaInicialGenerica &inicio) {
                legenda = inicio.windowTitle().toStdString();
                inicio.bbRetorna()->click();
            });
        botao->click();
        // The import runs once the click has returned.
        for (int vez = 0; vez < 20 && respostas.Restantes() > 0; ++vez)
            QApplication::processEvents(QEventLoop::AllEvents, 100);
        QApplication::processEvents();
        EXPECT_EQ(respostas.Restantes(), 0u);
        return legenda;
    }
};

TEST_F(ImportacaoDasFichasTest, CadaFichaChegaASuaImportacaoEVoltaASiMesma)
{
    struct Caso
    {
        const char *titulo;
        std::function<QPushButton *(TFrameGenerico *)> botao;
        std::string legenda;
    };
    const Caso casos[] = {
        {TfmReceitasDespesasAR::Titulo,
         [](TFrameGenerico *f) { return dynamic_cast<TfmReceitasDespesasAR &>(*f).btnImportar; },
         FMImportacaoAtividadeRural::TextosInicio().caption},
        {"Receitas e Despesas - Exterior",
         [](TFrameGenerico *f) { return dynamic_cast<TFMReceitasDespesasExteriorAR &>(*f).btnImportar; },
         FMImportacaoAtividadeRural::TextosInicio().caption},
        {"Ganhos de Capital - Bens Imóveis",
         [](TFrameGenerico *f) { return dynamic_cast<TfmBensImoveis &>(*f).btnImportar; },
         FMImportacaoGanhoCapital::TextosInicio(0).caption},
    };
    AbrirGravada();
    janela->resize(1000, 700);
    MostrarAtiva(*janela);
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.titulo);
        janela->IrParaFicha(caso.titulo);
        TFrameGenerico *ficha = janela->FichaAtual();
        ASSERT_NE(ficha, nullptr);
        const QString titulo = janela->TituloMostrado();
        // The sheet goes with the tree while the import runs.
        EXPECT_EQ(Importar(caso.botao(ficha)), caso.legenda);
        ASSERT_NE(janela->FichaAtual(), nullptr);
        EXPECT_EQ(janela->TituloMostrado(), titulo);
    }
}

} // namespace
} // namespace zirk::teste
