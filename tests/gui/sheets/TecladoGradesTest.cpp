#include "AmbienteFicha.h"
#include "Jornada.h"
#include "base/messages/TMsgErro.h"
#include "common/model/TabelasRuraisDeTeste.h"
#include "gui/common/ApresentadorMensagensQt.h"
#include "gui/controls/TCellEditor.h"
#include "gui/controls/TCurrencyEdit.h"
#include "gui/controls/TXStringGrid.h"
#include "gui/sheets/kit/GradeFicha.h"
#include "gui/sheets/kit/TFrameGenerico.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QMessageBox>

#include <string>
#include <vector>

// The grid sheets typed with keys only, on whatever has the focus, with the program's own message
// boxes answered by keys; what was typed is read back from the declaration's file on disk.
namespace zirk::teste {
namespace {

using jornada::Esperado;

constexpr const char *RendaVariavel = "Renda Variável";
constexpr const char *Fundos = "Operações Fundos Invest. Imob.";
constexpr const char *Rebanho = "Movimentação do Rebanho - Brasil";
constexpr const char *ReceitasDespesas = "Receitas e Despesas - Brasil";

class TecladoGradesTest : public AmbienteFicha
{
protected:
    TecladoGradesTest() { mensagensDaJanela = TMsgErro(std::make_shared<ApresentadorMensagensQt>()); }

    void SetUp() override { AcrescentarTabelasRurais(*tabelas); }

    // The sheet through the tree, the focus where the sheet puts it; the rural import the receipts offer
    // is left unused.
    TFrameGenerico *Abrir(const char *titulo)
    {
        if (std::string(titulo) == ReceitasDespesas)
            DeixandoAImportacao([&] { AbrirFicha<TFrameGenerico>(titulo); });
        else
            AbrirFicha<TFrameGenerico>(titulo);
        MostrarAtiva(*janela);
        teclado::Esperar();
        return dynamic_cast<TFrameGenerico *>(janela->Navegacao().FichaAtual());
    }

