#include "gui/sheets/rural/TfmRebanhoAR.h"
#include "AmbienteFicha.h"
#include "Teclado.h"
#include "base/text/NumeroTexto.h"
#include "facade/FabricaZirk.h"
#include "gui/controls/TEditorCelula.h"
#include "gui/controls/TXStringGrid.h"
#include "gui/sheets/kit/GradeFicha.h"
#include "model/rural/CadastroRebanhoAR.h"

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

constexpr const char *Brasil = "Movimentação do Rebanho - Brasil";
constexpr const char *Exterior = "Movimentação do Rebanho - Exterior";
constexpr const char *RebanhosBrasil = "ATIVIDADERURAL_BRASIL/RebanhosAR";
constexpr const char *RebanhosExterior = "ATIVIDADERURAL_EXTERIOR/RebanhosAR";
constexpr int EstoqueFinal = 7;

// The herd's sheet and grid as units, to show what the grid does with the keys
// pressed on the X server, one at a time (Teclado.h).
// Where a person's keys go in this grid, typed at a person's pace, is proven in the black-box suite
// (TeclasDasFichas.RebanhoGuardaACelulaERecusadaFica).
class TfmRebanhoARTest : public AmbienteFicha
{
protected:
    TfmRebanhoAR *Abrir()
    {
        ficha = AbrirFicha<TfmRebanhoAR>(Brasil);
        return ficha;
    }

    TXStringGrid *Grade() const { return ficha->sgARRebanho; }
    QLineEdit *Editor() const { return ficha->Grade().Editor()->Linha(); }

    void Celula(const QString &texto, int tecla = Qt::Key_Return)
    {
        ASSERT_TRUE(Editor()->hasFocus());
        teclado::Digitar(texto);
        if (tecla)
            teclado::Pressionar(tecla);
        QApplication::processEvents();
    }

    // The five quantities of a species typed in its row, from the first value cell.
    void Linha(int especie, const std::array<const char *, 5> &quantidades)
    {
        ficha->Grade().Selecionar(2, especie);
        Grade()->setFocus();
        for (const char *quantidade : quantidades)
            Celula(quantidade);
    }

    TfmRebanhoAR *ficha = nullptr;
};

// The tests of TfmRebanhoARTest whose keys are pressed on the X server.
class TfmRebanhoARTeclado : public TfmRebanhoARTest
{
};

// The final stock of each species is the herd's own computation, shown as soon as a cell is stored.
TEST_F(TfmRebanhoARTeclado, EstoqueFinalSegueOModelo)
{
    struct Caso
    {
        int especie;
        std::array<const char *, 5> quantidades;
        const char *estoqueFinal;
    };
    const Caso casos[] = {
        {1, {"10", "5", "2", "3", "4"}, "10,00"},
        {2, {"1.000", "0", "250", "1.250", "0"}, "0,00"},
        {3, {"7,5", "0", "0", "0", "2,25"}, "5,25"},
        {5, {"0", "12", "0", "0", "0"}, "12,00"},
    };
    ASSERT_NE(Abrir(), nullptr);
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.especie);
        Linha(caso.especie, caso.quantidades);
        EXPECT_EQ(Grade()->Cells(EstoqueFinal, caso.especie).toStdString(), caso.estoqueFinal);
        EXPECT_EQ(Grade()->Cells(EstoqueFinal, caso.especie).toStdString(),
                  NumeroTexto::FormatarNumero(fachada->Lista<CadastroRebanhoAR>(id, false)
                                                  .Recuperar()
                                                  ->BuscarPorCodigo(caso.especie)
                                                  ->GetEstoqueFinal(),
                                              2));
    }
    EXPECT_EQ(Grade()->Cells(1, 3).toStdString(), "Caprinos e ovinos");
    SairDaFicha();
    const auto rebanhos = NoDisco(RebanhosBrasil);
    ASSERT_EQ(rebanhos.size(), 5u);
    EXPECT_EQ(rebanhos[0].at("EstoqueInicial"), "10");
    EXPECT_EQ(rebanhos[0].at("Vendas"), "4");
    EXPECT_EQ(rebanhos[2].at("Vendas"), "2,25");
}

