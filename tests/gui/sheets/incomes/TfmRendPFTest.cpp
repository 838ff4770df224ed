#include "gui/sheets/incomes/TfmRendPF.h"
#include "AmbienteFicha.h"
#include "RespostasModais.h"
#include "Teclado.h"
#include "gui/controls/TEditorCelula.h"
#include "gui/controls/TGUITools.h"
#include "gui/controls/TXStringGrid.h"
#include "gui/sheets/incomes/TfmRendPFCpfDependentes.h"
#include "gui/sheets/incomes/TfmRendPFDependente.h"
#include "gui/sheets/kit/GradeFicha.h"
#include "model/declaration/RendimentoPFExterior.h"

#include <QImage>
#include <QPainter>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <filesystem>

namespace zirk::teste {
namespace {

constexpr int ColunaRendPF = 0;
constexpr int ColunaDependentes = 3;
constexpr int ColunaCarneLeao = 6;

// The sheet and its grid as units, to show what the grid does with the keys
// pressed on the X server, one at a time (Teclado.h).
// Where a person's keys go in this grid, typed at a person's pace, is proven in the black-box suite
// (TeclasDasFichas.GradeDosMesesGuardaACelulaAntesDeCadaTecla, GradeDosMesesRecusadaFicaNaCelula).
class TfmRendPFTest : public AmbienteFicha
{
protected:
    // The node of the class: the titles of the holder's and the dependants' sheets are the same.
    template<class Ficha> Ficha *AbrirDaClasse(ClasseFicha classe)
    {
        AbrirGravada();
        janela->resize(1000, 700);
        MostrarAtiva(*janela);
        IrParaClasse(classe);
        ficha = dynamic_cast<Ficha *>(janela->Navegacao().FichaAtual());
        return dynamic_cast<Ficha *>(ficha);
    }

    // Types into a cell as the user does: the cell's editor takes the text and Enter ends it.
    void DigitarCelula(int mes, int coluna, const QString &texto)
    {
        QLineEdit *linha = Editar(mes, coluna);
        ASSERT_NE(linha, nullptr) << "the cell opened no editor";
        teclado::Digitar(texto);
        teclado::Pressionar(Qt::Key_Return);
        QApplication::processEvents();
    }

    // The line of the cell of the month (from 1) and value column made current, in editing;
    // nullptr when no editing began.
    QLineEdit *Editar(int mes, int coluna)
    {
        ficha->SGRendimentos->setFocus();
        ficha->Grade().Selecionar(ficha->Grade().ColunaDoValor(coluna), mes);
        if (!ficha->Grade().Editor()->Editando())
            return nullptr;
        return ficha->Grade().Editor()->Linha();
    }

    // The text of the month's row (from 0; 12 is the total) in the value column.
    std::string Celula(int linha, int coluna) const
    {
        return ficha->SGRendimentos->Cells(ficha->Grade().ColunaDoValor(coluna), linha + 1).toStdString();
    }

    // The current cell as the month's row (from 0) and the value column.
    std::pair<int, int> Atual() const
    {
        return {ficha->SGRendimentos->Row() - 1,
                ficha->SGRendimentos->Col() - ficha->Grade().ColunaDoValor(0)};
    }