    // Types the text, then presses the key (0 for none); a box the keys open is read into `avisos` and
    // answered by Enter.
    void Teclar(const char *texto, int tecla = 0, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
    {
        for (int caixa = 0; caixa < 3; ++caixa)
            respostas.Quando<QMessageBox>([this](QMessageBox &aberta) {
                avisos.push_back(aberta.text().toStdString());
                teclado::Enter();
            });
        teclado::Digitar(QString::fromUtf8(texto));
        if (tecla)
            teclado::Pressionar(tecla, modificadores);
        teclado::Esperar();
        respostas.Esquecer();
    }

    // The grid that holds the focus (its cell's editor), if any.
    static TXStringGrid *Grade()
    {
        for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
            if (auto *grade = qobject_cast<TXStringGrid *>(w))
                return grade;
        return nullptr;
    }

    // The name of the control that has the focus; a grid's for the editor of its cell.
    static std::string Foco()
    {
        const QWidget *foco = Grade() ? Grade() : QApplication::focusWidget();
        return foco ? foco->objectName().toStdString() : std::string();
    }

    // The grid cell of the focus, as (column, row).
    static std::pair<int, int> Celula()
    {
        const TXStringGrid *grade = Grade();
        return grade ? std::make_pair(grade->Col(), grade->Row()) : std::make_pair(-1, -1);
    }

    std::vector<std::string> NoArquivo(const std::vector<Esperado> &esperados) const
    {
        return jornada::Divergencias(DeclaracaoNoDisco(), esperados);
    }

    std::vector<std::string> avisos;
};

// The markets of a month are the first of its fields, not a trap: Tab walks the 26 market cells and
// goes on to the carried negative results, the withholdings and the tax paid; Shift+Tab from the first
// market reaches the month tabs, where Right chooses the next month, whose fields are typed the same
// way (its negative results are the carried ones, passed over).
TEST_F(TecladoGradesTest, RendaVariavelTabSaiDosMercadosEOMesSeEscolhePorTeclas)
{
    ASSERT_NE(Abrir(RendaVariavel), nullptr);
    ASSERT_EQ(Foco(), "sgMercados");
    Teclar("1000", Qt::Key_Tab);
    Teclar("-200", Qt::Key_Tab);
    for (int celula = 2; celula < 26; ++celula)
        Teclar("", Qt::Key_Tab);
    EXPECT_EQ(Foco(), "meNegativoOpComuns");
    Teclar("100", Qt::Key_Tab);
    Teclar("50", Qt::Key_Tab);
    EXPECT_EQ(Foco(), "meIRFonteDayTradeMes");
    Teclar("10", Qt::Key_Tab);
    Teclar("5", Qt::Key_Tab);
    EXPECT_EQ(Foco(), "MEImpostoPagoRendaVariavel");
    Teclar("120");
    // Back through the fields to the market grid, entered on its last cell, and out of it at the top.
    for (int campo = 0; campo < 5; ++campo)
        Teclar("", Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Foco(), "sgMercados");
    EXPECT_EQ(Celula(), std::make_pair(2, 13));
    for (int celula = 0; celula < 26; ++celula)
        Teclar("", Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Foco(), "tbRendimentoPfMes");

    teclado::Seta(Qt::Key_Right);
    Teclar("", Qt::Key_Tab);
    EXPECT_EQ(Foco(), "sgMercados");
    EXPECT_EQ(Celula(), std::make_pair(1, 1));
    Teclar("2000", Qt::Key_Tab);
    for (int celula = 1; celula < 26; ++celula)
        Teclar("", Qt::Key_Tab);
    EXPECT_EQ(Foco(), "meIRFonteDayTradeMes") << "February's negative results are carried";
    EXPECT_FALSE(QApplication::focusWidget()->visibleRegion().isEmpty()) << "the field comes into sight";
    Teclar("30", Qt::Key_Tab);
    Teclar("7", Qt::Key_Tab);
    Teclar("290", Qt::Key_Tab);
    EXPECT_TRUE(avisos.empty()) << avisos.front();
    SairDaFicha();

    const std::string jan = "RendaVariaveis/RendaVariavel[1]";
    const std::string fev = "RendaVariaveis/RendaVariavel[2]";
    EXPECT_EQ(NoArquivo({{jan + "/GCComuns", "MercVistaAcoes", "1000"},
                         {jan + "/GCDayTrade", "MercVistaAcoes", "-200"},
                         {jan, "ResultNegAteMesAnteriorOpComuns", "100"},
                         {jan, "ResultNegAteMesAnteriorOpDayTrade", "50"},
                         {jan, "IRFonteDayTradeMes", "10"},
                         {jan, "ImpostoRendaFonteLei", "5"},
                         {jan, "ImpostoPago", "120"},
                         {fev + "/GCComuns", "MercVistaAcoes", "2000"},
                         {fev, "IRFonteDayTradeMes", "30"},
                         {fev, "ImpostoRendaFonteLei", "7"},
                         {fev, "ImpostoPago", "290"}}),
              std::vector<std::string>());
}

// The fund sheet has the months across and its seven lines down. Enter walks a line through the
// months, from December to January's next line, and from January's carried loss to January's tax paid;
// Ctrl+Up and Ctrl+Down go to the first and the last line of the month.
TEST_F(TecladoGradesTest, FundosComOsMesesNasColunas)
{
    ASSERT_NE(Abrir(Fundos), nullptr);
    TXStringGrid *grade = Grade();
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->ColCount(), 13);
    EXPECT_EQ(grade->RowCount(), 8);
    EXPECT_EQ(grade->Cells(2, 0).toStdString(), "Fev");
    EXPECT_EQ(grade->Cells(0, 7).toStdString(), "Imposto pago:");
    EXPECT_EQ(Celula(), std::make_pair(1, 1));
    Teclar("-500", Qt::Key_Return);
    EXPECT_EQ(Celula(), std::make_pair(2, 1));
    Teclar("800", Qt::Key_Return);
    for (int mes = 3; mes <= 12; ++mes)
        Teclar("", Qt::Key_Return);
    EXPECT_EQ(Celula(), std::make_pair(1, 2)) << "December's result goes on to January's carried loss";
    Teclar("100", Qt::Key_Return);
    EXPECT_EQ(Celula(), std::make_pair(1, 7));
    Teclar("15", Qt::Key_Return);
    Teclar("60", Qt::Key_Return);
    EXPECT_EQ(Celula(), std::make_pair(3, 7));
    Teclar("", Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Celula(), std::make_pair(3, 1));
    Teclar("300", Qt::Key_Return);
    Teclar("", Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Celula(), std::make_pair(4, 7));
    Teclar("9", Qt::Key_Return);
    EXPECT_EQ(grade->Cells(2, 2).toStdString(), "600,00") << "January's loss, carried";
    EXPECT_EQ(grade->Cells(2, 6).toStdString(), "40,00");
    EXPECT_EQ(grade->Cells(1, 5).toStdString(), "20%");
    SalvarImagem(grade, "fundos-imobiliarios.png");
    EXPECT_TRUE(avisos.empty()) << avisos.front();
    SairDaFicha();

