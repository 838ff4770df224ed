#include "gui/sheets/variableincome/TFMRendaVariavel.h"
#include "AmbienteFicha.h"
#include "Teclado.h"
#include "common/SaidaDeTeste.h"
#include "gui/controls/TBevelLabel.h"
#include "gui/controls/TCurrencyEdit.h"
#include "gui/controls/TEditorCelula.h"
#include "gui/controls/TXStringGrid.h"
#include "gui/sheets/kit/GradeFicha.h"
#include "gui/sheets/variableincome/TfrAvisoRendaVariavel.h"
#include "model/common/Formatador.h"
#include "model/variableincome/CadastroRendaVariavel.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>

#include <filesystem>

namespace zirk::teste {
namespace {

class TFMRendaVariavelTest : public AmbienteFicha
{
protected:
    TFMRendaVariavel *Abrir()
    {
        ficha = AbrirFicha<TFMRendaVariavel>(TFMRendaVariavel::Titulo);
        return ficha;
    }

    QLineEdit *Editor() const { return ficha->Grade().Editor()->Linha(); }

    // Types the value in the market row (1 to 13) of the common (column 1) or day-trade (2) operations.
    void Mercado(int coluna, int linha, const QString &texto)
    {
        ficha->Grade().Selecionar(coluna, linha);
        ficha->sgMercados->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(Editor()->hasFocus());
        Editor()->selectAll();
        teclado::Digitar(texto);
        teclado::Pressionar(Qt::Key_Return);
        QApplication::processEvents();
    }

    // Back to the sheet, which is one object for the run.
    void Voltar()
    {
        janela->Navegacao().IrParaFicha(TFMRendaVariavel::Titulo);
        ASSERT_EQ(janela->Navegacao().FichaAtual(), ficha);
    }

    void Mes(int mes)
    {
        ficha->tbRendimentoPfMes->setCurrentIndex(mes - 1);
        QApplication::processEvents();
    }

    static std::string Texto(double valor) { return Formatador::FormatarValor(valor); }