    TfmRendPF *ficha = nullptr;
};

// The tests of TfmRendPFTest whose keys are pressed on the X server.
class TfmRendPFTeclado : public TfmRendPFTest
{
};

// Values typed in the cells reach their months, the total row adds them up, and the file holds the
// twelve months after the sheet is left; the grid drawn with them is kept as a PNG beside the tests.
TEST_F(TfmRendPFTeclado, MesesDigitadosTotalizadosEGravados)
{
    ASSERT_NE(AbrirDaClasse<TfmRendPF>(ClasseFicha::De<TfmRendPF>()), nullptr);
    EXPECT_EQ(ficha->SGRendimentos->RowCount(), 1 + 13) << "the titles, the months and the total";
    EXPECT_EQ(ficha->SGRendimentos->ColCount(), 1 + 7) << "the months and the values";
    DigitarCelula(1, ColunaRendPF, "1500,5");
    DigitarCelula(12, ColunaRendPF, "1000");
    DigitarCelula(3, ColunaCarneLeao, "35,2");
    EXPECT_EQ(Celula(0, ColunaRendPF), "1.500,50");
    EXPECT_EQ(Celula(12, ColunaRendPF), "2.500,50") << "the total row";
    EXPECT_TRUE(mensagens->pedidos.empty());
    const QImage imagem = ficha->grab().toImage();
    EXPECT_TRUE(imagem.save(
        QString::fromStdString((std::filesystem::current_path() / "rendimentos_pf.png").string())));
    SairDaFicha();

    auto meses = NoDisco("RendsPF");
    ASSERT_EQ(meses.size(), 12u);
    EXPECT_EQ(meses[0].at("Mes"), "1");
    EXPECT_EQ(meses[0].at("RendPF"), "1500,5");
    EXPECT_EQ(meses[11].at("RendPF"), "1000");
    EXPECT_EQ(meses[2].at("CarneLeao"), "35,2");
}

// The grid is painted as the grids of the months are: each cell as the month-grid painter paints it
// alone (the header, a month, a value, and the total row with its caption in bold), the cells' frames
// aside.
TEST_F(TfmRendPFTest, PintadaComoGradeDosMeses)
{
    ASSERT_NE(AbrirDaClasse<TfmRendPF>(ClasseFicha::De<TfmRendPF>()), nullptr);
    TXStringGrid &grade = *ficha->SGRendimentos;
    const QImage pintada = grade.viewport()->grab().toImage();
    const std::pair<int, int> celulas[] = {{1, 0}, {0, 1}, {0, 13}, {1, 13}, {2, 5}};
    for (const auto &[coluna, linha] : celulas) {
        const QRect celula = grade.visualItemRect(grade.item(linha, coluna));
        QImage esperada(pintada.size(), pintada.format());
        esperada.fill(Qt::black);
        {
            QPainter pintor(&esperada);
            pintor.setFont(grade.font());
            const int estilo = coluna == grade.Col() && linha == grade.Row() ? 2 : 3;
            TGUITools::DesenharCelulaMeses(pintor, celula, estilo, coluna, linha, grade.Cells(coluna, linha),
                                           true, grade.palette());
        }
        const QRect dentro = celula.adjusted(2, 2, -2, -2);
        EXPECT_EQ(pintada.copy(dentro), esperada.copy(dentro))
            << "cell " << coluna << "," << linha << " '" << grade.Cells(coluna, linha).toStdString() << "'";
    }
}

// A character no number is written with there (a second comma, a point among the decimals, a '#', a
// letter) is the key refused as it is typed, as in every grid: the cell takes the digits typed around it,
// and nothing is told when the cell is left.
TEST_F(TfmRendPFTeclado, CaractereRecusadoNaTecla)
{
    ASSERT_NE(AbrirDaClasse<TfmRendPF>(ClasseFicha::De<TfmRendPF>()), nullptr);
    const std::pair<const char *, const char *> casos[]
        = {{"1,2,3", "1,23"}, {"1#2", "12,00"}, {"1,5.5", "1,55"}, {"7abc", "7,00"}};
    for (const auto &[texto, celula] : casos) {
        DigitarCelula(2, ColunaRendPF, texto);
        EXPECT_TRUE(mensagens->pedidos.empty()) << texto;
        EXPECT_EQ(Celula(1, ColunaRendPF), celula) << texto;
    }
}

// A twelfth integer digit or a third decimal is taken back at once with "Valor Inválido!"; Enter
// stores the cell and moves right, from the last column to the next month and from December to
// January; a refused value keeps the cell.
TEST_F(TfmRendPFTest, TeclasDaGrade)
{
    ASSERT_NE(AbrirDaClasse<TfmRendPF>(ClasseFicha::De<TfmRendPF>()), nullptr);
    DigitarCelula(1, ColunaRendPF, "123456789012");
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, "Valor Inválido!");
    EXPECT_EQ(Celula(0, ColunaRendPF), "12.345.678.901,00");
    DigitarCelula(1, ColunaRendPF, "1,234");
    EXPECT_EQ(Celula(0, ColunaRendPF), "1,23");

