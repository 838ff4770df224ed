/*
 * Drives the rural result sheet through the main window for its two sets, Brasil and Exterior, and
 * compares what it shows with the model and with figures worked by hand. A test saves a
 * declaration and opens the window on it, may put receipts and expenses into the model, then
 * navigates to a title, types, and reads the controls or the stored record. One sheet object
 * serves both sets, so values must be stored and reloaded whenever the node changes. Answers to
 * the conversion dialog are queued before the navigation that raises it.
 */
#include "gui/sheets/rural/TfmResultadoAR.h"
#include "AmbienteFicha.h"
#include "Teclado.h"
#include "gui/sheets/rural/TfrConversaoAR.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/rural/CadastroReceitasDespesasAR.h"
#include "model/rural/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/CadastroResultadoAR.h"
#include "model/rural/IIteratorReceitasDespesasAR.h"
#include "model/rural/IIteratorReceitasDespesasExteriorAR.h"
#include "model/rural/ReceitaDespesaAR.h"
#include "model/rural/ReceitaDespesaExteriorAR.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace zirk::teste {
namespace {

// These titles are the navigation key, the sheet name expected from GetNomeFicha and the sheet
// named in a Pendencia, so the three uses must agree to the letter.
constexpr const char *ResultadoBrasil = "Apuração do Resultado - Brasil";
constexpr const char *ResultadoExterior = "Apuração do Resultado - Exterior";

// Shared steps of the tests. AbrirDeclaracao comes first in each of them, because Ir and Receitas
// work on the window and the id it sets.
class TfmResultadoARTest : public AmbienteFicha
{
protected:
    // Completa chooses between the complete and the simplified model, which decides whether a
    // rural loss brings the conversion offer and whether the loss of earlier years can be typed.
    void AbrirDeclaracao(bool completa)
    {
        id = Guardar("11144477735", "ANA DE SOUZA", completa);
        janela = std::make_unique<TFMPrincipal>(Servicos());
        janela->AtivarDeclaracao(id);
        janela->resize(1000, 760);
        MostrarAtiva(*janela);
    }

    // Gives null when the current sheet is of another type. A non-null result does not prove that
    // the set changed, as both titles lead to the same object; tests that depend on the set check
    // Exterior() too.
    TfmResultadoAR *Ir(const char *titulo)
    {
        janela->Navegacao().IrParaFicha(titulo);
        QApplication::processEvents();
        return dynamic_cast<TfmResultadoAR *>(janela->Navegacao().FichaAtual());
    }

    // The revenue and expenses of Brasil in January, and one country abroad with its dollar result.
    void Receitas(double receita, double despesa, double dolar)
    {
        // The month is changed in place through the list's own item, then saved through a second
        // call for the same id, so this relies on both calls reaching the same list.
        auto meses = fachada->Lista<CadastroReceitasDespesasAR>(id).Recuperar();
        ReceitaDespesaAR *janeiro = meses->GetItem(0);
        janeiro->SetReceitaBrutaMensal(receita);
        janeiro->SetDespesaCusteioInvestimento(despesa);
        fachada->Lista<CadastroReceitasDespesasAR>(id).Salvar();
        auto paises = fachada->Lista<CadastroReceitasDespesasExteriorAR>(id).Recuperar();
        // Runs once per declaration: a test that calls Receitas for several cases keeps one
        // country and only changes its result, where a new country each time would make the list
        // grow.
        if (paises->Quantidade() == 0) {
            auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
            pais->SetCodigoPais(249);
            fachada->Lista<CadastroReceitasDespesasExteriorAR>(id).Incluir(std::move(pais));
        }
        // Fetched again so that item 0 is looked up after the possible Incluir above.
        fachada->Lista<CadastroReceitasDespesasExteriorAR>(id).Recuperar()->GetItem(0)->SetResultadoDolar(
            dolar);
        fachada->Lista<CadastroReceitasDespesasExteriorAR>(id).Salvar();
    }

