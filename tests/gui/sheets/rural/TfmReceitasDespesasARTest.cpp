#include "gui/sheets/rural/TfmReceitasDespesasAR.h"
#include "AmbienteFicha.h"
#include "Teclado.h"
#include "gui/controls/TCurrencyEdit.h"
#include "gui/controls/TEditorCelula.h"
#include "gui/controls/TXStringGrid.h"
#include "gui/sheets/kit/GradeFicha.h"

#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

namespace zirk::teste {
namespace {

constexpr const char *Meses = "ATIVIDADERURAL_BRASIL/RDsAR";

class TfmReceitasDespesasARTest : public AmbienteFicha
{
protected:
    TfmReceitasDespesasAR *Abrir()
    {
        // The empty declaration is offered the rural import at its load: it is left unused.
        DeixandoAImportacao([this] { AbrirFicha<TfmReceitasDespesasAR>(TfmReceitasDespesasAR::Titulo); });
        MostrarAtiva(*janela);
        SairDaFicha();
        {
            // Shown again as after an import: the load offers nothing more.
            const OfertasDeImportacao::Suspensao semOferta(*ofertas);
            janela->Navegacao().IrParaFicha(TfmReceitasDespesasAR::Titulo);
        }
        ficha = dynamic_cast<TfmReceitasDespesasAR *>(janela->Navegacao().FichaAtual());
        return ficha;
    }

    TXStringGrid *Grade() const { return ficha->sgARRecDesp; }
    QLineEdit *Editor() const { return ficha->Grade().Editor()->Linha(); }

    // Types over the cell being edited and ends its editing with the key (none for 0).
    void Celula(const QString &texto, int tecla = Qt::Key_Return, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        ASSERT_TRUE(Editor()->hasFocus());
        teclado::Digitar(texto);
        if (tecla)
            teclado::Pressionar(tecla, mods);
        QApplication::processEvents();
    }

    std::pair<int, int> Atual() const { return {Grade()->Col(), Grade()->Row()}; }

    TfmReceitasDespesasAR *ficha = nullptr;
};

// The tests of TfmReceitasDespesasARTest whose keys are pressed on the X server.
class TfmReceitasDespesasARTeclado : public TfmReceitasDespesasARTest
{
};

// Typed months reach the file, each cell in its month and field; Enter walks to the right, the totals
// follow every stored cell.
TEST_F(TfmReceitasDespesasARTeclado, MesesDigitadosGravados)
{
    ASSERT_NE(Abrir(), nullptr);
    EXPECT_EQ(Atual(), std::make_pair(1, 1));
    Celula("1.234,56");
    EXPECT_EQ(Grade()->Cells(1, 1).toStdString(), "1.234,56");
    EXPECT_EQ(Atual(), std::make_pair(2, 1));
    Celula("100", Qt::Key_Tab);
    EXPECT_EQ(Atual(), std::make_pair(1, 2));
    Celula("1000,44");
    EXPECT_EQ(Grade()->Cells(1, 13).toStdString(), "2.235,00");
    EXPECT_EQ(Grade()->Cells(2, 13).toStdString(), "100,00");
    EXPECT_TRUE(ficha->GetModificado());
    SairDaFicha();

    const auto meses = NoDisco(Meses);
    ASSERT_EQ(meses.size(), 12u);
    EXPECT_EQ(meses[0].at("ReceitaBrutaMensal"), "1234,56");
    EXPECT_EQ(meses[0].at("DespesaCusteioInvestimento"), "100");
    EXPECT_EQ(meses[1].at("ReceitaBrutaMensal"), "1000,44");
    EXPECT_EQ(meses[2].at("ReceitaBrutaMensal"), "0");
}

// The keys move inside the block of values, wrapping from the last cell to the first and back.
TEST_F(TfmReceitasDespesasARTest, TeclasAndamDentroDosValores)
{
    struct Caso
    {
        int coluna, linha, tecla;
        Qt::KeyboardModifiers mods;
        int colunaDepois, linhaDepois;
    };
    const Caso casos[] = {
        {2, 12, Qt::Key_Return, Qt::NoModifier, 1, 1}, {1, 12, Qt::Key_Down, Qt::NoModifier, 2, 1},
        {1, 1, Qt::Key_Up, Qt::NoModifier, 2, 12},     {1, 1, Qt::Key_Tab, Qt::ShiftModifier, 2, 12},
        {1, 5, Qt::Key_Down, Qt::NoModifier, 1, 6},    {2, 3, Qt::Key_Tab, Qt::NoModifier, 1, 4},
    };
    Abrir();
    for (const Caso &caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.coluna << "," << caso.linha << " key " << caso.tecla);
        ficha->Grade().Selecionar(caso.coluna, caso.linha);
        Grade()->setFocus();
        QApplication::processEvents();
        Celula("1", caso.tecla, caso.mods);
        EXPECT_EQ(Atual(), std::make_pair(caso.colunaDepois, caso.linhaDepois));
    }
    // Titles, months and totals cannot be made current.
    ficha->Grade().Selecionar(0, 3);
    ficha->Grade().Selecionar(1, 13);
    EXPECT_EQ(Atual(), std::make_pair(1, 4));
}

// A key that gives a third decimal or a twelfth integer digit is taken back with "Valor Inválido!" as it
// is typed; the rest of the value is stored, also when it is left in the cell on leaving the sheet, and
// the other cells keep theirs.
TEST_F(TfmReceitasDespesasARTeclado, ValorInvalidoNaoPerdeOsOutros)
{
    Abrir();
    Celula("500");
    Celula("12,345");
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, TCurrencyEdit::ValorInvalido);
    EXPECT_EQ(Grade()->Cells(2, 1).toStdString(), "12,34");
    EXPECT_EQ(Grade()->Cells(1, 1).toStdString(), "500,00");
    EXPECT_EQ(Atual(), std::make_pair(1, 2));

