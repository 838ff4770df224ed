#include "gui/sheets/kit/GradeFicha.h"
#include "RespostasModais.h"
#include "Teclado.h"
#include "common/base/ApresentadorGravador.h"
#include "common/printing/AplicacaoQt.h"
#include "gui/controls/TCurrencyEdit.h"
#include "gui/controls/TEditorCelula.h"
#include "gui/controls/TXStringGrid.h"
#include "gui/sheets/rural/TfmRebanhoAR.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <tuple>
#include <utility>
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
    RecusasDaFicha recusas;
    QWidget janela;
    auto *grade = new TXStringGrid(&janela);
    grade->setGeometry(0, 0, 300, 300);
    auto *ficha = new GradeFicha(
        grade, descricao, [&editados] { ++editados; }, mensagens, recusas);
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

// A sheet's grid in a window of its own, shown with the focus in it; the boxes it asks for are kept.
class GradeNaJanela : public ::testing::Test
{
protected:
    void Montar(
        DescricaoGrade descricao, std::function<void()> aoEditar = [] {})
    {
        AplicacaoQt::Garantir();
        grade = new TXStringGrid(&janela);
        grade->setGeometry(0, 0, 400, 400);
        ficha = new GradeFicha(grade, std::move(descricao), std::move(aoEditar), caixas, recusas);
        ficha->Mostrar();
        janela.resize(400, 420);
        MostrarAtiva(janela);
        grade->setFocus();
        teclado::Esperar();
    }

    MensagensGravadas mensagens;
    const TMsgErro caixas = mensagens;
    RecusasDaFicha recusas;
    QWidget janela;
    TXStringGrid *grade = nullptr;
    GradeFicha *ficha = nullptr;
};

