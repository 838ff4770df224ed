#include "AmbienteFicha.h"
#include "gui/ApresentadorMensagensQt.h"
#include "gui/TFrameGenerico.h"
#include "gui/operations/TFMImportacaoTelaInicialGenerica.h"
#include "model/common/TMsgErro.h"

#include <gtest/gtest.h>

#include <QMessageBox>

#include <string>
#include <vector>

namespace zirk::teste {
namespace {

// What is typed, then the key that ends it (0 for none).
struct Passo
{
    const char *texto;
    int tecla = 0;
};

// A value the file must hold: the attribute of the item (from 0) of a list of the declaration.
struct Gravado
{
    const char *lista;
    std::size_t item;
    const char *atributo;
    const char *valor;
};

// A grid sheet typed from its first cell with keys only: the steps, then what the file holds.
struct JornadaGrade
{
    const char *titulo;
    // The sheet offers the rural import when opened over an empty declaration.
    bool ofereceImportacao;
    std::vector<Passo> passos;
    std::vector<Gravado> gravados;
};

// The grids of the rural activity and the variable income. Each journey leaves a cell by Escape and
// types on the grid itself (its first key starts the editing of the cell shown), and types a second
// value right after that, which is where a key remembered by the grid used to come back.
const JornadaGrade Jornadas[] = {
    {"Movimentação do Rebanho - Brasil",
     false,
     {{"10", Qt::Key_Return},
      {"5", Qt::Key_Return},
      {"2", Qt::Key_Return},
      {"3", Qt::Key_Return},
      {"4", Qt::Key_Return},
      {"", Qt::Key_Down},
      {"7", Qt::Key_Escape},
      {"15", Qt::Key_Return},
      {"20", Qt::Key_Return},
      {"", Qt::Key_Return},
      // Consumption above the herd: the warning is answered by Enter and the same cell is typed again.
      {"100", Qt::Key_Return},
      {"5", Qt::Key_Return},
      {"2", Qt::Key_Return},
      // A herd cell of 8 characters takes only a comma: the ninth digit is refused.
      {"123456789", Qt::Key_Return},
      {"12345678,5", Qt::Key_Tab}},
     {{"ATIVIDADERURAL_BRASIL/RebanhosAR", 0, "EstoqueInicial", "10"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 0, "Aquisicoes", "5"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 0, "Nascidos", "2"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 0, "ConsumosPerdas", "3"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 0, "Vendas", "4"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 1, "EstoqueInicial", "0"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 2, "EstoqueInicial", "15"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 2, "Aquisicoes", "20"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 2, "Nascidos", "0"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 2, "ConsumosPerdas", "5"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 2, "Vendas", "2"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 3, "EstoqueInicial", "12345678"},
      {"ATIVIDADERURAL_BRASIL/RebanhosAR", 3, "Aquisicoes", "12345678,5"}}},
    {"Receitas e Despesas - Brasil",
     true,
     {{"1.234,56", Qt::Key_Return},
      {"100", Qt::Key_Tab},
      {"9", Qt::Key_Escape},
      {"1000,44", Qt::Key_Return},
      {"50", Qt::Key_Down},
      {"12,5", Qt::Key_Return}},
     {{"ATIVIDADERURAL_BRASIL/RDsAR", 0, "ReceitaBrutaMensal", "1234,56"},
      {"ATIVIDADERURAL_BRASIL/RDsAR", 0, "DespesaCusteioInvestimento", "100"},
      {"ATIVIDADERURAL_BRASIL/RDsAR", 1, "ReceitaBrutaMensal", "1000,44"},
      {"ATIVIDADERURAL_BRASIL/RDsAR", 1, "DespesaCusteioInvestimento", "50"},
      {"ATIVIDADERURAL_BRASIL/RDsAR", 2, "DespesaCusteioInvestimento", "12,5"},
      {"ATIVIDADERURAL_BRASIL/RDsAR", 2, "ReceitaBrutaMensal", "0"}}},
    {"Operações Fundos Invest. Imob.",
     false,
     {{"-500", Qt::Key_Return},
      {"", Qt::Key_Return},
      {"", Qt::Key_Return},
      {"8", Qt::Key_Escape},
      {"800", Qt::Key_Return},
      {"60", Qt::Key_Return}},
     {{"RendaVariaveisPlanilha", 0, "ResutadoLiqMes", "-500"},
      {"RendaVariaveisPlanilha", 1, "ResutadoLiqMes", "800"},
      {"RendaVariaveisPlanilha", 1, "ImpostoPago", "60"},
      {"RendaVariaveisPlanilha", 1, "ResutadoNegMesAnt", "500"},
      {"RendaVariaveisPlanilha", 2, "ResutadoLiqMes", "0"}}},
};

class TecladoGradesTest : public AmbienteFicha, public ::testing::WithParamInterface<JornadaGrade>
{
protected:
    // The program's own message boxes, answered by keys.
    TecladoGradesTest()
    {
        m_anterior = TMsgErro::InstalarApresentador(std::make_shared<ApresentadorMensagensQt>());
    }
    ~TecladoGradesTest() override { TMsgErro::InstalarApresentador(m_anterior); }

