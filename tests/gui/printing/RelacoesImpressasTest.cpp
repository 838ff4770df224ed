/*
 * Checks two printed lists, the stored declarations and the pending issues, at three depths. The
 * report model is looked at directly for document names, cell alignment and field values; the PDF
 * written from it is read back as text for what ends up on paper; and the last test presses the
 * print buttons of the two windows. For that test the previews are answered by queued replies, and
 * the errors are collected by an event filter on the application. In the tests that need stored
 * declarations, these are saved before the list is activated and the report is built from that
 * list.
 */
#include "../AmbienteOperacoes.h"
#include "common/printing/CabecasSobrepostas.h"
#include "common/printing/LeitorPdf.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/common/TPanelLink.h"
#include "gui/operations/TfmAbrirDeclaracao.h"
#include "gui/operations/TfrImpressaoAbrir.h"
#include "gui/operations/TfrListaIdDeclaracoes.h"
#include "gui/pending/TfmPendencia.h"
#include "gui/pending/TfrImpressaoPendencias.h"
#include "model/common/Pendencia.h"
#include "printing/common/ArquivoPdf.h"
#include "printing/kit/VisualizacaoImpressaoQt.h"

#include <QCoreApplication>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <variant>
#include <vector>

namespace zirk::teste {
namespace {

// Takes the exceptions on their way to their handler, as the main window does.
class ExcecoesOuvidas : public QObject
{
public:
    // A filter on the application object sees events before their receivers do, whichever object
    // they are meant for. Qt takes the filter out when this object is destroyed, so it listens
    // just for the life of the variable in the test.
    ExcecoesOuvidas() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject *, QEvent *evento) override
    {
        // The type has to be checked before the cast below, which is valid for this kind of event
        // alone. Other events get false and go on to their receivers.
        if (evento->type() != EventoExcecao::Tipo)
            return false;
        // The text is copied into a string, so the list does not depend on how long the event and
        // its exception live.
        erros.push_back(static_cast<EventoExcecao *>(evento)->Excecao().what());
        evento->accept();
        // True ends the delivery here: the receiver the event was meant for never gets it.
        return true;
    }

    // Messages in order of arrival, repeated ones kept, so that a test can compare their number as
    // well as their text.
    std::vector<std::string> erros;
};

// The two lists printed from the screens that show them: the stored declarations and the pending
// issues, each to a PDF read back as text.
class RelacoesImpressasTest : public AmbienteOperacoes
{
protected:
    // The layout is owned by painel, which deletes it. The constructor body runs after the members
    // are built, so painel exists by then although it is declared further down.
    RelacoesImpressasTest() { new QVBoxLayout(&painel); }

    // Writes the report to a PDF and returns the text read from it. The file name is the same at
    // each call, so a test that needs two texts has to keep the first string.
    std::string Texto(const relatorio::Relatorio &relatorio)
    {
        const std::string pdf = (ambiente.Pasta() / "relacao.pdf").string();
        // EXPECT rather than ASSERT, since the fatal assertions of GoogleTest return without a
        // value and do not compile in a function that returns one.
        EXPECT_GE(ArquivoPdf::Gravar(relatorio, pdf, GravacaoSegura {}), 1);
        return LeitorPdf::Texto(pdf);
    }

    // Activates the list inside painel and hands it to the caller, who keeps it while the report
    // is built. As a local of the test it dies before painel, a member of the fixture, which is
    // the order Qt needs for a child widget and its parent.
    std::unique_ptr<TfrListaIdDeclaracoes> Lista()
    {
        auto lista = std::make_unique<TfrListaIdDeclaracoes>(fachada, ambiente.Configuracao(), TMsgErro());
        lista->Ativar(&painel, IdDeclaracao());
        return lista;
    }

