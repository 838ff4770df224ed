/*
 * Checks the captions a user reads in the print dialog. One test runs the dialog through
 * ImprimirDeclaracao and makes its checks inside a handler registered beforehand with respostas,
 * which walks from the contributor list to the choice page and then rejects the dialog. The other
 * builds a dialog without showing it and reads the demonstratives' group straight from the widget
 * tree. Both collect label texts with the same helper and compare them as whole strings.
 */
#include "gui/printing/TfrImpressao.h"

#include "../AmbienteOperacoes.h"
#include "common/SaidaDeTeste.h"
#include "common/printing/VisualizacaoParaPdf.h"
#include "gui/operations/TfrListaIdDeclaracoes.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace zirk::teste {
namespace {

// The texts of the print dialog's first two pages, and the help its difficulty button opens.
class TfrImpressaoTextosTest : public AmbienteOperacoes
{
protected:
    // findChildren descends through all levels, so labels inside nested frames are included, and
    // hidden ones too. The texts come back as set on the label, and pagina must not be null.
    static std::vector<std::string> Rotulos(const QWidget *pagina)
    {
        std::vector<std::string> textos;
        for (const QLabel *rotulo : pagina->findChildren<QLabel *>())
            textos.push_back(rotulo->text().toStdString());
        return textos;
    }

    // Matches a whole label only: a text that is merely part of a longer label does not count.
    static bool Contem(const std::vector<std::string> &textos, const std::string &texto)
    {
        return std::find(textos.begin(), textos.end(), texto) != textos.end();
    }
};

TEST_F(TfrImpressaoTextosTest, ListaEEscolhaComSeusTextosEAjudaDaDificuldade)
{
    // Stored before the dialog runs, so that the list has a contributor for selectAll to pick
    // further down.
    Guardar("12345678909", "ANA DE SOUZA");
    VisualizacaoParaPdf visualizacao((ambiente.Pasta() / "impresso.pdf").string());
    TfrImpressao dialogo(fachada, ambiente.Configuracao(), mensagens, visualizacao,
                         TfrImpressao::Impressoras {});
    bool visto = false;
    // The handler has to be registered before ImprimirDeclaracao is called. An ASSERT in it
    // returns from the lambda alone, not from the test, which is why the lambda returns nothing.
    respostas.Quando<TfrImpressao>([&](TfrImpressao &d) {
        visto = true;
        EXPECT_EQ(d.windowTitle().toStdString(), "ZIRK 2007 Impressão");
        const QWidget *lista = d.PaginaAtual();
        EXPECT_TRUE(Contem(Rotulos(lista), "Selecione os contribuintes cujos dados deseja imprimir."));
        QPushButton *dificuldade = d.Botao("BitBtn1");
        ASSERT_NE(dificuldade, nullptr);
        EXPECT_TRUE(dificuldade->isVisible());
        EXPECT_EQ(dificuldade->text().toStdString(), "Caso haja &dificuldade na impressão, clique aqui.");
        // Only the success of the save is checked; the picture itself is compared with nothing.
        EXPECT_TRUE(
            d.grab().toImage().save(QString::fromStdString(ArquivoDeSaida("impressao_lista.png").string())));
        dificuldade->click();
        const std::vector<std::string> ajuda = Mensagens();
        // Asserted before ajuda[0] is read, since an empty vector has no first element.
        ASSERT_EQ(ajuda.size(), 1u);
        // Only the topic mark is looked for, so the rest of the help text may change freely.
        EXPECT_NE(ajuda[0].find("(tópico 17010)"), std::string::npos) << ajuda[0];

        d.Lista()->ListView()->selectAll();
        d.bOkClick();
        // The page is fetched again because lista still points to the first one; the object name
        // proves that bOkClick moved on.
        const QWidget *escolha = d.PaginaAtual();
        ASSERT_EQ(escolha->objectName().toStdString(), "tsTodaOuPartes");
        const auto *grupo = escolha->findChild<QGroupBox *>();
        ASSERT_NE(grupo, nullptr);
        EXPECT_EQ(grupo->title().toStdString(), "SELEÇÃO DE IMPRESSÃO");
        // Read from the group rather than the page, so a label placed outside the box would not be
        // found.
        const std::vector<std::string> rotulos = Rotulos(grupo);
        EXPECT_TRUE(Contem(rotulos, "Selecione o que você deseja imprimir:"));
        EXPECT_TRUE(Contem(rotulos,
                           "Atenção: A impressão dos Demonstrativos de Ganho de Capital e de Moeda "
                           "Estrangeira pode ser obtida nos respectivos programas"));
        EXPECT_FALSE(d.Botao("BitBtn1")->isVisible()) << "only on the list";
        EXPECT_TRUE(d.grab().toImage().save(
            QString::fromStdString(ArquivoDeSaida("impressao_escolha.png").string())));
        d.reject();
    });
    dialogo.ImprimirDeclaracao();
    // The expectations above live in the handler, so without this flag a dialog that never opened
    // would pass.
    EXPECT_TRUE(visto);
}

// The demonstratives' group: the heading "Renda Variável" over the two boxes, each box with the rest of
// its caption beside it.
TEST_F(TfrImpressaoTextosTest, DemonstrativosComRendaVariavelSobreAsDuasCaixas)
{
    VisualizacaoParaPdf visualizacao((ambiente.Pasta() / "impresso.pdf").string());
    TfrImpressao dialogo(fachada, ambiente.Configuracao(), mensagens, visualizacao,
                         TfrImpressao::Impressoras {});
    const auto *anexos = dialogo.findChild<QGroupBox *>("gbAnexosBox");
    ASSERT_NE(anexos, nullptr);
    EXPECT_EQ(anexos->title().toStdString(), "DEMONSTRATIVOS");
    std::vector<std::string> caixas;
    for (const QCheckBox *caixa : anexos->findChildren<QCheckBox *>())
        caixas.push_back(caixa->objectName().toStdString() + "=" + caixa->text().toStdString());
    // The whole vector is compared, so an added, missing or reordered box fails as well as a
    // changed caption.
    EXPECT_EQ(caixas,
              (std::vector<std::string> {"cbRendaVariavel=Operações Comuns /",
                                         "cbRendaVariavelPlanilha=Operações Fundos",
                                         "cbAtividadeRuralBrasil=Atividade rural (Brasil)",
                                         "cbAtividadeRuralExterior=Atividade rural (Exterior)",
                                         "cbTodosAnexos=Marcar/desmarcar todos"}));
    const std::vector<std::string> rotulos = Rotulos(anexos);
    for (const char *rotulo : {"Renda Variável", "Investimento Imobiliário", "Day-Trade"})
        EXPECT_TRUE(Contem(rotulos, rotulo)) << rotulo;
    // The pairing is read from QLabel's buddy, not from positions on screen.
    const auto beside = [&](const char *rotulo, const char *caixa) {
        const auto *texto = anexos->findChild<QLabel *>(rotulo);
        ASSERT_NE(texto, nullptr) << rotulo;
        EXPECT_EQ(texto->buddy(), anexos->findChild<QCheckBox *>(caixa)) << rotulo;
    };
    beside("lDayTrade", "cbRendaVariavel");
    beside("lInvestimentoImobiliario", "cbRendaVariavelPlanilha");
}

} // namespace
} // namespace zirk::teste