    // Opens the sheet through the tree; an offer of the rural import is turned down by Escape.
    TFrameGenerico *Abrir(const JornadaGrade &jornada)
    {
        if (jornada.ofereceImportacao)
            teclado::ResponderComTeclas<TFMImportacaoTelaInicialGenerica>(respostas, {Qt::Key_Escape});
        auto *ficha = AbrirFicha<TFrameGenerico>(jornada.titulo);
        for (int vez = 0; vez < 20 && respostas.Restantes() > 0; ++vez)
            QApplication::processEvents(QEventLoop::AllEvents, 100);
        EXPECT_EQ(respostas.Restantes(), 0u);
        if (jornada.ofereceImportacao) {
            MostrarAtiva(*janela);
            SairDaFicha();
            janela->IrParaFicha(jornada.titulo);
            ficha = dynamic_cast<TFrameGenerico *>(janela->FichaAtual());
        }
        teclado::Esperar();
        return ficha;
    }

private:
    std::shared_ptr<IApresentadorMensagens> m_anterior;
};

TEST_P(TecladoGradesTest, DigitadoChegaAoArquivo)
{
    const JornadaGrade &jornada = GetParam();
    TFrameGenerico *ficha = Abrir(jornada);
    ASSERT_NE(ficha, nullptr);
    ASSERT_TRUE(ficha->isAncestorOf(QApplication::focusWidget())) << "the sheet starts on its grid";
    for (const Passo &passo : jornada.passos) {
        SCOPED_TRACE(std::string(passo.texto) + " then key " + std::to_string(passo.tecla));
        // A refusal is answered by Enter, as a person reading it would.
        teclado::ResponderComTeclas<QMessageBox>(respostas, {Qt::Key_Return});
        teclado::Digitar(QString::fromUtf8(passo.texto));
        if (passo.tecla)
            teclado::Pressionar(passo.tecla);
        teclado::Esperar();
        respostas.Esquecer();
        // A desktop gives the activation back to the window a closed box stood over; this platform does not.
        if (!QApplication::activeWindow())
            MostrarAtiva(*janela);
        ASSERT_TRUE(ficha->isAncestorOf(QApplication::focusWidget()))
            << "the keyboard stays in the grid; focus on "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                            : "nothing")
            << " active "
            << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className()
                                             : "none");
    }
    SairDaFicha();

    for (const Gravado &gravado : jornada.gravados) {
        SCOPED_TRACE(std::string(gravado.lista) + " " + std::to_string(gravado.item) + " "
                     + gravado.atributo);
        const auto itens = NoDisco(gravado.lista);
        ASSERT_LT(gravado.item, itens.size());
        const auto valor = itens[gravado.item].find(gravado.atributo);
        ASSERT_NE(valor, itens[gravado.item].end());
        EXPECT_EQ(valor->second, gravado.valor);
    }
}

INSTANTIATE_TEST_SUITE_P(Fichas, TecladoGradesTest, ::testing::ValuesIn(Jornadas),
                         [](const ::testing::TestParamInfo<JornadaGrade> &info) {
                             return std::to_string(info.index);
                         });

} // namespace
} // namespace zirk::teste