    TFMRendaVariavel *ficha = nullptr;
};

// The market grid typed with keys only, from where the sheet puts the focus: Enter takes each value
// and walks on, and every value reaches the month on disk in the cell it was typed in.
TEST_F(TFMRendaVariavelTest, MercadosDigitadosPorTeclas)
{
    ASSERT_NE(Abrir(), nullptr);
    ASSERT_TRUE(ficha->sgMercados->isAncestorOf(QApplication::focusWidget()))
        << "the sheet starts on its grid";
    teclado::Digitar("2500");
    teclado::Enter();
    teclado::Digitar("-400");
    teclado::Enter();
    teclado::Digitar("10");
    teclado::Enter();
    SairDaFicha();
    auto disco = OutroPrograma();
    EXPECT_EQ(disco->Cadastro<CadastroRendaVariavel>().CalcularResultadoMes(
                  id, 1, CadastroRendaVariavel::Mercado::Comuns),
              2510);
    EXPECT_EQ(disco->Cadastro<CadastroRendaVariavel>().CalcularResultadoMes(
                  id, 1, CadastroRendaVariavel::Mercado::DayTrade),
              -400);
}

// The tests of TFMRendaVariavelTest whose keys are pressed on the X server.
class TFMRendaVariavelTeclado : public TFMRendaVariavelTest
{
};

// Three months typed: the sheet shows the model's monthly chain (carried loss, base, tax, day-trade
// withholding carried), and the declaration read back from its files computes the same chain.
TEST_F(TFMRendaVariavelTeclado, TresMesesDaoACadeiaDoModelo)
{
    ASSERT_NE(Abrir(), nullptr);
    EXPECT_EQ(ficha->lGanhosPerdas->text().toStdString(), "GANHOS LÍQUIDOS OU PERDAS - JANEIRO");
    Mercado(1, 1, "-1000");
    Mes(2);
    EXPECT_EQ(ficha->lGanhosPerdas->text().toStdString(), "GANHOS LÍQUIDOS OU PERDAS - FEVEREIRO");
    EXPECT_FALSE(ficha->meNegativoOpComuns->isEnabled()) << "typed in January only";
    Mercado(1, 1, "2500");
    Mercado(1, 4, "500");
    Mes(3);
    Mercado(2, 2, "500");
    Preencher(ficha->meIRFonteDayTradeMes, "120", ficha->MEImpostoPagoRendaVariavel);
    Preencher(ficha->MEImpostoPagoRendaVariavel, "7,5", ficha->meIRFonteDayTradeMes);
    SairDaFicha();

    struct Linha
    {
        int mes;
        double resultado, negativo, base, prejuizo, devidoComum, devidoDayTrade, anteriores, compensar,
            aPagar;
    };
    const Linha esperadas[] = {
        {1, -1000, 0, 0, 1000, 0, 0, 0, 0, 0},
        {2, 3000, 1000, 2000, 0, 300, 0, 0, 0, 300},
        {3, 0, 0, 0, 0, 0, 100, 0, 20, 0},
    };
    auto disco = OutroPrograma();
    CadastroRendaVariavel &gravada = disco->Cadastro<CadastroRendaVariavel>();
    constexpr auto Comuns = CadastroRendaVariavel::Mercado::Comuns;
    Voltar();
    for (const Linha &l : esperadas) {
        SCOPED_TRACE(l.mes);
        Mes(l.mes);
        EXPECT_EQ(gravada.CalcularResultadoMes(id, l.mes, Comuns), l.resultado);
        EXPECT_EQ(gravada.CalcularResultNegAteMesAnterior(id, l.mes, Comuns), l.negativo);
        EXPECT_EQ(gravada.CalcularBaseCalculoMes(id, l.mes, Comuns), l.base);
        EXPECT_EQ(gravada.CalcularPrejuizoCompensarMes(id, l.mes, Comuns), l.prejuizo);
        EXPECT_EQ(gravada.CalcularImpostoDevidoMes(id, l.mes, Comuns), l.devidoComum);
        EXPECT_EQ(gravada.CalcularImpostoDevidoMes(id, l.mes, CadastroRendaVariavel::Mercado::DayTrade),
                  l.devidoDayTrade);
        EXPECT_EQ(gravada.CalcularIRFonteMesesAnterioresDayTrade(id, l.mes), l.anteriores);
        EXPECT_EQ(gravada.CalcularIRFonteDayTradeACompensar(id, l.mes), l.compensar);
        EXPECT_EQ(gravada.CalcularImpostoAPagarMes(id, l.mes), l.aPagar);

        EXPECT_EQ(ficha->meResultadoComum->Texto().toStdString(), Texto(l.resultado));
        EXPECT_EQ(ficha->meNegativoOpComuns->Value(), l.negativo);
        EXPECT_EQ(ficha->meBaseCalculoComum->Texto().toStdString(), Texto(l.base));
        EXPECT_EQ(ficha->mePrejuizoComum->Texto().toStdString(), Texto(l.prejuizo));
        EXPECT_EQ(ficha->meImpostoDevidoComum->Texto().toStdString(), Texto(l.devidoComum));
        EXPECT_EQ(ficha->meImpostoDevidoDayTrade->Texto().toStdString(), Texto(l.devidoDayTrade));
        EXPECT_EQ(ficha->meRendaVarTotalDevido->Texto().toStdString(),
                  Texto(l.devidoComum + l.devidoDayTrade));
        EXPECT_EQ(ficha->meRendaVarFonteAnteriores->Texto().toStdString(), Texto(l.anteriores));
        EXPECT_EQ(ficha->meRendaVarFonteCompensar->Texto().toStdString(), Texto(l.compensar));
        EXPECT_EQ(ficha->MEImpostoPagarRendaVariavel->Texto().toStdString(), Texto(l.aPagar));
    }
    // April carries March's withholding; March's law withholding is locked at 0,00.
    EXPECT_EQ(gravada.CalcularIRFonteMesesAnterioresDayTrade(id, 4), 20);
    Mes(3);
    EXPECT_FALSE(ficha->meImpRendaFonteLei->isEnabled());
    EXPECT_EQ(ficha->meImpRendaFonteLei->text().toStdString(), "0,00");
    EXPECT_EQ(ficha->MEImpostoPagoRendaVariavel->Value(), 7.5);
    const auto meses = NoDisco("RendaVariaveis");
    ASSERT_EQ(meses.size(), 12u);
    EXPECT_EQ(meses[2].at("IRFonteDayTradeMes"), "120");
}

// The law withholding above the tax due less the day-trade withholding is told and stored as 0.
TEST_F(TFMRendaVariavelTeclado, ImpostoLeiAcimaDoDevidoViraZero)
{
    Abrir();
    Mercado(1, 1, "1000");
    ASSERT_TRUE(ficha->meImpRendaFonteLei->isEnabled());
    Preencher(ficha->meImpRendaFonteLei, "200", ficha->MEImpostoPagoRendaVariavel);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, std::string(TFMRendaVariavel::LeiMaiorQueDevido) + ".");
    Preencher(ficha->MEImpostoPagoRendaVariavel, "1", ficha->meIRFonteDayTradeMes);
    SairDaFicha();
    EXPECT_EQ(NoDisco("RendaVariaveis")[0].at("ImpostoRendaFonteLei"), "0");