    Celula("250", Qt::Key_Tab);
    teclado::Digitar("123456789012");
    SairDaFicha();
    ASSERT_EQ(mensagens->pedidos.size(), 2u);
    EXPECT_EQ(mensagens->pedidos[1].texto, TCurrencyEdit::ValorInvalido);
    const auto meses = NoDisco(Meses);
    EXPECT_EQ(meses[0].at("ReceitaBrutaMensal"), "500");
    EXPECT_EQ(meses[0].at("DespesaCusteioInvestimento"), "12,34");
    EXPECT_EQ(meses[1].at("ReceitaBrutaMensal"), "250");
    EXPECT_EQ(meses[1].at("DespesaCusteioInvestimento"), "12345678901");
}

// A click on another value cell stores the cell being left and edits the one clicked; a click on a
// month or a total changes nothing.
TEST_F(TfmReceitasDespesasARTeclado, CliqueGravaACelulaDeixada)
{
    Abrir();
    Celula("42", 0);
    auto centro = [this](int coluna, int linha) {
        return Grade()->visualRect(Grade()->model()->index(linha, coluna)).center();
    };
    teclado::Clicar(Grade()->viewport(), centro(2, 5));
    QApplication::processEvents();
    EXPECT_EQ(Grade()->Cells(1, 1).toStdString(), "42,00");
    EXPECT_EQ(Grade()->Cells(1, 13).toStdString(), "42,00");
    EXPECT_EQ(Atual(), std::make_pair(2, 5));
    teclado::Clicar(Grade()->viewport(), centro(0, 7));
    teclado::Clicar(Grade()->viewport(), centro(1, 13));
    EXPECT_EQ(Atual(), std::make_pair(2, 5));
    SairDaFicha();
    EXPECT_EQ(NoDisco(Meses)[0].at("ReceitaBrutaMensal"), "42");
}

// A pending issue opens the sheet on the cell of its month and field; a field the sheet does not have
// is told with the sheet's title.
TEST_F(TfmReceitasDespesasARTest, PendenciaFocaACelula)
{
    Abrir();
    SairDaFicha();
    janela->MostrarCampo(id, Pendencia(true, TfmReceitasDespesasAR::Titulo, "Despesas", "falta", 3));
    EXPECT_EQ(janela->Navegacao().FichaAtual(), ficha);
    EXPECT_EQ(Atual(), std::make_pair(2, 3));
    EXPECT_TRUE(Editor()->hasFocus());

    EXPECT_THROW(ficha->CarregarPendencia(id, Pendencia(true, TfmReceitasDespesasAR::Titulo, "Mês", "x", 1)),
                 Exception);
    EXPECT_THROW(
        ficha->CarregarPendencia(id, Pendencia(true, TfmReceitasDespesasAR::Titulo, "Outro", "x", 1)),
        Exception);
}

// The grid as the user sees it, drawn for the README.
TEST_F(TfmReceitasDespesasARTeclado, GradeDesenhada)
{
    Abrir();
    const char *valores[] = {"12.500", "3.200,5", "9.800", "4.100", "15.000", "2.750,25"};
    for (const char *valor : valores)
        Celula(valor);
    QApplication::processEvents();
    // What the picture shows: the heads, three months typed and their totals, worked by hand:
    // receipts 12.500 + 9.800 + 15.000 = 37.300; expenses 3.200,50 + 4.100 + 2.750,25 = 10.050,75.
    const std::pair<std::pair<int, int>, const char *> celulas[] {
        {{1, 0}, "Receita bruta mensal"},
        {{2, 0}, "Despesas de custeio/investimento"},
        {{0, 1}, "Jan"},
        {{1, 1}, "12.500,00"},
        {{2, 1}, "3.200,50"},
        {{0, 2}, "Fev"},
        {{1, 2}, "9.800,00"},
        {{2, 2}, "4.100,00"},
        {{0, 3}, "Mar"},
        {{1, 3}, "15.000,00"},
        {{2, 3}, "2.750,25"},
        {{0, 13}, "Total"},
        {{1, 13}, "37.300,00"},
        {{2, 13}, "10.050,75"},
    };
    for (const auto &[posicao, texto] : celulas)
        EXPECT_EQ(Grade()->Cells(posicao.first, posicao.second).toStdString(), texto)
            << posicao.first << "," << posicao.second;
    const QImage imagem = ficha->grab().toImage();
    EXPECT_TRUE(
        imagem.save(QString::fromStdString((std::filesystem::current_path() / "receitas_ar.png").string())));
}

} // namespace
} // namespace zirk::teste