// Every species' name shows whole in its column, and the largest count in the quantities' columns,
// within the width of the grid.
TEST_F(TfmRebanhoARTest, NomesDasEspeciesInteiros)
{
    ASSERT_NE(Abrir(), nullptr);
    const QFontMetrics medidas = Grade()->fontMetrics();
    for (int especie = 1; especie <= 5; ++especie) {
        const QString nome = Grade()->Cells(1, especie);
        EXPECT_LE(medidas.horizontalAdvance(nome) + 3, Grade()->columnWidth(1)) << nome.toStdString();
    }
    EXPECT_EQ(Grade()->Cells(1, 4).toStdString(), "Asininos, equinos e muares");
    EXPECT_LE(medidas.horizontalAdvance("999.999.999,99") + 4, Grade()->columnWidth(EstoqueFinal));
    EXPECT_GE(Grade()->width(),
              Grade()->columnWidth(0) + Grade()->columnWidth(1) + 6 * Grade()->columnWidth(2))
        << "the grid holds its columns whole";
}

// Sales above what the herd had are refused with the herd's message; the cell shows the stored value
// again and the final stock stays that of the stored values.
TEST_F(TfmRebanhoARTeclado, SaldoNegativoRecusado)
{
    Abrir();
    Linha(1, {"10", "0", "0", "0", "15"});
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_TRUE(mensagens->pedidos[0].texto.starts_with(
        "O total de consumo/perdas mais vendas não pode ser maior que o estoque inicial mais aquisições mais "
        "nascimentos"));
    EXPECT_EQ(Grade()->Cells(6, 1).toStdString(), "0,00");
    EXPECT_EQ(Grade()->Cells(EstoqueFinal, 1).toStdString(), "10,00");
}

// A click on another cell stores the cell being typed first: sales above the herd are refused, the
// cursor stays on them and the click moves nothing; sales within it are stored and the click moves on.
TEST_F(TfmRebanhoARTeclado, CliqueGuardaACelulaERecusadaFica)
{
    Abrir();
    Linha(1, {"10", "0", "0", "0", "0"});
    const auto clicar = [this] {
        const QRect celula = Grade()->visualRect(Grade()->model()->index(3, 2));
        teclado::Clicar(Grade()->viewport(), celula.center());
    };
    ficha->Grade().Selecionar(6, 1);
    Grade()->setFocus();
    Celula("15", 0);
    clicar();
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(Grade()->Row(), 1);
    EXPECT_EQ(Grade()->Col(), 6);
    Celula("4", 0);
    clicar();
    EXPECT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(Grade()->Cells(6, 1).toStdString(), "4,00");
    EXPECT_EQ(Grade()->Row(), 3);
    EXPECT_EQ(Grade()->Col(), 2);
}

// A quantity that breaks the balance, left in its cell when the sheet is left, is refused alone: the
// other quantities reach the file.
TEST_F(TfmRebanhoARTeclado, SaldoNegativoAoSairNaoPerdeOsOutros)
{
    Abrir();
    Celula("10");
    Celula("5");
    ficha->Grade().Selecionar(6, 1);
    Celula("40", 0);
    SairDaFicha();
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    const auto rebanho = NoDisco(RebanhosBrasil)[0];
    EXPECT_EQ(rebanho.at("EstoqueInicial"), "10");
    EXPECT_EQ(rebanho.at("Aquisicoes"), "5");
    EXPECT_EQ(rebanho.at("Vendas"), "0");
}

// Sales refused as the sheet is left for another hold the sheet, as a refused field does: the keyboard back
// in the refused cell, held again without a box while nothing is typed there, and what is typed next lands
// there and is stored as the sheet is left.
TEST_F(TfmRebanhoARTeclado, RecusadaAoSairSeguraAFicha)
{
    Abrir();
    Linha(1, {"100", "0", "0", "0", "10"});
    ficha->Grade().Selecionar(6, 1);
    Grade()->setFocus();
    Celula("500", 0);
    mensagens->pedidos.clear();
    SairDaFicha();
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    ASSERT_TRUE(ficha->isVisible());
    EXPECT_EQ(NoDisco(RebanhosBrasil)[0].at("Vendas"), "10");
    SairDaFicha();
    ASSERT_TRUE(ficha->isVisible());
    EXPECT_EQ(Grade()->Row(), 1);
    EXPECT_EQ(Grade()->Col(), 6);
    Celula("20", 0);
    SairDaFicha();
    EXPECT_FALSE(ficha->isVisible());
    EXPECT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(NoDisco(RebanhosBrasil)[0].at("Vendas"), "20");
}

// Sales refused by Tab keep the cursor on their cell: the correction typed at once after the box lands
// there, and leaving the sheet stores it.
TEST_F(TfmRebanhoARTeclado, CorrecaoAposRecusaPeloTabNaCelula)
{
    Abrir();
    Linha(1, {"100", "0", "0", "0", "10"});
    ficha->Grade().Selecionar(6, 1);
    Grade()->setFocus();
    mensagens->pedidos.clear();
    Celula("500", Qt::Key_Tab);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    teclado::Digitar("20");
    QApplication::processEvents();
    SairDaFicha();
    EXPECT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(NoDisco(RebanhosBrasil)[0].at("Vendas"), "20");
}