    DigitarCelula(1, ColunaRendPF, "5");
    EXPECT_EQ(Atual(), std::make_pair(0, ColunaRendPF + 1));
    DigitarCelula(1, ColunaCarneLeao, "6");
    EXPECT_EQ(Atual(), std::make_pair(1, ColunaRendPF));
    DigitarCelula(12, ColunaCarneLeao, "7");
    EXPECT_EQ(Atual(), std::make_pair(0, ColunaRendPF));
    mensagens->pedidos.clear();
    DigitarCelula(5, ColunaDependentes, "100");
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(Atual(), std::make_pair(4, ColunaDependentes));
}

// The dependants' deduction is a multiple of the monthly amount per dependant: 126,36, and 117,00
// in January; another value is refused with the amount of its month.
TEST_F(TfmRendPFTeclado, DeducaoMensalPorDependente)
{
    ASSERT_NE(AbrirDaClasse<TfmRendPFDependente>(ClasseFicha::De<TfmRendPFDependente>()), nullptr);
    struct Caso
    {
        int mes;
        const char *valor;
        const char *recusa;
    };
    const Caso casos[]
        = {{3, "252,72", nullptr},
           {3, "250", "O valor mensal para cada dependente é R$126,36. Corrija o valor informado."},
           {1, "234", nullptr},
           {1, "252,72", "O valor mensal para cada dependente é R$117,00. Corrija o valor informado."}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.valor);
        mensagens->pedidos.clear();
        const std::string antes = Celula(caso.mes - 1, ColunaDependentes);
        DigitarCelula(caso.mes, ColunaDependentes, caso.valor);
        if (!caso.recusa) {
            EXPECT_TRUE(mensagens->pedidos.empty());
            continue;
        }
        ASSERT_EQ(mensagens->pedidos.size(), 1u);
        EXPECT_EQ(mensagens->pedidos[0].texto, caso.recusa);
        EXPECT_EQ(Celula(caso.mes - 1, ColunaDependentes), antes);
    }
    EXPECT_EQ(Celula(12, ColunaDependentes), "486,72");
    SairDaFicha();
    auto meses = NoDisco("RendsPFDependente");
    ASSERT_GE(meses.size(), 12u);
    EXPECT_EQ(meses[0].at("DeducaoDependentes"), "234");
    EXPECT_EQ(meses[2].at("DeducaoDependentes"), "252,72");
}

// A click on another month stores the cell being typed first: a refused amount keeps the cursor on its
// cell and the click moves nothing; an accepted one is stored and the click moves on.
TEST_F(TfmRendPFTeclado, CliqueGuardaACelulaEARecusadaFica)
{
    ASSERT_NE(AbrirDaClasse<TfmRendPF>(ClasseFicha::De<TfmRendPF>()), nullptr);
    TXStringGrid *grade = ficha->SGRendimentos;
    const auto digitarSemSair = [&](const QString &texto) {
        QLineEdit *linha = Editar(3, ColunaDependentes);
        ASSERT_NE(linha, nullptr) << "the cell opened no editor";
        teclado::Digitar(texto);
    };
    const auto clicar = [&] {
        const QRect outra
            = grade->visualRect(grade->model()->index(6, ficha->Grade().ColunaDoValor(ColunaRendPF)));
        teclado::Clicar(grade->viewport(), outra.center());
    };
    digitarSemSair("250");
    clicar();
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(Atual(), std::make_pair(2, ColunaDependentes));
    EXPECT_EQ(Celula(2, ColunaDependentes), "0,00");
    digitarSemSair("252,72");
    clicar();
    EXPECT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(Atual(), std::make_pair(5, ColunaRendPF));
    EXPECT_EQ(Celula(2, ColunaDependentes), "252,72");
}

// A pending issue opens on its month and column; a field the sheet has not is refused by name.
TEST_F(TfmRendPFTest, PendenciaNaCelulaDoMes)
{
    ASSERT_NE(AbrirDaClasse<TfmRendPF>(ClasseFicha::De<TfmRendPF>()), nullptr);
    ficha->CarregarPendencia(id, Pendencia(true, RendimentoPFExterior::Ficha, "Dependentes", "", 5));
    EXPECT_EQ(Atual(), std::make_pair(4, ColunaDependentes));
    EXPECT_EQ(ficha->GetPrimeiroControle(), ficha->SGRendimentos);
    EXPECT_THROW(ficha->CarregarPendencia(id, Pendencia(true, RendimentoPFExterior::Ficha, "Outro", "", 1)),
                 std::exception);
}

// The line commands of the main window: Ctrl+Delete empties the current month after its question,
// Ctrl+End goes to the last cell, Ctrl+Up and Ctrl+Down to the first and last month of the column.
TEST_F(TfmRendPFTeclado, ComandosDeLinha)
{
    ASSERT_NE(AbrirDaClasse<TfmRendPF>(ClasseFicha::De<TfmRendPF>()), nullptr);
    DigitarCelula(4, ColunaRendPF, "300");
    DigitarCelula(4, ColunaCarneLeao, "20");
    ficha->Grade().Selecionar(ficha->Grade().ColunaDoValor(ColunaDependentes), 4);
    mensagens->pedidos.clear();
    mensagens->respostas = {ResultadoModal::Nao, ResultadoModal::Sim};
    ficha->ExcluirLinha();
    EXPECT_EQ(Celula(3, ColunaCarneLeao), "20,00") << "answered No";
    ficha->ExcluirLinha();
    ASSERT_EQ(mensagens->pedidos.size(), 2u);
    EXPECT_EQ(mensagens->pedidos[0].texto, TfmRendPF::PerguntaExcluirLinha);
    EXPECT_EQ(Celula(3, ColunaRendPF), "0,00");
    EXPECT_EQ(Celula(12, ColunaCarneLeao), "0,00");

    ficha->IrParaFim();
    EXPECT_EQ(Atual(), std::make_pair(11, ColunaCarneLeao));
    ficha->Grade().Selecionar(ficha->Grade().ColunaDoValor(ColunaDependentes), 6);
    ficha->IrParaPrimeiraLinha();
    EXPECT_EQ(Atual(), std::make_pair(0, ColunaDependentes));
    ficha->IrParaUltimaLinha();
    EXPECT_EQ(Atual(), std::make_pair(11, ColunaDependentes));
    SairDaFicha();
    EXPECT_EQ(NoDisco("RendsPF")[3].at("RendPF"), "0");
}