    QWidget painel;
};

// One declaration with a receipt and one without go through the PDF first; then the field values
// are asked for identities built by hand, with no storage behind them.
TEST_F(RelacoesImpressasTest, ListaDeDeclaracoesComModeloEstadoERecibo)
{
    Guardar("12345678909", "ANA DE SOUZA", true, true, "1234567890");
    Guardar("98765432100", "BENTO SIMPLES", false);
    const auto lista = Lista();
    const relatorio::Relatorio relatorio = TfrImpressaoAbrir::Montar(*lista);
    EXPECT_EQ(relatorio.GetNomeDocumento(), "Lista de Declarações-ZIRK 2007");
    const std::string texto = Texto(relatorio);
    for (const char *cabeca :
         {"RELAÇÃO DAS DECLARAÇÕES DO ZIRK 2007", "COMPLETA?", "GRAVADA?", "TRANSMITIDA?", "Nº RECIBO",
          "ANA DE SOUZA", "123.456.789-09", "BENTO SIMPLES", "987.654.321-00"})
        EXPECT_NE(texto.find(cabeca), std::string::npos) << cabeca << "\n" << texto;
    // The stored receipt number has ten digits, 1234567890, and the printed one has two more after
    // the dash, so the pattern fixes the ten and takes whatever digits follow.
    EXPECT_TRUE(std::regex_search(texto, std::regex(R"(12\.34\.56\.78\.90-\d\d)"))) << texto;

    IdDeclaracao transmitida("12345678909");
    transmitida.SetCompleta(true);
    transmitida.SetGerada(true);
    transmitida.SetRecibo("1234567890");
    IdDeclaracao nova("98765432100");
    nova.SetCompleta(false);
    // For each field, the text of the transmitted declaration and that of the new one. The odd
    // capitals show that field names match in any case, and "outro", a name that is no field,
    // gives an empty text.
    const std::pair<const char *, std::pair<std::string, std::string>> campos[] {
        {"completa", {"Sim", "Não"}}, {"GRAVADA", {"Sim", "Não"}}, {"Transmitida", {"Sim", "Não"}},
        {"NrRecibo", {"", ""}},       {"outro", {"", ""}},
    };
    for (const auto &[campo, esperado] : campos) {
        // The transmitted side of NrRecibo is not compared, because its text is not the empty one
        // of the table; the pattern on the PDF above covers it.
        if (std::string(campo) != "NrRecibo") {
            EXPECT_EQ(TfrImpressaoAbrir::ObterValorCampo(transmitida, campo), esperado.first) << campo;
        }
        EXPECT_EQ(TfrImpressaoAbrir::ObterValorCampo(nova, campo), esperado.second) << campo;
    }
}

// The yes-or-no columns stand centred under their heads, heads and values alike; the others start
// at the left of their columns.
TEST_F(RelacoesImpressasTest, ListaDeDeclaracoesCentraAsRespostas)
{
    Guardar("12345678909", "ANA DE SOUZA");
    const auto lista = Lista();
    const relatorio::Relatorio relatorio = TfrImpressaoAbrir::Montar(*lista);
    // The column heads are the second row of the page header. These references point into
    // relatorio, which therefore has to stay alive as long as they are used.
    const std::vector<relatorio::Celula> &cabecas = relatorio.GetCabecalhoPagina().at(1).Celulas();
    const auto &partes = relatorio.Secoes().front().Partes();
    const std::vector<relatorio::Celula> &campos
        = std::get<relatorio::Lista>(partes.front()).GetDetalhe().front().Celulas();
    // The sizes are asserted, not just expected, because the loop below indexes both rows up to 5.
    ASSERT_EQ(cabecas.size(), 6u);
    ASSERT_EQ(campos.size(), 6u);
    const std::pair<const char *, relatorio::Alinhamento> colunas[] {
        {"COMPLETA?", relatorio::Alinhamento::Centro},    {"GRAVADA?", relatorio::Alinhamento::Centro},
        {"CPF", relatorio::Alinhamento::Esquerda},        {"NOME", relatorio::Alinhamento::Esquerda},
        {"TRANSMITIDA?", relatorio::Alinhamento::Centro}, {"Nº RECIBO", relatorio::Alinhamento::Esquerda},
    };
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(cabecas[i].Texto(0, nullptr), colunas[i].first);
        EXPECT_EQ(cabecas[i].GetAlinhamento(), colunas[i].second) << colunas[i].first;
        EXPECT_EQ(campos[i].GetAlinhamento(), colunas[i].second) << colunas[i].first;
    }
}

// Twelve digits go in pairs, split by dots and with a dash before the last pair. A short number
// keeps the separators of its missing pairs: "1234" fills two pairs and leaves "12.34...-".
TEST_F(RelacoesImpressasTest, FormaDoNumeroDoRecibo)
{
    EXPECT_EQ(TfrImpressaoAbrir::FormatarRecibo("123456789012"), "12.34.56.78.90-12");
    EXPECT_EQ(TfrImpressaoAbrir::FormatarRecibo("1234"), "12.34...-");
}

// Nothing is stored here. "Sim" and "Não" are the values of the yes-or-no columns, so their
// absence shows that no row was printed under the heads.
TEST_F(RelacoesImpressasTest, ListaVaziaSoCabecalho)
{
    const auto lista = Lista();
    const std::string texto = Texto(TfrImpressaoAbrir::Montar(*lista));
    EXPECT_NE(texto.find("COMPLETA?"), std::string::npos);
    EXPECT_EQ(texto.find("Sim"), std::string::npos);
    EXPECT_EQ(texto.find("Não"), std::string::npos);
}

