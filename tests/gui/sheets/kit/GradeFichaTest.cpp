#include "gui/sheets/kit/GradeFicha.h"
#include "common/base/ApresentadorGravador.h"
#include "common/printing/AplicacaoQt.h"
#include "gui/controls/TEditorCelula.h"
#include "gui/controls/TXStringGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <functional>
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

struct Mes
{
    double GetRendimento() const { return rendimento; }
    void SetRendimento(double valor) { rendimento = valor; }
    double GetImposto() const { return imposto; }

    double rendimento = 0;
    double imposto = 0;
};

// A month grid of a typed column and a computed one, with the totals, shown with the focus in it.
class GradeDosMesesTest : public ::testing::Test
{
protected:
    GradeDosMesesTest()
    {
        AplicacaoQt::Garantir();
        meses[2].imposto = 10;
        const std::function<Mes *(int)> mes = [this](int numero) {
            return &meses[numero - 1];
        };
        DescricaoGrade descricao {
            {ColunaRotulos::Meses()},
            {ColunaGrade::De<Mes>("Rendimento", mes, &Mes::GetRendimento, &Mes::SetRendimento),
             ColunaGrade::De<Mes>("Imposto", mes, &Mes::GetImposto)},
            QStringLiteral("Total")};
        grade = new TXStringGrid(&janela);
        grade->setGeometry(0, 0, 300, 400);
        ficha = new GradeFicha(
            grade, descricao, [this] { ++edicoes; }, caixas);
        ficha->Mostrar();
        janela.resize(300, 420);
        janela.show();
        QApplication::setActiveWindow(&janela);
        grade->setFocus();
    }

    // The text stored in the month's cell of the typed column as leaving the cell stores it; whether it
    // was taken. `edicoes` counts the edits of that store alone (moving to the cell stored the one left).
    bool Digitar(int mes, const QString &texto)
    {
        ficha->Selecionar(1, mes);
        if (!ficha->Editor()->Editando())
            return false;
        edicoes = 0;
        ficha->Editor()->Linha()->setText(texto);
        return ficha->Concluir();
    }

    std::string Texto(int coluna, int linha) const { return grade->Cells(coluna, linha).toStdString(); }

    std::array<Mes, 12> meses {};
    int edicoes = 0;
    MensagensGravadas mensagens;
    const TMsgErro caixas = mensagens;
    QWidget janela;
    TXStringGrid *grade = nullptr;
    GradeFicha *ficha = nullptr;
};

// A typed value reaches its month through the setter and the total follows; text that is no number
// is refused with one message and changes nothing.
TEST_F(GradeDosMesesTest, ValorDigitadoChegaAoMesEAoTotal)
{
    ASSERT_EQ(grade->RowCount(), 1 + 12 + 1);
    EXPECT_EQ(Texto(0, 1), "Jan");
    EXPECT_EQ(Texto(0, 13), "Total");
    EXPECT_TRUE(Digitar(2, "1.234,5"));
    EXPECT_DOUBLE_EQ(meses[1].rendimento, 1234.5);
    EXPECT_EQ(Texto(1, 2), "1.234,50");
    EXPECT_EQ(edicoes, 1);
    EXPECT_TRUE(Digitar(4, "100"));
    EXPECT_EQ(Texto(1, 13), "1.334,50");

    EXPECT_FALSE(Digitar(4, "12x"));
    EXPECT_DOUBLE_EQ(meses[3].rendimento, 100);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, "Valor Inválido!");
    EXPECT_EQ(edicoes, 0);
    EXPECT_EQ(grade->Row(), 4) << "the refused cell keeps the cursor";
}

// A column without a setter and the totals are shown only: the cursor never lands on them.
TEST_F(GradeDosMesesTest, ColunaSemSetterETotalSoMostram)
{
    ficha->Selecionar(2, 3);
    ficha->Selecionar(1, 13);
    EXPECT_EQ(std::make_pair(grade->Col(), grade->Row()), std::make_pair(1, 1));
    EXPECT_EQ(Texto(2, 3), "10,00");
    EXPECT_EQ(Texto(2, 13), "10,00");
}

// Emptying a month zeroes what can be typed in it, as typed; the computed values stay.
TEST_F(GradeDosMesesTest, LinhaZeradaSoNoQueSeDigita)
{
    meses[2].rendimento = 50;
    edicoes = 0;
    ficha->ZerarLinha(3);
    EXPECT_DOUBLE_EQ(meses[2].rendimento, 0);
    EXPECT_DOUBLE_EQ(meses[2].imposto, 10);
    EXPECT_EQ(Texto(1, 3), "0,00");
    EXPECT_EQ(edicoes, 1);
}

// What a money cell holds while typed: up to 11 integer and 2 decimal digits, the points aside; a text
// that is no number yet is left to the leaving of the cell.
TEST(GradeFichaTest, CabeNaCelula)
{
    const std::pair<const char *, bool> casos[] = {
        {"", true},       {"12345678901", true},       {"123456789012", false}, {"1,23", true},
        {"1,234", false}, {"12.345.678.901,99", true}, {"1#2", true},           {"1,2,3", true},
    };
    for (const auto &[texto, cabe] : casos)
        EXPECT_EQ(GradeFicha::CabeNaCelula(texto), cabe) << texto;
}

// A grid whose sheet has its own rule for what is typed (the herd's counts, the months of incomes from
// individuals) holds to it the edits that come with no key it sees: the context menu's "Colar", the
// middle button's paste, a drop. A text the rule refuses leaves the cell as it was; a shorter one is
// always taken, so that a value the rule would not take, stored otherwise, can still be corrected.
TEST(GradeFichaTest, EdicaoSemTeclaJulgadaPelaRegra)
{
    AplicacaoQt::Garantir();
    std::array<double, 12> meses {};
    DescricaoGrade descricao;
    descricao.rotulos = {ColunaRotulos::Meses()};
    descricao.colunas = {ColunaGrade {"Valor", [&meses](int linha) { return meses[linha - 1]; },
                                      [&meses](int linha, double valor) {
                                          meses[linha - 1] = valor;
                                      }}};
    descricao.aceitaCaractere = [](const QString &produzido, QChar caractere) {
        return caractere == '\b' || (caractere.isDigit() && produzido.size() <= 8);
    };
    MensagensGravadas caixas;
    QWidget janela;
    auto *grade = new TXStringGrid(&janela);
    grade->setGeometry(0, 0, 300, 300);
    auto *ficha = new GradeFicha(
        grade, descricao, [] {}, TMsgErro(caixas));
    janela.resize(300, 320);
    janela.show();
    QApplication::setActiveWindow(&janela);
    grade->setFocus();
    QLineEdit *linha = ficha->Editor()->Linha();
    ASSERT_TRUE(ficha->Editor()->Editando());

    const std::pair<const char *, const char *> colagens[] = {
        {"45", "12345"}, {"-150,00", "123"}, {"1234567890", "123"}, {"45a", "123"}, {"4 5", "123"},
    };
    for (const auto &[colado, fica] : colagens) {
        linha->setText("123");
        linha->end(false);
        QApplication::clipboard()->setText(QString::fromUtf8(colado));
        linha->paste();
        EXPECT_EQ(linha->text().toStdString(), fica) << colado;
    }

    linha->setText("1234567890");
    linha->end(false);
    linha->backspace();
    EXPECT_EQ(linha->text().toStdString(), "123456789")
        << "a stored value the rule refuses is still corrected";
}

} // namespace
} // namespace zirk::teste
