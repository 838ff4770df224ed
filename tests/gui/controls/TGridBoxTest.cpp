// The code box alone: its keys pressed through the X server (Teclado.h), its methods called.
#include "gui/controls/TGridBox.h"
#include "RespostasModais.h"
#include "Teclado.h"
#include "common/printing/AplicacaoQt.h"
#include "gui/controls/TGUITools.h"
#include "model/common/Excecoes.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

class TGridBoxTest : public ::testing::Test
{
protected:
    TGridBoxTest()
    {
        AplicacaoQt::Garantir();
        caixa.SetDropDownCols(2);
        for (const auto &[codigo, descricao] : std::vector<std::pair<std::string, std::string>> {
                 {"11", "Casa"}, {"12", "Apartamento"}, {"13", "Terreno"}, {"01", "Prédio, térreo"}})
            caixa.Adicionar(TGUITools::Linha({codigo, descricao}));
        QObject::connect(&caixa, &TGridBox::Alterado, [this] { ++alteracoes; });
    }

    TGridBox caixa;
    int alteracoes = 0;
};

// The box's keys, pressed on the X server.
class TGridBoxTeclado : public TGridBoxTest
{
};

// A typed code alone selects no row of two columns: the sheets look the code up themselves.
TEST_F(TGridBoxTeclado, CodigoDigitadoProcuradoPelaFicha)
{
    MostrarAtiva(caixa);
    caixa.setFocus();
    teclado::Digitar("01");
    EXPECT_EQ(caixa.ItemIndex(), -1);
    EXPECT_EQ(alteracoes, 2) << "one per key";
    EXPECT_EQ(caixa.IndexOfCell(0, "01"), 3);
    caixa.SetItemIndex(3);
    EXPECT_EQ(caixa.text().toStdString(), "01");
    EXPECT_EQ(caixa.GetCell(3, 1), "Prédio, térreo") << "the comma stays inside its cell";
    EXPECT_EQ(alteracoes, 3);
    caixa.SetItemIndex(3);
    EXPECT_EQ(alteracoes, 3) << "the row already selected changes nothing";
    EXPECT_THROW(caixa.SetItemIndex(4), EListError);
    caixa.SetItemIndex(-1);
    EXPECT_EQ(caixa.text().toStdString(), "");
}

TEST_F(TGridBoxTeclado, SetasPassamDeLinhaEParamNasPontas)
{
    MostrarAtiva(caixa);
    caixa.setFocus();
    caixa.SetItemIndex(2);
    teclado::Pressionar(Qt::Key_Down);
    EXPECT_EQ(caixa.ItemIndex(), 3);
    teclado::Pressionar(Qt::Key_Down);
    EXPECT_EQ(caixa.ItemIndex(), 3);
    teclado::Pressionar(Qt::Key_Up);
    EXPECT_EQ(caixa.text().toStdString(), "13");
}

// The pop-up opens with Alt+Down on the selected row; Enter takes the row moved to, Escape takes
// nothing; a mouse pick refused by the sheet leaves it open.
TEST_F(TGridBoxTeclado, GradeAbertaEscolheEFecha)
{
    MostrarAtiva(caixa);
    caixa.setFocus();
    caixa.SetItemIndex(1);
    teclado::Pressionar(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(caixa.Aberto());
    EXPECT_EQ(caixa.Grade()->currentRow(), 1);
    teclado::Pressionar(Qt::Key_Down);
    teclado::Esc();
    EXPECT_FALSE(caixa.Aberto());
    EXPECT_EQ(caixa.ItemIndex(), 1);
    caixa.Abrir();
    teclado::Pressionar(Qt::Key_Down);
    teclado::Pressionar(Qt::Key_Return);
    EXPECT_EQ(caixa.text().toStdString(), "13");

    std::vector<int> clicados;
    QObject::connect(&caixa, &TGridBox::ItemClicado, [&](int linha) { clicados.push_back(linha); });
    caixa.AoClicarItem = [](int linha, int) {
        return linha != 0;
    };
    caixa.Abrir();
    emit caixa.Grade()->cellClicked(0, 1);
    EXPECT_TRUE(caixa.Aberto());
    emit caixa.Grade()->cellClicked(3, 1);
    EXPECT_FALSE(caixa.Aberto());
    EXPECT_EQ(caixa.text().toStdString(), "01");
    EXPECT_EQ(clicados, std::vector<int> {3});
}

// The open list leaves the typing to the box: a code typed there replaces the box's text and brings the
// list to its row, which Enter takes; a code no row has is not replaced by the row the list shows; Tab
// closes the list with no row taken and leaves the box as Tab does, and a key with Ctrl closes it too.
TEST_F(TGridBoxTeclado, DigitadoComAGradeAbertaEhDaCaixa)
{
    QWidget janela;
    auto *seguinte = new QLineEdit(&janela);
    auto *box = new TGridBox(&janela);
    box->SetDropDownCols(2);
    for (const char *codigo : {"11", "12", "13"})
        box->Adicionar(TGUITools::Linha({codigo, "bem"}));
    QWidget::setTabOrder(box, seguinte);
    MostrarAtiva(janela);
    box->setFocus();

    box->Abrir();
    teclado::Digitar("13");
    EXPECT_EQ(box->text().toStdString(), "13");
    EXPECT_EQ(box->Grade()->currentRow(), 2);
    teclado::Pressionar(Qt::Key_Return);
    EXPECT_FALSE(box->Aberto());
    EXPECT_EQ(box->ItemIndex(), 2);

    box->Abrir();
    teclado::Digitar("99");
    teclado::Pressionar(Qt::Key_Return);
    EXPECT_FALSE(box->Aberto());
    EXPECT_EQ(box->text().toStdString(), "99") << "no row taken over the code typed";

    box->Abrir();
    teclado::Pressionar(Qt::Key_Down);
    teclado::Pressionar(Qt::Key_Tab);
    EXPECT_FALSE(box->Aberto());
    EXPECT_EQ(box->text().toStdString(), "99");
    EXPECT_TRUE(seguinte->hasFocus());

    box->setFocus();
    box->Abrir();
    teclado::Pressionar(Qt::Key_A, Qt::ControlModifier);
    EXPECT_FALSE(box->Aberto()) << "a command's key closes the list";
    EXPECT_EQ(box->text().toStdString(), "99");
}

TEST_F(TGridBoxTest, PopupDeCincoLinhasComRolagem)
{
    caixa.SetColWidth(0, 30);
    caixa.SetColWidth(1, 400);
    const QSize poucas = caixa.TamanhoPopup();
    for (int i = 0; i < 26; ++i)
        caixa.Adicionar(TGUITools::Linha({std::to_string(20 + i), "Outro"}));
    const QSize muitas = caixa.TamanhoPopup();
    EXPECT_EQ(muitas.height(), 2 + 5 * 21) << "five rows of 20 pixels and their lines";
    EXPECT_EQ(poucas.height(), 2 + 4 * 21);
    EXPECT_EQ(muitas.width() - poucas.width(), qApp->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

} // namespace
} // namespace zirk::teste