// The blue panels over the groups of columns span exactly their columns.
TEST_F(TfmRendPFTest, PaineisDosGruposDeColunas)
{
    ASSERT_NE(AbrirDaClasse<TfmRendPF>(ClasseFicha::De<TfmRendPF>()), nullptr);
    QApplication::processEvents();
    ASSERT_EQ(ficha->PaineisGrupos.size(), 4u);
    EXPECT_EQ(ficha->PaineisGrupos[1]->text(), "Rendimentos");
    EXPECT_EQ(ficha->PaineisGrupos[2]->text(), "Deduções");
    auto *grade = ficha->SGRendimentos;
    auto esquerdaDa = [&](int coluna) {
        const int naGrade = ficha->Grade().ColunaDoValor(coluna);
        return grade->viewport()
            ->mapTo(ficha, grade->visualRect(grade->model()->index(1, naGrade)).topLeft())
            .x();
    };
    auto noPainel = [&](int painel) {
        return ficha->PaineisGrupos[painel]->mapTo(ficha, QPoint(0, 0)).x();
    };
    EXPECT_NEAR(noPainel(1), esquerdaDa(ColunaRendPF), 1);
    EXPECT_NEAR(noPainel(2), esquerdaDa(2), 1);
    EXPECT_NEAR(noPainel(3), esquerdaDa(ColunaCarneLeao), 1);
    EXPECT_NEAR(
        noPainel(3) + ficha->PaineisGrupos[3]->width(),
        esquerdaDa(ColunaCarneLeao) + grade->columnWidth(ficha->Grade().ColunaDoValor(ColunaCarneLeao)), 1);
}

// Each loading of the dependants' sheet tells how it is filled in, while the preference is on.
TEST_F(TfmRendPFTest, InformacaoDosDependentes)
{
    configuracao.SetMostraTelasMensagens(true);
    ASSERT_NE(AbrirDaClasse<TfmRendPFDependente>(ClasseFicha::De<TfmRendPFDependente>()), nullptr);
    SairDaFicha();
    IrParaClasse(ClasseFicha::De<TfmRendPFDependente>());
    std::size_t notas = 0;
    for (const auto &pedido : mensagens->pedidos)
        notas += pedido.texto == TfmRendPFDependente::InformacaoDependentes ? 1 : 0;
    EXPECT_EQ(notas, 2u);
}

// The dependants' CPFs: an invalid one keeps the dialog open with its message, a CPF added twice
// is listed once, one left in the field is added by Ok, and the list reaches the file.
TEST_F(TfmRendPFTeclado, CpfsDosDependentes)
{
    auto *dependentes = AbrirDaClasse<TfmRendPFDependente>(ClasseFicha::De<TfmRendPFDependente>());
    ASSERT_NE(dependentes, nullptr);
    bool abertoAposInvalido = false;
    RespostasModais respostas;
    respostas.Quando<TfmRendPFCpfDependentes>([&](TfmRendPFCpfDependentes &dialogo) {
        auto *ok = dialogo.findChild<QPushButton *>("bOk");
        teclado::Digitar("12345678900");
        ok->click();
        abertoAposInvalido = dialogo.isVisible() && dialogo.result() != QDialog::Accepted;
        dialogo.MEcpf->clear();
        for (int vez = 0; vez < 2; ++vez) {
            teclado::Digitar("12345678909");
            dialogo.btAdicionar->click();
        }
        teclado::Digitar("11144477735");
        ok->click();
    });
    dependentes->btCpfDependente->click();
    EXPECT_TRUE(abertoAposInvalido);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, std::string(TfmRendPFCpfDependentes::CpfInvalido) + ".");
    SairDaFicha();
    std::vector<std::string> cpfs;
    for (auto &item : NoDisco("RendsPFDependente"))
        if (item.contains("CPF"))
            cpfs.push_back(item["CPF"]);
    EXPECT_EQ(cpfs, (std::vector<std::string> {"12345678909", "11144477735"}));
}

} // namespace
} // namespace zirk::teste