// One object serves both sets. What is typed in one, even a cell still being edited when the other
// node is chosen, is stored in that set only, and each set reaches its own element of the file.
TEST_F(TfmRebanhoARTeclado, BrasilEExteriorSeparados)
{
    Abrir();
    Celula("7");
    Celula("3", 0);
    janela->Navegacao().IrParaFicha(Exterior);
    ASSERT_EQ(janela->Navegacao().FichaAtual(), ficha) << "one object for both nodes";
    EXPECT_TRUE(ficha->Exterior());
    EXPECT_EQ(ficha->GetNomeFicha(), Exterior);
    EXPECT_EQ(Grade()->Cells(2, 1).toStdString(), "0,00");
    EXPECT_EQ(Grade()->Cells(3, 1).toStdString(), "0,00");
    ficha->Grade().Selecionar(2, 1);
    Celula("9", 0);
    janela->Navegacao().IrParaFicha(Brasil);
    EXPECT_EQ(Grade()->Cells(2, 1).toStdString(), "7,00");
    EXPECT_EQ(Grade()->Cells(3, 1).toStdString(), "3,00");
    SairDaFicha();

    EXPECT_EQ(NoDisco(RebanhosBrasil)[0].at("EstoqueInicial"), "7");
    EXPECT_EQ(NoDisco(RebanhosBrasil)[0].at("Aquisicoes"), "3");
    EXPECT_EQ(NoDisco(RebanhosExterior)[0].at("EstoqueInicial"), "9");
    EXPECT_EQ(NoDisco(RebanhosExterior)[0].at("Aquisicoes"), "0");
}

// A pending issue of the Exterior herd opens that set on the cell of its species and quantity.
TEST_F(TfmRebanhoARTest, PendenciaFocaACelula)
{
    Abrir();
    SairDaFicha();
    janela->MostrarCampo(id, Pendencia(true, Exterior, "Vendas no Ano", "falta", 3));
    EXPECT_EQ(janela->Navegacao().FichaAtual(), ficha);
    EXPECT_TRUE(ficha->Exterior());
    EXPECT_EQ(Grade()->Col(), 6);
    EXPECT_EQ(Grade()->Row(), 3);
    EXPECT_TRUE(Editor()->hasFocus());
    EXPECT_THROW(ficha->CarregarPendencia(id, Pendencia(true, Exterior, "Estoque final", "x", 1)), Exception);
}

} // namespace
} // namespace zirk::teste

namespace zirk::teste {
namespace {

// The characters a herd cell takes, each judged on the text up to it: at most 12 characters of digits
// and one comma, the points left out (points as thousands marks, never among the decimals), and no
// ninth integer digit. A count selected whole, as the arrows leave it, is typed over.
TEST(TfmRebanhoARTeclas, CaracteresAceitos)
{
    struct Caso
    {
        const char *celula;
        bool selecionada;
        char caractere;
        bool aceito;
    };
    const Caso casos[] = {
        {"", false, '1', true},
        {"1234567", false, '8', true},
        {"12345678", false, '9', false},
        {"12345678", false, ',', true},
        {"12345678", false, '.', true},
        {"1.000.00", false, '0', true},
        {"12.345,6", false, '7', true},
        {"1234567,", false, '5', true},
        {"12.345.678", false, '9', false},
        {"12.345.678", false, ',', true},
        {"12.345.678,9", false, '0', true},
        {"1.000,00", true, '5', true},
        {"9.999,99", true, ',', true},
        {"12345678,12", false, '3', true},
        {"12345678,123", false, '4', false},
        {"12345678,123", false, ',', false},
        {"12345678,123", false, '.', false},
        {"1,5", false, '.', false},
        {"1.000", false, '.', true},
        {"12345678,123", true, '4', true},
        {"1,5", false, ',', false},
        {"12", false, 'a', false},
        {"12", false, '-', false},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.celula) + (caso.selecionada ? " selected" : "") + " + "
                     + caso.caractere);
        // The text the key leaves at the end of the cell, or in place of the whole cell selected.
        QString produzido = caso.selecionada ? QString() : QString::fromUtf8(caso.celula);
        produzido += QLatin1Char(caso.caractere);
        EXPECT_EQ(TfmRebanhoAR::AceitaCaractere(produzido, QChar(caso.caractere)), caso.aceito);
    }
}

} // namespace
} // namespace zirk::teste
