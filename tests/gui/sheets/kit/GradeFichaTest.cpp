#include "gui/sheets/kit/GradeFicha.h"
#include "common/model/ApresentadorGravador.h"
#include "common/printing/AplicacaoQt.h"
#include "gui/controls/TEditorCelula.h"
#include "gui/controls/TXStringGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace zirk::teste {
namespace {

// A sheet's grid closed while one of its cells is typed, as a sheet is closed with its window: the
// editor's line goes with the grid, and its last events pass through the sheet's filter of the line's
// keys as it is destroyed. They are no keys of the cell: nothing is stored and nothing is refused.
TEST(GradeFichaTest, GradeFechadaDuranteAEdicao)
{
    AplicacaoQt::Garantir();
    std::array<double, 12> meses {};
    std::vector<int> gravados;
    DescricaoGrade descricao;
    descricao.rotulos = {ColunaRotulos::Meses()};
    descricao.colunas = {ColunaGrade {"Valor", [&meses](int linha) { return meses[linha - 1]; },
                                      [&](int linha, double valor) {
                                          meses[linha - 1] = valor;
                                          gravados.push_back(linha);
                                      }}};
    int editados = 0;
    MensagensGravadas caixas;
    const TMsgErro mensagens = caixas;
    QWidget janela;
    auto *grade = new TXStringGrid(&janela);
    grade->setGeometry(0, 0, 300, 300);
    auto *ficha = new GradeFicha(
        grade, descricao, [&editados] { ++editados; }, mensagens);
    janela.resize(300, 320);
    janela.show();
    QApplication::setActiveWindow(&janela);
    grade->setFocus();
    QLineEdit *linha = ficha->Editor()->Linha();
    ASSERT_TRUE(ficha->Editor()->Editando());
    ASSERT_TRUE(linha->hasFocus());
    // The grid taking the focus stored the cell the sheet started on; the line then holds a value being
    // typed, put there as the line itself shows it (no key is the subject here).
    gravados.clear();
    editados = 0;
    linha->setText("12,5");

    delete grade;
    EXPECT_TRUE(gravados.empty());
    EXPECT_EQ(editados, 0);
    EXPECT_TRUE(caixas->pedidos.empty());
}

} // namespace
} // namespace zirk::teste