    // Every line the sheet shows is the model's line of the set.
    void ConferirLinhas(TfmResultadoAR &ficha, bool exterior)
    {
        auto &f = *fachada;
        // These five lines exist in both sets and differ only by the flag passed to the model. The
        // first lines of the sheet change meaning with the set and are added below.
        std::vector<std::pair<TCurrencyEdit *, double>> linhas
            = {{ficha.ceResultadoAposCompensacaoPrejuizo,
                f.Cadastro<CadastroResultadoAR>().CalcularResultadoAposCompensacao(id, exterior)},
               {ficha.ceOpcaoPeloArbitramentoReceitaBruta,
                f.Cadastro<CadastroResultadoAR>().CalcularOpcaoArbitramento(id, exterior)},
               {ficha.ceResultadoTributavel,
                f.Cadastro<CadastroResultadoAR>().CalcularResultadoTributavel(id, exterior)},
               {ficha.cePrejuizoCompensar,
                f.Cadastro<CadastroResultadoAR>().CalcularPrejuizoACompensar(id, exterior)},
               {ficha.ceResultadoNaoTributavel,
                f.Cadastro<CadastroResultadoAR>().CalcularResultadoNaoTributavel(id, exterior)}};
        if (exterior) {
            linhas.push_back(
                {ficha.ceReceitaBrutaTotal,
                 f.Cadastro<CadastroReceitasDespesasExteriorAR>().CalcularTotalResultadoDolar(id)});
            linhas.push_back({ficha.ceDespesasCusteioInvestimento,
                              f.Cadastro<CadastroResultadoAR>().CalcularResultadoI(id, true)});
        } else {
            linhas.push_back({ficha.ceReceitaBrutaTotal,
                              f.Cadastro<CadastroResultadoAR>().CalcularReceitaTotal(id, false)});
            linhas.push_back({ficha.ceDespesasCusteioInvestimento,
                              f.Cadastro<CadastroResultadoAR>().CalcularDespesaTotal(id, false)});
            linhas.push_back(
                {ficha.ceResultadoI, f.Cadastro<CadastroResultadoAR>().CalcularResultadoI(id, false)});
        }
        // Compares the numeric values, with only the few units of rounding that EXPECT_DOUBLE_EQ
        // allows; the formatted text is left to the calling test.
        for (const auto &[edit, valor] : linhas)
            EXPECT_DOUBLE_EQ(edit->Value(), valor) << edit->objectName().toStdString();
    }
};

// The tests of TfmResultadoARTest whose keys are pressed on the X server.
class TfmResultadoARTeclado : public TfmResultadoARTest
{
};

// Typed values in, the model's lines out, for both sets; each set's typed values go to its own
// element of the file.
TEST_F(TfmResultadoARTeclado, LinhasSaoAsDoModelo)
{
    AbrirDeclaracao(true);
    struct Caso
    {
        // The figures in double go into the model, the next four texts are typed, and the last
        // three are the texts expected. An empty loss or arbitration means the field is not
        // touched.
        bool exterior;
        double receita, despesa, dolar;
        const char *prejuizo, *vendaFutura, *adiantamento, *arbitramento;
        const char *linha02, *tributavel, *naoTributavel;
    };
    // Second row: 50.000 is above the arbitration of 20.000, so 20.000 is taxable and 50.000 +
    // 1.000 - 300 - 20.000 = 30.700 is not. Third: 10.000 - 15.000 = -5.000, and a negative
    // taxable result takes nothing from the 10.000. Fourth: an arbitration of zero sets no limit.
    // Fifth: 2.137,20 - 137,20 = 2.000, above the 1.500 typed, so 1.500 is taxable and 2.137,20 +
    // 500 - 100 - 1.500 = 1.037,20 is not.
    const Caso casos[] = {
        // The result after the loss is below the arbitration, so it is the taxable result.
        {false, 100000, 90000, 0, "0", "0", "0", "", "90.000,00", "10.000,00", "0,00"},
        {false, 100000, 50000, 0, "", "1000", "300", "", "50.000,00", "20.000,00", "30.700,00"},
        {false, 100000, 90000, 0, "15000", "0", "0", "", "90.000,00", "-5.000,00", "10.000,00"},
        {true, 0, 0, 1000, "0", "0", "0", "0", "2.137,20", "2.137,20", "0,00"},
        {true, 0, 0, 1000, "137,2", "500", "100", "1500", "2.137,20", "1.500,00", "1.037,20"},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(std::string(caso.exterior ? "Exterior " : "Brasil ") + caso.tributavel);
        // The model is filled before the sheet is opened, and the sheet is left at the end of each
        // turn, so every case loads its own figures. Typed values do carry over within a set.
        Receitas(caso.receita, caso.despesa, caso.dolar);
        TfmResultadoAR *ficha = Ir(caso.exterior ? ResultadoExterior : ResultadoBrasil);
        ASSERT_NE(ficha, nullptr);
        EXPECT_EQ(ficha->Exterior(), caso.exterior);
        // Skipped in the second case, which therefore works with the zero loss stored by the
        // first.
        if (*caso.prejuizo)
            Preencher(ficha->cePrejuizoExercicioAnterior, caso.prejuizo, ficha->ceAdiantamentoAnoBase);
        Preencher(ficha->ceReceitaRecebidaAnoExercicioVenda, caso.vendaFutura, ficha->ceAdiantamentoAnoBase);
        Preencher(ficha->ceAdiantamentoAnoBase, caso.adiantamento, ficha->ceReceitaRecebidaAnoExercicioVenda);
        // Typed only for Exterior; in Brasil this line is calculated and read-only.
        if (*caso.arbitramento)
            Preencher(ficha->ceOpcaoPeloArbitramentoReceitaBruta, caso.arbitramento,
                      ficha->ceReceitaRecebidaAnoExercicioVenda);
        ConferirLinhas(*ficha, caso.exterior);
        EXPECT_EQ(ficha->ceDespesasCusteioInvestimento->text().toStdString(), caso.linha02);
        EXPECT_EQ(ficha->ceResultadoTributavel->text().toStdString(), caso.tributavel);
        EXPECT_EQ(ficha->ceResultadoNaoTributavel->text().toStdString(), caso.naoTributavel);
        SairDaFicha();
    }
    // The file keeps the last value typed in each set: 15000 from the third case, and 137,2 with
    // 1500 from the fifth.
    EXPECT_EQ(RegistroNoDisco("ATIVIDADERURAL_BRASIL", "ResultadoAR").at("PrejuizoExercicioAnterior"),
              "15000");
    const auto exterior = RegistroNoDisco("ATIVIDADERURAL_EXTERIOR", "ResultadoAR");
    EXPECT_EQ(exterior.at("PrejuizoExercicioAnterior"), "137,2");
    EXPECT_EQ(exterior.at("OpcaoArbitramento"), "1500");
    EXPECT_TRUE(mensagens->pedidos.empty());
}

// Brasil has line "Resultado I" and eleven lines; abroad it is gone, the numbering runs to 10, the
// arbitration is typed, and each set's values stay its own when the node changes.
TEST_F(TfmResultadoARTeclado, CadaConjuntoComSuasLinhasESeusValores)
{
    AbrirDeclaracao(true);
    TfmResultadoAR *ficha = Ir(ResultadoBrasil);
    EXPECT_TRUE(ficha->ceResultadoI->isVisible());
    EXPECT_TRUE(ficha->ceOpcaoPeloArbitramentoReceitaBruta->isReadOnly());
    EXPECT_EQ(ficha->Linhas()[10].numero->text().toStdString(), "11");
    EXPECT_EQ(ficha->Linhas()[0].numero->text().toStdString(), "01.");
    // The value is left in the field with no key to end it, so the change of node itself has to
    // store it.
    ficha->ceAdiantamentoAnoBase->setFocus();
    teclado::Digitar("700");

    ASSERT_EQ(Ir(ResultadoExterior), ficha);
    EXPECT_EQ(ficha->GetNomeFicha(), ResultadoExterior);
    EXPECT_FALSE(ficha->ceResultadoI->isVisible());
    EXPECT_FALSE(ficha->ceOpcaoPeloArbitramentoReceitaBruta->isReadOnly());
    EXPECT_EQ(ficha->Linhas()[10].numero->text().toStdString(), "10");
    EXPECT_EQ(ficha->Linhas()[0].rotulo->text().toStdString(), "Resultado I - US$");
    EXPECT_EQ(ficha->Linhas()[3].rotulo->text().toStdString(), "Prejuízo de exercício anterior - R$");
    EXPECT_EQ(ficha->ceAdiantamentoAnoBase->Value(), 0) << "the value of Brasil is not shown abroad";
    // Read before the sheet is left, which shows that changing the node already wrote the Brasil
    // value to disk.
    EXPECT_EQ(RegistroNoDisco("ATIVIDADERURAL_BRASIL", "ResultadoAR").at("ValorAdiantamentoAteAnoAnterior"),
              "700");
    Preencher(ficha->ceAdiantamentoAnoBase, "40", ficha->cePrejuizoExercicioAnterior);

    Ir(ResultadoBrasil);
    EXPECT_EQ(ficha->ceAdiantamentoAnoBase->Value(), 700);
    SairDaFicha();
    EXPECT_EQ(RegistroNoDisco("ATIVIDADERURAL_EXTERIOR", "ResultadoAR").at("ValorAdiantamentoAteAnoAnterior"),
              "40");
}

// A simplified declaration with a rural loss is offered the complete model: refused, the loss line
// shows zero and the message names the line of the set; only a complete declaration types the loss
// of earlier years.
TEST_F(TfmResultadoARTest, SimplificadaComPrejuizoRecusaACompleta)
{
    AbrirDeclaracao(false);
    // A loss of 4.000 in Brasil and nothing abroad. The offer is still expected at both nodes.
    Receitas(1000, 5000, 0);
    for (const char *titulo : {ResultadoBrasil, ResultadoExterior}) {
        SCOPED_TRACE(titulo);
        mensagens->pedidos.clear();
        // Registered before Ir because the dialog opens during the navigation. The handler must
        // reach the click that closes it, so a failed check inside does not return early, and the
        // label is tested for null before use.
        respostas.Quando<TfrConversaoAR>([](TfrConversaoAR &oferta) {
            // The heading stands centred over the paragraphs.
            const auto *cabeca = oferta.findChild<QLabel *>("lTitulo");
            EXPECT_TRUE(cabeca && cabeca->text() == QString::fromUtf8("OPÇÃO DE DECLARAÇÃO"));
            if (cabeca) {
                EXPECT_TRUE(cabeca->alignment() & Qt::AlignHCenter);
                // Both centres are taken in the dialog's coordinates, with two pixels allowed for
                // rounding in the layout.
                EXPECT_NEAR(cabeca->mapTo(&oferta, cabeca->rect().center()).x(), oferta.rect().center().x(),
                            2);
            }
            // This button refuses the complete model and keeps the declaration simplified.
            oferta.BtCorrige->click();
        });
        TfmResultadoAR *ficha = Ir(titulo);
        ASSERT_NE(ficha, nullptr);
        // Zero left means the offer really appeared and used the answer; without this check a
        // sheet that never asked could go unnoticed.
        EXPECT_EQ(respostas.Restantes(), 0u);
        ASSERT_EQ(mensagens->pedidos.size(), 1u);
        const bool exterior = ficha->Exterior();
        EXPECT_NE(mensagens->pedidos[0].texto.find(exterior ? "linha 7" : "linha 8"), std::string::npos);
        EXPECT_EQ(ficha->cePrejuizoCompensar->text().toStdString(), "0,00");
        EXPECT_FALSE(ficha->cePrejuizoExercicioAnterior->isEnabled());
        SairDaFicha();
    }
    EXPECT_FALSE(janela->DeclaracaoAtual()->GetCompleta());
}

// Taking the complete model converts the declaration through the model conversion, closed and
// opened again in the main window; Esc counts as taking it.
TEST_F(TfmResultadoARTest, SimplificadaComPrejuizoViraCompleta)
{
    AbrirDeclaracao(false);
    Receitas(1000, 5000, 0);
    // reject() is what Esc calls on a dialog.
    respostas.Quando<TfrConversaoAR>([](TfrConversaoAR &oferta) { oferta.reject(); });
    Ir(ResultadoBrasil);
    // Several passes, so that work queued by one can run in the next before the declaration is
    // read.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(respostas.Restantes(), 0u);
    ASSERT_TRUE(janela->DeclaracaoAtual().has_value());
    EXPECT_TRUE(janela->DeclaracaoAtual()->GetCompleta());
    // The stored declaration is checked as well as the one held by the window, since the
    // conversion must reach both.
    EXPECT_TRUE(
        fachada->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(id.GetIDDeclaracao())->GetCompleta());
    // The sheet is asked for again because the declaration was closed and reopened. The loss
    // refused in the simplified model now shows: 1.000 - 5.000 gives 4.000 to carry forward.
    TfmResultadoAR *ficha = Ir(ResultadoBrasil);
    EXPECT_TRUE(ficha->cePrejuizoExercicioAnterior->isEnabled());
    EXPECT_EQ(ficha->cePrejuizoCompensar->text().toStdString(), "4.000,00");
}

// A pending issue of the result lands on its field, in the set of its title.
TEST_F(TfmResultadoARTest, PendenciaFocaOCampo)
{
    AbrirDeclaracao(true);
    const std::pair<const char *, const char *> casos[]
        = {{TfmResultadoAR::CampoAdiantamento, "ceAdiantamentoAnoBase"},
           {TfmResultadoAR::CampoVendaFutura, "ceReceitaRecebidaAnoExercicioVenda"},
           {TfmResultadoAR::CampoPrejuizo, "cePrejuizoExercicioAnterior"},
           {TfmResultadoAR::CampoResultadoIReais, "ceDespesasCusteioInvestimento"}};
    for (const auto &[campo, controle] : casos) {
        SCOPED_TRACE(campo);
        // No sheet is opened beforehand: the first turn has to navigate by itself, and the later
        // ones move the focus within the sheet already shown.
        janela->MostrarCampo(id, Pendencia(true, ResultadoExterior, campo, "falta", 0));
        QApplication::processEvents();
        auto *ficha = dynamic_cast<TfmResultadoAR *>(janela->Navegacao().FichaAtual());
        ASSERT_NE(ficha, nullptr);
        EXPECT_TRUE(ficha->Exterior());
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), controle);
    }
}