// A month grid of a typed column and a computed one, with the totals, shown with the focus in it.
class GradeDosMesesTest : public GradeNaJanela
{
protected:
    GradeDosMesesTest()
    {
        meses[2].imposto = 10;
        const std::function<Mes *(int)> mes = [this](int numero) {
            return &meses[numero - 1];
        };
        DescricaoGrade descricao {
            {ColunaRotulos::Meses()},
            {ColunaGrade::De<Mes>("Rendimento", mes, &Mes::GetRendimento, &Mes::SetRendimento),
             ColunaGrade::De<Mes>("Imposto", mes, &Mes::GetImposto)},
            QStringLiteral("Total")};
        Montar(std::move(descricao), [this] { ++edicoes; });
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

// Points are only thousands separators, where such separators stand: a text with one anywhere else is no
// value ("1.5" stored 15), refused with the message of every text that is no number, the month kept.
TEST_F(GradeDosMesesTest, PontosForaDoMilharRecusados)
{
    const std::pair<const char *, std::optional<double>> casos[] = {
        {"1.500", 1500},         {"12.345.678,9", 12345678.9}, {"1.5", std::nullopt},
        {"1.2.3", std::nullopt}, {"1234.567", std::nullopt},   {"12.34,5", std::nullopt},
        {"1,5.5", std::nullopt}, {"1.", std::nullopt},         {".500", std::nullopt},
    };
    for (const auto &[texto, valor] : casos) {
        SCOPED_TRACE(texto);
        meses[0].rendimento = 7;
        mensagens->pedidos.clear();
        EXPECT_EQ(Digitar(1, texto), valor.has_value());
        EXPECT_DOUBLE_EQ(meses[0].rendimento, valor.value_or(7));
        ASSERT_EQ(mensagens->pedidos.size(), valor ? 0u : 1u);
        if (!valor) {
            EXPECT_EQ(mensagens->pedidos[0].texto, TCurrencyEdit::ValorInvalido);
        }
    }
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
// middle button's paste, a drop. A text the rule refuses leaves the cell as it was, however short (a
// count pasted over a longer one, a loss over a larger amount); a value the rule would not take, stored
// otherwise, can still be corrected.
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
    RecusasDaFicha recusas;
    QWidget janela;
    auto *grade = new TXStringGrid(&janela);
    grade->setGeometry(0, 0, 300, 300);
    auto *ficha = new GradeFicha(
        grade, descricao, [] {}, TMsgErro(caixas), recusas);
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

    linha->setText("12345678");
    linha->home(false);
    linha->end(true); // Home, then Shift+End: the whole text selected as a person selects it
    QApplication::clipboard()->setText("-150");
    linha->paste();
    EXPECT_EQ(linha->text().toStdString(), "12345678") << "a shorter text the rule refuses";
}

// A grid of one column of values, with a loss taken where the column says, shown with the focus in it;
// keys pressed on the X server, which reach the line that edits its cells.
class GradeFichaTeclado : public GradeNaJanela
{
protected:
    void Montar(bool negativos, std::function<bool(const QString &, QChar)> regra = {})
    {
        DescricaoGrade descricao;
        descricao.rotulos = {ColunaRotulos::Meses()};
        for (auto *valores : {&primeira, &segunda}) {
            ColunaGrade coluna {"Valor", [valores](int linha) { return (*valores)[linha - 1]; },
                                [valores](int linha, double valor) {
                                    (*valores)[linha - 1] = valor;
                                }};
            coluna.negativos = negativos;
            descricao.colunas.push_back(coluna);
        }
        descricao.aceitaCaractere = std::move(regra);
        GradeNaJanela::Montar(std::move(descricao));
    }

    QLineEdit *Linha() const { return ficha->Editor()->Linha(); }
    std::pair<int, int> Cursor() const { return {grade->Col(), grade->Row()}; }

    std::array<double, 12> primeira {};
    std::array<double, 12> segunda {};
};

// The longest value a cell holds, 11 integer digits and 2 decimals with its points and its sign, is
// shown whole in the cell's line, and walking through the cell any number of times stores it unchanged;
// typed or pasted with its points it is taken whole too.
TEST_F(GradeFichaTeclado, ValorMaisLongoAtravessaACelula)
{
    primeira[0] = 12345678901.23;
    segunda[0] = -12345678901.99;
    Montar(true);
    for (int volta = 0; volta < 3; ++volta) {
        EXPECT_EQ(Linha()->text().toStdString(), "12.345.678.901,23");
        teclado::Pressionar(Qt::Key_Tab);
        EXPECT_EQ(Linha()->text().toStdString(), "-12.345.678.901,99");
        teclado::Pressionar(Qt::Key_Tab, Qt::ShiftModifier);
    }
    EXPECT_DOUBLE_EQ(primeira[0], 12345678901.23);
    EXPECT_DOUBLE_EQ(segunda[0], -12345678901.99);

    teclado::Pressionar(Qt::Key_Down);
    teclado::Digitar("-1.234.567.890,12");
    teclado::Pressionar(Qt::Key_Down);
    QApplication::clipboard()->setText("98.765.432.109,87");
    teclado::Pressionar(Qt::Key_V, Qt::ControlModifier);
    teclado::Pressionar(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(primeira[1], -1234567890.12);
    EXPECT_DOUBLE_EQ(primeira[2], 98765432109.87);
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// Escape gives the cell's stored text back, selected, and the editing goes on: a digit typed then
// replaces it and an undo gives it back, never an empty cell; Tab walks on to the next value cell.
TEST_F(GradeFichaTeclado, EscDevolveOGuardadoEAEdicaoSegue)
{
    primeira[0] = 2520;
    Montar(false);
    teclado::Digitar("777");
    teclado::Pressionar(Qt::Key_Escape);
    EXPECT_TRUE(ficha->Editor()->Editando());
    EXPECT_EQ(Linha()->text().toStdString(), "2.520,00");
    teclado::Digitar("9");
    teclado::Pressionar(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Linha()->text().toStdString(), "2.520,00");
    teclado::Pressionar(Qt::Key_Tab);
    EXPECT_DOUBLE_EQ(primeira[0], 2520);
    EXPECT_EQ(Cursor(), std::make_pair(2, 1));
}

// A key that comes to the grid while no cell is typed (the editing ended as the sheet was shown again)
// walks as from the editor: never into the months' column, nor to the first row by the grid's own Home.
TEST_F(GradeFichaTeclado, TeclaNaGradeSemEdicaoAndaComoDoEditor)
{
    Montar(false);
    ficha->Selecionar(2, 3);
    ficha->Concluir();
    ASSERT_FALSE(ficha->Editor()->Editando());
    teclado::Pressionar(Qt::Key_Tab);
    EXPECT_EQ(Cursor(), std::make_pair(1, 4));
    ficha->Concluir();
    teclado::Pressionar(Qt::Key_Home);
    EXPECT_EQ(Cursor(), std::make_pair(1, 4));
    ficha->Concluir();
    teclado::Digitar("5");
    teclado::Pressionar(Qt::Key_Return);
    EXPECT_DOUBLE_EQ(primeira[3], 5);
}

// Left and Right leave a typed cell at once, wherever the caret stands.
TEST_F(GradeFichaTeclado, SetasSaemDaCelulaDigitada)
{
    Montar(false);
    ficha->Selecionar(2, 1);
    teclado::Digitar("1000");
    teclado::Pressionar(Qt::Key_Left);
    EXPECT_EQ(Cursor(), std::make_pair(1, 1));
    teclado::Digitar("300");
    teclado::Pressionar(Qt::Key_Right);
    EXPECT_EQ(Cursor(), std::make_pair(2, 1));
    EXPECT_DOUBLE_EQ(segunda[0], 1000);
    EXPECT_DOUBLE_EQ(primeira[0], 300);
}

// Ctrl+Backspace that would take the decimal comma away and leave the decimals behind it is refused:
// the digits never gain a hundredfold. A word that takes the decimals along, or leaves the comma, goes.
TEST_F(GradeFichaTeclado, PalavraApagadaNaoMudaAEscala)
{
    Montar(false);
    const std::tuple<const char *, int, const char *> casos[]
        = {{"1234,56", 5, "1234,56"}, {"1234,56", 7, "1234,"}, {"1234,56", 4, ",56"}};
    for (const auto &[texto, cursor, fica] : casos) {
        Linha()->setText(texto);
        Linha()->setCursorPosition(cursor);
        teclado::Pressionar(Qt::Key_Backspace, Qt::ControlModifier);
        EXPECT_EQ(Linha()->text().toStdString(), fica) << texto << " at " << cursor;
    }
}

// The herd's rule judges the characters taken away too: Backspace on the comma of a full count would give
// it a ninth integer digit and is refused; a point is never taken among the decimals.
TEST_F(GradeFichaTeclado, RebanhoSemNonoDigitoNemPontoNosDecimais)
{
    Montar(false, &TfmRebanhoAR::AceitaCaractere);
    Linha()->setText("12345678,5");
    Linha()->setCursorPosition(9);
    teclado::Pressionar(Qt::Key_Backspace);
    EXPECT_EQ(Linha()->text().toStdString(), "12345678,5");
    Linha()->setText("1,5");
    Linha()->end(false);
    teclado::Digitar(".");
    EXPECT_EQ(Linha()->text().toStdString(), "1,5");
}

} // namespace
} // namespace zirk::teste
