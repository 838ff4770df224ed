// Every control of the sheets that shows money shows the widest value it holds whole: the money fields,
// the read-only values and totals, the grids' value cells and total rows. What is read back is what the
// control draws with its font: the line's text between the cursor at its start and at its end, the label's
// and the cell's text against the room they draw it in. The widest value a field or a cell takes
// (11 integer digits, a minus) is shown in the control's own font, wherever the control can widen; a total
// beyond it, or a cell of a grid kept to its width, in a smaller font that holds it.
#include "AmbienteFicha.h"
#include "gui/controls/LarguraDeValor.h"
#include "gui/controls/PintorCelula.h"
#include "gui/controls/TBevelLabel.h"
#include "gui/controls/TCurrencyEdit.h"
#include "gui/controls/TEditorCelula.h"
#include "gui/controls/TXStringGrid.h"
#include "gui/sheets/kit/FichaGradeBase.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QTreeWidgetItemIterator>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace zirk::teste {
namespace {

// The widest value a field or a cell takes, and the widest total of twelve of them.
const QString MaiorValor = QStringLiteral("-99.999.999.999,99");
const QString MaiorTotal = QStringLiteral("-1.199.999.999.999,88");
constexpr double MaiorValorNumero = -99999999999.99;
constexpr double MaiorTotalNumero = -1199999999999.88;

// The grids kept to the width of the sheet (the twelve months of the funds' variable income seen without
// scrolling): their cells show the widest value in a smaller font.
const std::set<std::string> GradesDeLarguraFixa = {"sgRendimentos@Operações Fundos Investimento Imobiliário"};

// The line's text from its first character to its last as the line draws it: the cursor's place before
// the first and after the last. A text cut by the line's edge, scrolled, spans less than its width.
bool LinhaInteira(QLineEdit &linha, std::string &porque)
{
    const int largura = QFontMetrics(linha.font()).horizontalAdvance(linha.text());
    linha.setCursorPosition(0);
    linha.repaint();
    const int inicio = linha.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    linha.setCursorPosition(static_cast<int>(linha.text().size()));
    linha.repaint();
    const int fim = linha.inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
    linha.setCursorPosition(0);
    porque = "\"" + linha.text().toStdString() + "\" drawn over " + std::to_string(fim - inicio) + " of its "
        + std::to_string(largura) + " pixels in a field " + std::to_string(linha.width()) + " wide";
    return fim - inicio >= largura - 1;
}

// The label's text against the room the label draws it in, in its font.
bool RotuloInteiro(const QLabel &rotulo, std::string &porque)
{
    const int largura = QFontMetrics(rotulo.font()).horizontalAdvance(rotulo.text());
    const int recuo = rotulo.indent() >= 0 ? rotulo.indent()
        : rotulo.frameWidth() > 0          ? rotulo.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2
                                           : 0;
    const int espaco = rotulo.contentsRect().width() - 2 * rotulo.margin() - recuo;
    porque = "\"" + rotulo.text().toStdString() + "\" of " + std::to_string(largura) + " pixels in "
        + std::to_string(espaco);
    return largura <= espaco;
}

class ValoresInteirosTest : public AmbienteFicha
{
protected:
    static void ConferirCampos(TFrameGenerico &ficha, const std::string &nome, int &campos)
    {
        for (TCurrencyEdit *campo : ficha.findChildren<TCurrencyEdit *>()) {
            if (!campo->isVisibleTo(&ficha))
                continue;
            ++campos;
            SCOPED_TRACE(nome + " / " + campo->objectName().toStdString());
            std::string porque;
            // Shown only, and put back: the sheet is left as it was.
            const double antes = campo->Value();
            campo->SetValue(MaiorValorNumero);
            EXPECT_TRUE(LinhaInteira(*campo, porque)) << porque;
            EXPECT_EQ(campo->font().toString().toStdString(),
                      LarguraDeValor::FonteBase(*campo).toString().toStdString())
                << "the widest value in a smaller font, in a field " << campo->width() << " wide, "
                << LarguraDeValor::DoCampo(*campo) << " asked";
            campo->SetValue(MaiorTotalNumero);
            EXPECT_TRUE(LinhaInteira(*campo, porque)) << porque;
            campo->SetValue(antes);
        }
    }

    static void ConferirValores(TFrameGenerico &ficha, const std::string &nome, int &valores)
    {
        for (TBevelLabel *valor : ficha.findChildren<TBevelLabel *>()) {
            if (!valor->isVisibleTo(&ficha) || !(valor->BLabel()->alignment() & Qt::AlignRight))
                continue;
            ++valores;
            SCOPED_TRACE(nome + " / " + valor->objectName().toStdString());
            std::string porque;
            const QString antes = valor->Texto();
            valor->SetTexto(MaiorValor);
            EXPECT_TRUE(RotuloInteiro(*valor->BLabel(), porque)) << porque;
            EXPECT_EQ(valor->BLabel()->font(), LarguraDeValor::FonteBase(*valor->BLabel()))
                << "the widest value in a smaller font";
            valor->SetTexto(MaiorTotal);
            EXPECT_TRUE(RotuloInteiro(*valor->BLabel(), porque)) << porque;
            valor->SetTexto(antes);
        }
    }

