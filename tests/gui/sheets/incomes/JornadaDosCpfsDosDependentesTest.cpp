// The dependants' CPFs on the sheet of their incomes from individuals and from abroad, reached with keys
// only: Tab out of the month grid's last cell goes to "Informe CPF dos dependentes", whose dialog takes
// the CPF typed, and the declaration's file holds it with the months.
#include "JornadaDasRegras.h"
#include "gui/sheets/incomes/TfmRendPFDependente.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace zirk::teste {
namespace {

class JornadaDosCpfsDosDependentes : public JornadaDasRegras
{
};

// December's carnê-leão typed last, Tab to the button, Space presses it; the CPF typed into the
// dialog's field is added by "&Ok", which Enter presses.
TEST_F(JornadaDosCpfsDosDependentes, TabDaGradeChegaAoBotao)
{
    AbrirClasse(ClasseFicha::De<TfmRendPFDependente>());
    ASSERT_EQ(NomeDoFoco(), "SGRendimentosEditorLinha") << "the first cell typed into";
    jornada::PercorrerAdiante({Teclas({QKeySequence("Ctrl+End")}, 0), Digitado("45")});
    EXPECT_EQ(NomeDoFoco(), "btCpfDependente") << "Tab out of December's last cell";
    jornada::PercorrerAdiante(
        {Teclas({QKeySequence(Qt::Key_Space)}, 0), Digitado("11144477735", 0), Responder()});
    SairPelaArvore();
    EXPECT_THAT(jornada::Divergencias(DeclaracaoNoDisco(),
                                      {{"RendsPFDependente/RendimentoPFExterior[12]", "CarneLeao", "45"},
                                       {"RendsPFDependente/CPFDependente[1]", "CPF", "11144477735"}}),
                ::testing::IsEmpty());
}

} // namespace
} // namespace zirk::teste