    Voltar();
    Preencher(ficha->meImpRendaFonteLei, "150", ficha->MEImpostoPagoRendaVariavel);
    EXPECT_EQ(mensagens->pedidos.size(), 1u) << "150,00 is the whole tax due";
    SairDaFicha();
    EXPECT_EQ(NoDisco("RendaVariaveis")[0].at("ImpostoRendaFonteLei"), "150");
}

// A withholding under the law that the declaration already holds above its month's tax due (as an
// import, or an earlier version of the program, left it), in a month the person never shows: the save
// that turning the month makes holds it against its month's tax due all the same, tells it once and
// stores 0.
TEST_F(TFMRendaVariavelTest, ImpostoLeiGuardadoAcimaDoDevidoConferidoAoGravar)
{
    Abrir();
    fachada->Lista<CadastroRendaVariavel>(id).Recuperar()->BuscarPorMes(3)->SetImpostoRendaFonteLei(100);
    Mes(2);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, std::string(TFMRendaVariavel::LeiMaiorQueDevido) + ".");
    EXPECT_EQ(NoDisco("RendaVariaveis")[2].at("ImpostoRendaFonteLei"), "0");
}

// A month shown for a declaration before is never kept: the sheet loaded again for another
// declaration starts in January with that declaration's values, and what is typed there reaches its
// file only.
TEST_F(TFMRendaVariavelTeclado, MesDeOutraDeclaracaoNaoFica)
{
    Abrir();
    Mes(3);
    Mercado(1, 1, "321");
    const IdDeclaracao primeira = id;
    QWidget *area = ficha->parentWidget();
    janela->Navegacao().Arvore()->setFocus(); // the user leaves the grid for the tree
    QApplication::processEvents();
    ficha->Desativar();
    const IdDeclaracao outra = Guardar("52998224725", "BRUNO LIMA", true);
    ficha->Ativar(area, outra);
    EXPECT_EQ(ficha->Mes(), 1);
    EXPECT_EQ(ficha->tbRendimentoPfMes->currentIndex(), 0);
    EXPECT_EQ(ficha->lGanhosPerdas->text().toStdString(), "GANHOS LÍQUIDOS OU PERDAS - JANEIRO");
    EXPECT_EQ(ficha->sgMercados->Cells(1, 1).toStdString(), "0,00");
    Mes(3);
    EXPECT_EQ(ficha->sgMercados->Cells(1, 1).toStdString(), "0,00");
    Mercado(1, 2, "10");
    ficha->Desativar();

    auto disco = OutroPrograma();
    EXPECT_EQ(disco->Cadastro<CadastroRendaVariavel>().CalcularResultadoMes(
                  outra, 3, CadastroRendaVariavel::Mercado::Comuns),
              10);
    EXPECT_EQ(disco->Cadastro<CadastroRendaVariavel>().CalcularResultadoMes(
                  primeira, 3, CadastroRendaVariavel::Mercado::Comuns),
              321);
}

// A key that gives a third decimal is taken back with "Valor Inválido!"; the rest of the value is stored.
TEST_F(TFMRendaVariavelTeclado, MercadoInvalidoRecusado)
{
    Abrir();
    Mercado(2, 5, "-12,5");
    Mercado(2, 5, "1,234");
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, TCurrencyEdit::ValorInvalido);
    EXPECT_EQ(ficha->sgMercados->Cells(2, 5).toStdString(), "1,23");
    EXPECT_EQ(ficha->meResultadoDayTrade->Texto().toStdString(), "1,23");
}