    // Each value cell of the grid as its painter draws the widest value, and the total row the widest
    // total.
    static void ConferirGrades(TFrameGenerico &ficha, const std::string &nome, int &colunas)
    {
        for (TXStringGrid *grade : ficha.findChildren<TXStringGrid *>()) {
            if (!grade->isVisibleTo(&ficha))
                continue;
            const std::string chave = grade->objectName().toStdString() + "@" + nome;
            const bool larguraFixa = GradesDeLarguraFixa.count(chave) > 0;
            for (int coluna = grade->FixedCols(); coluna < grade->ColCount(); ++coluna) {
                if (grade->Columns()[coluna].Alignment != Qt::AlignRight)
                    continue;
                ++colunas;
                for (int linha = grade->FixedRows(); linha < grade->RowCount(); ++linha) {
                    SCOPED_TRACE(chave + " column " + std::to_string(coluna) + " row "
                                 + std::to_string(linha));
                    const QRect celula(0, 0, grade->columnWidth(coluna), grade->rowHeight(linha));
                    const int espaco = PintorCelula::EspacoADireita(celula, 2);
                    const QFont propria = grade->font();
                    const QFont fonte = PintorCelula::FonteADireita(propria, celula, MaiorValor, 2);
                    EXPECT_LE(QFontMetrics(fonte).horizontalAdvance(MaiorValor), espaco);
                    if (!larguraFixa) {
                        EXPECT_EQ(fonte, propria)
                            << "the widest value in a smaller font, in a cell of " << espaco << " pixels";
                    }
                    const QFont doTotal = PintorCelula::FonteADireita(propria, celula, MaiorTotal, 2);
                    EXPECT_LE(QFontMetrics(doTotal).horizontalAdvance(MaiorTotal), espaco);
                }
            }
        }
    }
};

TEST_F(ValoresInteirosTest, CadaControleDeDinheiroMostraOMaiorValorInteiro)
{
    for (bool completa : {true, false}) {
        SCOPED_TRACE(completa ? "completa" : "simplificada");
        Abrir(completa);
        janela->resize(1000, 700);
        MostrarAtiva(*janela);
        int campos = 0, valores = 0, colunas = 0;
        CadaFichaDaArvore([&](TFrameGenerico &ficha, const std::string &nome) {
            ConferirCampos(ficha, nome, campos);
            ConferirValores(ficha, nome, valores);
            ConferirGrades(ficha, nome, colunas);
        });
        // Every kind was seen.
        EXPECT_GT(campos, 40);
        EXPECT_GT(valores, 20);
        EXPECT_GT(colunas, 20);
    }
}

// A zero is typed into as an empty field in every money field of every sheet, alike: none shows "0,00"
// while it has the keyboard.
TEST_F(ValoresInteirosTest, ZeroFocadoIgualEmTodoCampoDeDinheiro)
{
    Abrir(true);
    janela->resize(1000, 700);
    MostrarAtiva(*janela);
    int campos = 0;
    CadaFichaDaArvore([&](TFrameGenerico &ficha, const std::string &nome) {
        for (TCurrencyEdit *campo : ficha.findChildren<TCurrencyEdit *>()) {
            campo->SetValue(0);
            ++campos;
            EXPECT_EQ(campo->TextoEdicao(), "") << nome << " / " << campo->objectName().toStdString();
        }
    });
    EXPECT_GT(campos, 40);
}

// The same widest value in a cell being typed: the line over the cell draws it whole, in a smaller font
// where the cell's column is kept to its width.
TEST_F(ValoresInteirosTest, CelulaDigitadaMostraOMaiorValorInteiro)
{
    Abrir(true);
    janela->resize(1000, 700);
    MostrarAtiva(*janela);
    const OfertasDeImportacao::Suspensao semOferta(*ofertas);
    for (const char *titulo : {"Operações Fundos Investimento Imobiliário",
                               "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior"}) {
        SCOPED_TRACE(titulo);
        janela->Navegacao().MostrarDesde(janela->ArvoreDeFichas().LocalizarFicha(titulo));
        QApplication::processEvents();
        auto *ficha = dynamic_cast<FichaGradeBase *>(janela->Navegacao().FichaAtual());
        ASSERT_NE(ficha, nullptr) << janela->Navegacao().FichaAtual()->GetNomeFicha();
        QLineEdit *editor = ficha->Grade().Editor()->Linha();
        const int coluna = ficha->Grade().Celula(0, 1).coluna;
        const int linha = ficha->Grade().Celula(0, 1).linha;
        editor->setGeometry(
            ficha->Grade().Grade()->visualItemRect(ficha->Grade().Grade()->item(linha, coluna)));
        editor->show();
        editor->setText(MaiorValor);
        std::string porque;
        EXPECT_TRUE(LinhaInteira(*editor, porque)) << porque;
        editor->setText(QString());
    }
}

} // namespace
} // namespace zirk::teste
