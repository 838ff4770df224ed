#include "AmbienteFicha.h"
#include "gui/imports/FMImportacaoAtividadeRural.h"
#include "gui/imports/FMImportacaoCarneLeao.h"
#include "gui/imports/FMImportacaoGanhoCapital.h"
#include "gui/imports/TFMImportacaoTelaInicialGenerica.h"
#include "gui/sheets/capitalgains/TfmBensImoveis.h"
#include "gui/sheets/incomes/TfmRendPF.h"
#include "gui/sheets/rural/TFMReceitasDespesasExteriorAR.h"
#include "gui/sheets/rural/TfmReceitasDespesasAR.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidgetItemIterator>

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

    // Lets the events run a while: an import asked for meanwhile runs, and a start screen without
    // an answer fails the test.
    // To the node of a sheet by its class: the holder's and the dependants' incomes share their texts.
    static void Esperar()
    {
        for (int vez = 0; vez < 10; ++vez)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
};

constexpr const char *TituloRendPF = "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior";

// An empty sheet offers its import by itself through the main window at every load: not when it is
// shown again after the import, but again when it is left and shown again, for as long as the
// declaration holds none of its values. While the offer is open the title still names the declaration,
// closed for the import.
TEST_F(ImportacaoDasFichasTest, FichaVaziaOfereceSuaImportacaoACadaCarga)
{
    struct Caso
    {
        ClasseFicha classe;
        const char *titulo;
        std::string legenda;
    };
    const Caso casos[] = {
        {ClasseFicha::De<TfmRendPF>(), TituloRendPF, FMImportacaoCarneLeao::TextosInicio().caption},
        {ClasseFicha::De<TfmReceitasDespesasAR>(), TfmReceitasDespesasAR::Titulo,
         FMImportacaoAtividadeRural::TextosInicio().caption},
        {ClasseFicha::De<TFMReceitasDespesasExteriorAR>(), "Receitas e Despesas - Exterior",
         FMImportacaoAtividadeRural::TextosInicio().caption},
    };
    configuracao.SetMostraTelasMensagens(true);
    AbrirGravada();
    janela->resize(1000, 700);
    MostrarAtiva(*janela);
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.titulo);
        std::vector<std::string> legendas;
        auto fechar = [&legendas, this](TFMImportacaoTelaInicialGenerica &inicio) {
            legendas.push_back(inicio.windowTitle().toStdString());
            EXPECT_EQ(janela->windowTitle().toStdString(), "ZIRK 2007 - 111.444.777-35 - ANA DE SOUZA");
            inicio.bbRetorna()->click();
        };
        respostas.Quando<TFMImportacaoTelaInicialGenerica>(fechar);
        IrParaClasse(caso.classe);
        // Watched, not compared by address: the new sheet may be built where the old one was.
        const QPointer<TFrameGenerico> antes = janela->Navegacao().FichaAtual();
        Esperar();
        EXPECT_EQ(legendas, std::vector<std::string> {caso.legenda});
        EXPECT_EQ(respostas.Restantes(), 0u);
        // The declaration was closed for the import and the sheet built again.
        ASSERT_NE(janela->Navegacao().FichaAtual(), nullptr);
        EXPECT_TRUE(antes.isNull());
        EXPECT_EQ(janela->Regioes().TituloMostrado().toStdString(), caso.titulo);
        janela->Navegacao().IrParaFicha("Imposto Pago");
        respostas.Quando<TFMImportacaoTelaInicialGenerica>(fechar);
        IrParaClasse(caso.classe);
        Esperar();
        EXPECT_EQ(legendas, (std::vector<std::string> {caso.legenda, caso.legenda}));
        EXPECT_EQ(respostas.Restantes(), 0u);
        EXPECT_EQ(janela->Regioes().TituloMostrado().toStdString(), caso.titulo);
    }
}

// The holder's incomes sheet leaves its offer to the preference of the opening screens; the
// declaration stays open meanwhile.
TEST_F(ImportacaoDasFichasTest, CarneLeaoSemAPreferenciaNaoEOferecido)
{
    AbrirGravada();
    janela->resize(1000, 700);
    MostrarAtiva(*janela);
    configuracao.SetMostraTelasMensagens(false);
    IrParaClasse(ClasseFicha::De<TfmRendPF>());
    TFrameGenerico *ficha = janela->Navegacao().FichaAtual();
    ASSERT_NE(dynamic_cast<TfmRendPF *>(ficha), nullptr);
    Esperar();
    EXPECT_EQ(janela->Navegacao().FichaAtual(), ficha);
}

TEST_F(ImportacaoDasFichasTest, CadaFichaChegaASuaImportacaoEVoltaASiMesma)
{
    struct Caso
    {
        const char *titulo;
        std::function<QPushButton *(TFrameGenerico *)> botao;
        std::string legenda;
        // The empty declaration's rural sheets offer their import by themselves at every load.
        bool oferta;
    };
    const Caso casos[] = {
        {TfmReceitasDespesasAR::Titulo,
         [](TFrameGenerico *f) { return dynamic_cast<TfmReceitasDespesasAR &>(*f).btnImportar; },
         FMImportacaoAtividadeRural::TextosInicio().caption, true},
        {"Receitas e Despesas - Exterior",
         [](TFrameGenerico *f) { return dynamic_cast<TFMReceitasDespesasExteriorAR &>(*f).btnImportar; },
         FMImportacaoAtividadeRural::TextosInicio().caption, true},
        {"Ganhos de Capital - Bens Imóveis",
         [](TFrameGenerico *f) { return dynamic_cast<TfmBensImoveis &>(*f).btnImportar; },
         FMImportacaoGanhoCapital::TextosInicio(0).caption, false},
    };
    AbrirGravada();
    janela->resize(1000, 700);
    MostrarAtiva(*janela);
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.titulo);
        if (caso.oferta)
            respostas.Quando<TFMImportacaoTelaInicialGenerica>(
                [](TFMImportacaoTelaInicialGenerica &inicio) { inicio.bbRetorna()->click(); });
        janela->Navegacao().IrParaFicha(caso.titulo);
        Esperar();
        EXPECT_EQ(respostas.Restantes(), 0u);
        TFrameGenerico *ficha = janela->Navegacao().FichaAtual();
        ASSERT_NE(ficha, nullptr);
        const QString titulo = janela->Regioes().TituloMostrado();
        // The sheet goes with the tree while the import runs.
        EXPECT_EQ(Importar(caso.botao(ficha)), caso.legenda);
        ASSERT_NE(janela->Navegacao().FichaAtual(), nullptr);
        EXPECT_EQ(janela->Regioes().TituloMostrado(), titulo);
    }
}

} // namespace
} // namespace zirk::teste
