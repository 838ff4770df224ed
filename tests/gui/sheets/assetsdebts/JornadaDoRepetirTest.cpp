// "&Repetir" of the assets' sheet pressed from the keyboard: the 2005 value typed becomes the 2006
// value, shown and stored, and the 2006 field has the focus again.
#include "JornadaDasRegras.h"
#include "gui/controls/TCurrencyEdit.h"
#include "model/declaration/Bem.h"

#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

using jornada::Passo;

// The keys that press the button from the 2006 field.
struct Repeticao
{
    const char *nome;
    Passo teclas;
};

void PrintTo(const Repeticao &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

const Repeticao Repeticoes[] = {
    {"AltR", {QString(), 0, {QKeySequence("Alt+R")}}},
    {"TabEEspaco", {QString(), 0, {QKeySequence(Qt::Key_Tab), QKeySequence(Qt::Key_Space)}}},
};

class JornadaDoRepetir : public JornadaDasRegras, public ::testing::WithParamInterface<Repeticao>
{
};

TEST_P(JornadaDoRepetir, CopiaOValorAnterior)
{
    Abrir(Bem::Ficha);
    ASSERT_EQ(NomeDoFoco(), "gbTipobem");
    // The code, the kind search, "Brasil", the description, the 2005 value.
    jornada::PercorrerAdiante({Digitado("11"), Digitado(""), Teclas({QKeySequence(Qt::Key_Space)}),
                               Digitado("CASA NA RUA DAS FLORES"), Digitado("1500,5")});
    ASSERT_EQ(NomeDoFoco(), "ceValorAnoBase");
    const auto *atual = janela->Navegacao().FichaAtual()->findChild<TCurrencyEdit *>("ceValorAnoBase");
    ASSERT_NE(atual, nullptr);
    jornada::PercorrerAdiante({GetParam().teclas});
    // A button pressed by its letter shows itself pressed a moment first.
    EXPECT_TRUE(QTest::qWaitFor([atual] { return atual->Value() == 1500.5; }, 2000))
        << atual->text().toStdString();
    teclado::Esperar();
    EXPECT_THAT(caixas.Textos(), ::testing::IsEmpty());
    EXPECT_EQ(NomeDoFoco(), "ceValorAnoBase");
    SairDaFicha();
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(),
                                      {{"Bens/Bem[1]", "Codigo", "11"},
                                       {"Bens/Bem[1]", "ValorAnoAnterior", "1500,5"},
                                       {"Bens/Bem[1]", "ValorAnoAtual", "1500,5"}}),
                ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Teclas, JornadaDoRepetir, ::testing::ValuesIn(Repeticoes),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
} // namespace zirk::teste