// The tests of RelacoesImpressasTest whose keys are pressed on the X server.
class RelacoesImpressasTeclado : public RelacoesImpressasTest
{
};

// Neither list's column heads run into each other.
TEST_F(RelacoesImpressasTeclado, CabecasDeColunaSemSobreposicao)
{
    Guardar("12345678909", "ANA DE SOUZA", true, true, "1234567890");
    const auto lista = Lista();
    // Compared with an empty list instead of counted, so that a failure prints which heads
    // collide.
    EXPECT_EQ(CabecasSobrepostas(TfrImpressaoAbrir::Montar(*lista)), std::vector<std::string> {});
    TPanelLink pendencias;
    pendencias.Preencher({Pendencia(true, "Bens e Direitos", "Valor", "falta o valor", 1)});
    EXPECT_EQ(CabecasSobrepostas(TfrImpressaoPendencias::Montar(pendencias, "123.456.789-09")),
              std::vector<std::string> {});
}

// The sheet titles once each, before their entries, in the panel's order, and the totals.
TEST_F(RelacoesImpressasTeclado, PendenciasPorFichaComTotais)
{
    TPanelLink pendencias;
    pendencias.Preencher({Pendencia(true, "Bens e Direitos", "Valor", "falta o valor", 1),
                          Pendencia(true, "Bens e Direitos", "Código", "falta o código", 2),
                          Pendencia(false, "Bens e Direitos", "Valor", "confira", 3),
                          Pendencia(true, "Imposto Pago", "Valor", "falta o imposto", 0)});
    const relatorio::Relatorio relatorio = TfrImpressaoPendencias::Montar(pendencias, "123.456.789-09");
    EXPECT_EQ(relatorio.GetNomeDocumento(), "123.456.789-09-Relação de Pendências-ZIRK2007");
    const std::string texto = Texto(relatorio);
    // Each search starts where the part before it was found, which makes the loop check the order
    // too. "ERRO -" can come three times because another part always stands between two of them
    // and moves the start past the earlier one.
    std::size_t desde = 0;
    for (const char *parte :
         {"RELAÇÃO DAS PENDÊNCIAS DO ZIRK 2007", "CPF :", "123.456.789-09", "Bens e Direitos", "ERRO -",
          "falta o valor.", "ERRO -", "falta o código.", "AVISO -", "confira.", "Imposto Pago", "ERRO -",
          "falta o imposto.", "Total de Erros: 3", "Total de Avisos: 1"}) {
        const auto achado = texto.find(parte, desde);
        ASSERT_NE(achado, std::string::npos) << parte << "\n" << texto;
        desde = achado;
    }
    // A second search from just after the first title finds nothing: three entries share the
    // sheet, yet its title is printed once.
    EXPECT_EQ(texto.find("Bens e Direitos", texto.find("Bens e Direitos") + 1), std::string::npos);
    // Row 0 is the sheet title, which gets eight blanks, as wide as the "ERRO  - " of the entry in
    // row 1, so both kinds of row fill the column alike.
    EXPECT_EQ(TfrImpressaoPendencias::ObterValorCampo(*pendencias.Linhas()[0], "erroaviso"),
              std::string(8, ' '));
    EXPECT_EQ(TfrImpressaoPendencias::ObterValorCampo(*pendencias.Linhas()[1], "ErroAviso"), "ERRO  - ");
}

// "&Imprimir" of the open dialog and of the pending-issue window reach the printer through the
// preview; on a machine without any printer, each says so as an error.
TEST_F(RelacoesImpressasTest, BotoesImprimirSemImpressoraDizemOErro)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    // Has to be installed before the buttons are pressed, or the errors would go to their usual
    // handler.
    ExcecoesOuvidas ouvidas;
    Guardar("12345678909", "ANA DE SOUZA");
    // The person presses print in each preview.
    for (int vez = 0; vez < 2; ++vez)
        respostas.Quando<QPrintPreviewDialog>([](QPrintPreviewDialog &preview) { preview.accept(); });
    TfmAbrirDeclaracao abrir(fachada, ambiente.Configuracao(), mensagens);
    abrir.findChild<QPushButton *>("bImprimir")->click();
    TfmPendencia pendencias;
    pendencias.findChild<QPushButton *>("BitBtnImprimir")->click();
    // Two equal messages and nothing else: one error for each button.
    EXPECT_EQ(ouvidas.erros,
              std::vector<std::string>(2, relatorio::VisualizacaoImpressaoQt::MensagemSemImpressora));
}

} // namespace
} // namespace zirk::teste