    const std::string mes = "RendaVariaveisPlanilha/RendaVariavelPlanilha";
    EXPECT_EQ(NoArquivo({{mes + "[1]", "ResutadoLiqMes", "-500"},
                         {mes + "[1]", "ResutadoNegMesAnt", "100"},
                         {mes + "[1]", "PrejuizoCompensar", "600"},
                         {mes + "[1]", "ImpostoPago", "15"},
                         {mes + "[2]", "ResutadoLiqMes", "800"},
                         {mes + "[2]", "ResutadoNegMesAnt", "600"},
                         {mes + "[2]", "BaseCalculoImposto", "200"},
                         {mes + "[2]", "ImpostoDevido", "40"},
                         {mes + "[2]", "ImpostoPago", "60"},
                         {mes + "[3]", "ResutadoLiqMes", "300"},
                         {mes + "[4]", "ImpostoPago", "9"}}),
              std::vector<std::string>());
}

// Every grid checks a value after each key: the key that gives a third decimal or a twelfth integer
// digit is taken back with "Valor Inválido!", and the rest of the value is kept and stored.
TEST_F(TecladoGradesTest, DigitoAMaisVoltaComValorInvalido)
{
    struct Caso
    {
        const char *titulo;
        Esperado primeiraCelula;
        Esperado segundaCelula;
    };
    const Caso casos[] = {
        {ReceitasDespesas,
         {"ATIVIDADERURAL_BRASIL/RDsAR/RDAR[1]", "ReceitaBrutaMensal", "1,23"},
         {"ATIVIDADERURAL_BRASIL/RDsAR/RDAR[1]", "DespesaCusteioInvestimento", "12345678901"}},
        {Rebanho,
         {"ATIVIDADERURAL_BRASIL/RebanhosAR/RebanhoAR[1]", "EstoqueInicial", "1,23"},
         {"ATIVIDADERURAL_BRASIL/RebanhosAR/RebanhoAR[1]", "Aquisicoes", "4,5"}},
        {Fundos,
         {"RendaVariaveisPlanilha/RendaVariavelPlanilha[1]", "ResutadoLiqMes", "1,23"},
         {"RendaVariaveisPlanilha/RendaVariavelPlanilha[2]", "ResutadoLiqMes", "-12345678901"}},
        {RendaVariavel,
         {"RendaVariaveis/RendaVariavel[1]/GCComuns", "MercVistaAcoes", "1,23"},
         {"RendaVariaveis/RendaVariavel[1]/GCDayTrade", "MercVistaAcoes", "-12345678901"}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.titulo);
        avisos.clear();
        ASSERT_NE(Abrir(caso.titulo), nullptr);
        const bool rebanho = std::string(caso.titulo) == Rebanho;
        const bool negativo = caso.segundaCelula.valor.starts_with('-');
        Teclar("1,234", Qt::Key_Tab);
        Teclar(rebanho ? "4,5" : negativo ? "-123456789012" : "123456789012", Qt::Key_Tab);
        SairDaFicha();
        EXPECT_EQ(avisos, std::vector<std::string>(rebanho ? 1 : 2, TCurrencyEdit::ValorInvalido));
        EXPECT_EQ(NoArquivo({caso.primeiraCelula, caso.segundaCelula}), std::vector<std::string>());
    }
}

// A stored count, selected as the arrows and Tab leave it, is typed over, and Backspace clears it; a
// cell of eight characters still takes nothing but a comma, Backspace excepted.
TEST_F(TecladoGradesTest, RebanhoDigitadoSobreContagemGuardada)
{
    ASSERT_NE(Abrir(Rebanho), nullptr);
    Teclar("1000", Qt::Key_Tab);
    Teclar("3000", Qt::Key_Tab);
    Teclar("", Qt::Key_Backtab, Qt::ShiftModifier);
    Teclar("", Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Celula(), std::make_pair(2, 1));
    Teclar("2500", Qt::Key_Tab);
    Teclar("", Qt::Key_Backspace);
    Teclar("7", Qt::Key_Tab);
    Teclar("12345678");
    Teclar("9");
    Teclar("", Qt::Key_Backspace);
    Teclar("5", Qt::Key_Tab);
    EXPECT_TRUE(avisos.empty()) << avisos.front();
    SairDaFicha();
    const std::string bovinos = "ATIVIDADERURAL_BRASIL/RebanhosAR/RebanhoAR[1]";
    EXPECT_EQ(NoArquivo({{bovinos, "EstoqueInicial", "2500"},
                         {bovinos, "Aquisicoes", "7"},
                         {bovinos, "Nascidos", "12345675"}}),
              std::vector<std::string>());
}

// The herd's value columns show the largest count whole.
TEST_F(TecladoGradesTest, RebanhoMostraAContagemInteira)
{
    ASSERT_NE(Abrir(Rebanho), nullptr);
    Teclar("12345678", Qt::Key_Tab);
    Teclar("12345678", Qt::Key_Tab);
    TXStringGrid *grade = Grade();
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->Cells(7, 1).toStdString(), "24.691.356,00");
    const int texto = grade->fontMetrics().horizontalAdvance(QStringLiteral("24.691.356,00"));
    for (int coluna = 2; coluna <= 7; ++coluna)
        EXPECT_GE(grade->columnWidth(coluna), texto + 4) << coluna;
    EXPECT_GE(grade->width(), grade->horizontalHeader()->length());
    SalvarImagem(grade, "rebanho.png");
}

} // namespace
} // namespace zirk::teste