// The result sheet of Brasil drawn with values, kept as a PNG beside the tests.
TEST_F(TfmResultadoARTeclado, Desenhada)
{
    AbrirDeclaracao(true);
    Receitas(180000, 95000, 0);
    TfmResultadoAR *ficha = Ir(ResultadoBrasil);
    Preencher(ficha->cePrejuizoExercicioAnterior, "12000", ficha->ceReceitaRecebidaAnoExercicioVenda);
    Preencher(ficha->ceReceitaRecebidaAnoExercicioVenda, "8000", ficha->ceAdiantamentoAnoBase);
    Preencher(ficha->ceAdiantamentoAnoBase, "2500", ficha->cePrejuizoExercicioAnterior);
    // Takes the keyboard off the last field typed before the values are read and the picture is
    // drawn.
    ficha->setFocus();
    QApplication::processEvents();
    // What the picture shows, worked by hand: 180.000 - 95.000 = 85.000; less the loss of 12.000,
    // 73.000; the arbitration is 20% of the receipts, 36.000, below it, so it is the taxable result;
    // the non-taxable result is Resultado I with the sale for future delivery less the advance, less
    // the taxable result: 85.000 + 8.000 - 2.500 - 36.000 = 54.500.
    QStringList rotulos;
    // Hidden labels are passed over, so a text found below is one the user can see.
    for (const QLabel *rotulo : ficha->findChildren<QLabel *>())
        if (rotulo->isVisible())
            rotulos << rotulo->text();
    const std::pair<const char *, std::pair<TCurrencyEdit *, const char *>> linhas[] {
        {"Receita bruta total", {ficha->ceReceitaBrutaTotal, "180.000,00"}},
        {"Despesas de custeio e investimento", {ficha->ceDespesasCusteioInvestimento, "95.000,00"}},
        {"Resultado I", {ficha->ceResultadoI, "85.000,00"}},
        {TfmResultadoAR::CampoPrejuizo, {ficha->cePrejuizoExercicioAnterior, "12.000,00"}},
        {"Resultado após compensação do prejuízo", {ficha->ceResultadoAposCompensacaoPrejuizo, "73.000,00"}},
        {TfmResultadoAR::CampoArbitramento, {ficha->ceOpcaoPeloArbitramentoReceitaBruta, "36.000,00"}},
        {"Resultado tributável", {ficha->ceResultadoTributavel, "36.000,00"}},
        {TfmResultadoAR::CampoVendaFutura, {ficha->ceReceitaRecebidaAnoExercicioVenda, "8.000,00"}},
        {TfmResultadoAR::CampoAdiantamento, {ficha->ceAdiantamentoAnoBase, "2.500,00"}},
        {"Resultado não-tributável", {ficha->ceResultadoNaoTributavel, "54.500,00"}},
    };
    for (const auto &[rotulo, valor] : linhas) {
        // Line labels must match a label's whole text, while the two headings further down may be
        // part of a longer one.
        EXPECT_TRUE(rotulos.contains(QString::fromUtf8(rotulo))) << rotulo;
        EXPECT_EQ(valor.first->text().toStdString(), valor.second) << rotulo;
    }
    for (const char *titulo : {"APURAÇÃO DO RESULTADO TRIBUTÁVEL", "APURAÇÃO DO RESULTADO NÃO-TRIBUTÁVEL"})
        EXPECT_TRUE(std::any_of(rotulos.begin(), rotulos.end(), [titulo](const QString &texto) {
            return texto.contains(QString::fromUtf8(titulo));
        })) << titulo;
    // Cuts the picture 12 pixels below the last line, leaving out the empty rest of the sheet.
    const QImage imagem
        = ficha->grab(QRect(0, 0, ficha->width(), ficha->ceResultadoNaoTributavel->geometry().bottom() + 12))
              .toImage();
    // Written to the directory the tests run in; save() returns false when the file cannot be
    // written, which fails the test.
    EXPECT_TRUE(
        imagem.save(QString::fromStdString((std::filesystem::current_path() / "resultado_ar.png").string())));
}

} // namespace
} // namespace zirk::teste