// While the sheets' opening boxes are wanted, every load of the sheet first tells who must fill it;
// Enter on its button closes it. Without the preference nothing is shown.
TEST_F(TFMRendaVariavelTeclado, AvisoACadaCargaComAPreferencia)
{
    int vistos = 0;
    auto responder = [&](TfrAvisoRendaVariavel &aviso) {
        ++vistos;
        EXPECT_EQ(aviso.windowTitle().toStdString(), "ZIRK 2007");
        EXPECT_EQ(aviso.lTitulo()->text().toStdString(), "DEMONSTRATIVO DE RENDA VARIÁVEL");
        EXPECT_EQ(aviso.lTexto()->text().toStdString(),
                  "Este demonstrativo deve ser preenchido pelo contribuinte pessoa física,  residente ou "
                  "domiciliado no Brasil, que durante o ano-calendário de 2006 efetuou no Brasil:");
        const QStringList itens = aviso.lItens()->text().split("\n\n");
        ASSERT_EQ(itens.size(), 4);
        EXPECT_EQ(itens[0].toStdString(), "a) alienação de ações no mercado à vista em bolsa de valores;");
        EXPECT_EQ(itens[3].toStdString(),
                  "d) operações realizadas em mercados de liquidação futura, fora de "
                  "bolsa, inclusive com opções flexíveis.");
        EXPECT_FALSE(aviso.windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(aviso.bOK()->text().toStdString(), "&OK");
        EXPECT_EQ(QApplication::focusWidget(), aviso.bOK());
        EXPECT_TRUE(aviso.grab().toImage().save(
            QString::fromStdString(ArquivoDeSaida("aviso_renda_variavel.png").string())));
        // The notice's button has the keyboard.
        teclado::Pressionar(Qt::Key_Return);
    };
    configuracao.SetMostraTelasMensagens(true);
    respostas.Quando<TfrAvisoRendaVariavel>(responder);
    ASSERT_NE(Abrir(), nullptr);
    EXPECT_EQ(vistos, 1);
    SairDaFicha();
    respostas.Quando<TfrAvisoRendaVariavel>(responder);
    Voltar();
    EXPECT_EQ(vistos, 2) << "again at the next load";
    EXPECT_FALSE(QApplication::activeModalWidget());

    configuracao.SetMostraTelasMensagens(false);
    SairDaFicha();
    respostas.Quando<TfrAvisoRendaVariavel>(responder);
    Voltar();
    EXPECT_EQ(vistos, 2);
    respostas.Esquecer();
}

// The sheet as a user sees it, in February after a January loss, for the README.
TEST_F(TFMRendaVariavelTeclado, FichaDesenhada)
{
    Abrir();
    Mercado(1, 1, "-1.000");
    Mes(2);
    Mercado(1, 1, "2.500");
    Mercado(2, 4, "500");
    Mercado(1, 8, "500");
    QApplication::processEvents();
    // What the picture shows, worked by hand for February: common operations 2.500 + 500 = 3.000,
    // less January's loss of 1.000, a base of 2.000 taxed at 15%: 300; day trade 500 at 20%: 100;
    // nothing withheld, so 400 to pay.
    EXPECT_EQ(ficha->lGanhosPerdas->text().toStdString(), "GANHOS LÍQUIDOS OU PERDAS - FEVEREIRO");
    EXPECT_EQ(ficha->sgMercados->Cells(1, 1).toStdString(), "2.500,00");
    EXPECT_EQ(ficha->sgMercados->Cells(2, 4).toStdString(), "500,00");
    EXPECT_EQ(ficha->sgMercados->Cells(1, 8).toStdString(), "500,00");
    EXPECT_EQ(ficha->meResultadoComum->Texto().toStdString(), "3.000,00");
    EXPECT_EQ(ficha->meResultadoDayTrade->Texto().toStdString(), "500,00");
    EXPECT_EQ(ficha->meNegativoOpComuns->Value(), 1000);
    EXPECT_EQ(ficha->meBaseCalculoComum->Texto().toStdString(), "2.000,00");
    EXPECT_EQ(ficha->mePrejuizoComum->Texto().toStdString(), "0,00");
    EXPECT_EQ(ficha->meImpostoDevidoComum->Texto().toStdString(), "300,00");
    EXPECT_EQ(ficha->meImpostoDevidoDayTrade->Texto().toStdString(), "100,00");
    EXPECT_EQ(ficha->meRendaVarTotalDevido->Texto().toStdString(), "400,00");
    EXPECT_EQ(ficha->MEImpostoPagarRendaVariavel->Texto().toStdString(), "400,00");
    const QImage imagem = janela->grab().toImage();
    EXPECT_TRUE(imagem.save(
        QString::fromStdString((std::filesystem::current_path() / "renda_variavel.png").string())));
}

} // namespace
} // namespace zirk::teste
