/*
 * Runs the print dialog as a person would and checks what was sent to print and what was said. A
 * typical test stores a declaration, queues a reply that will work on the dialog once it is open,
 * and calls one of the Imprimir methods, which runs the dialog modally; the results are read after
 * it returns. The reply must be queued before that call and must leave the dialog closed. Printing
 * goes to functions held by the fixture, which note their arguments, and to a preview that writes
 * a PDF. DARF tests set the balance through the tax withheld.
 */
#include "gui/printing/TfrImpressao.h"

#include "../../printing/text/SistemaImpressaoDeTeste.h"
#include "../AmbienteOperacoes.h"
#include "common/printing/LeitorPdf.h"
#include "common/printing/VisualizacaoParaPdf.h"
#include "gui/operations/TfrListaIdDeclaracoes.h"
#include "model/declaration/CadastroDeclaracoes.h"
#include "model/declaration/CadastroRendPJ.h"
#include "model/declaration/Declaracao.h"
#include "model/declaration/RendPJ.h"
#include "printing/kit/VisualizacaoImpressaoQt.h"
#include "printing/text/ImpTexto.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace zirk::teste {
namespace {

// The message that closes a successful run. Several tests look for its absence, as it must not
// appear when nothing was printed.
constexpr const char *Fim = "Fim da impressão.";

// A preview over a machine without any printer.
class SemImpressora : public relatorio::IVisualizacaoImpressao
{
public:
    // Throws before the painting function is called, with the same text as the Qt preview, so that
    // the message shown by the dialog can be compared with that constant.
    bool Exibir(QPrinter &, const Pintura &) override
    {
        throw std::runtime_error(relatorio::VisualizacaoImpressaoQt::MensagemSemImpressora);
    }
    // Fails in the same way, so that neither road to a printer works.
    bool ImprimirExterno(QPrinter &, const ImpressaoExterna &) override
    {
        throw std::runtime_error(relatorio::VisualizacaoImpressaoQt::MensagemSemImpressora);
    }
};

// The print dialog over stored declarations, printing the report to a PDF through the stand-in
// preview, and the DARFs to a list of the quotas asked for.
class TfrImpressaoTest : public AmbienteOperacoes
{
protected:
    // Fills the printing functions with recorders that report success. They capture this, so the
    // dialogs that use them must not outlive the fixture. A test that needs another result
    // replaces a function before it builds its dialog.
    TfrImpressaoTest()
        : pdf((ambiente.Pasta() / "impresso.pdf").string())
    {
        impressoras.darf = [this](const IdDeclaracao &id, int quota, bool unica) {
            darfs.push_back({id.GetCPF(), quota});
            unicas.push_back(unica);
            return true;
        };
        // A bar-code DARF is noted as quota 0, which tells it apart from the ordinary ones,
        // numbered from 1.
        impressoras.darfCodigoBarras = [this](const IdDeclaracao &id) {
            darfs.push_back({id.GetCPF(), 0});
            return true;
        };
        // The selection comes as a pointer that may be null. It is copied, so the tests can look
        // at it after the dialog is gone; null leaves selecaoTexto empty.
        impressoras.texto
            = [this](const IdDeclaracao &, const SrVisible *selecao, const std::string &acentos) {
                  textos.push_back(acentos);
                  selecaoTexto = selecao ? std::optional<SrVisible>(*selecao) : std::nullopt;
                  return true;
              };
    }

    // A complete declaration whose tax due is 16.501,38 with 85.000,40 of income; the tax withheld
    // decides the balance.
    IdDeclaracao ComImposto(const std::string &cpf, double retido, int quotas)
    {
        // Stores the declaration, adds the income that gives the tax, then sets the quotas and
        // saves. With 3.100,10 withheld the balance is 16.501,38 - 3.100,10 = 13.401,28; with
        // 20.000,00 withheld there is nothing to pay.
        IdDeclaracao id = Guardar(cpf, "CONTRIBUINTE " + cpf);
        auto rendimento = std::make_unique<RendPJ>();
        rendimento->SetNomeFontePagadora("EMPRESA");
        rendimento->SetCGCCPF("11222333000181");
        rendimento->SetRendimentos(85000.4);
        rendimento->SetPrevidenciaOficial(3200);
        rendimento->SetImpostoRetidoFonte(retido);
        fachada->Lista<CadastroRendPJ>(id, false).Incluir(std::move(rendimento));
        fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->SetNumeroQuotas(quotas);
        // The number of quotas was set on the object in memory; without this save, another run
        // reading the files would not find it.
        fachada->Cadastro<CadastroDeclaracoes>().SalvarDeclaracao(id);
        return id;
    }

    TfrImpressao::Impressoras impressoras;
    std::string pdf;
    // The CPF and quota of each DARF asked for, in the order of the calls.
    std::vector<std::pair<std::string, int>> darfs;
    // The third argument of the ordinary DARF function, one entry a call; bar-code DARFs add
    // nothing here.
    std::vector<bool> unicas;
    // The accent setting of each text job, so its size is also the number of jobs.
    std::vector<std::string> textos;
    std::optional<SrVisible> selecaoTexto;
};

// The whole declaration, printed with the choices the dialog opens with except for the paper. The
// PDF must hold the sheets and have the size chosen.
TEST_F(TfrImpressaoTest, TodaADeclaracaoImprimeERelataOFim)
{
    const IdDeclaracao id = Guardar("12345678909", "ANA DE SOUZA");
    VisualizacaoParaPdf visualizacao(pdf);
    TfrImpressao dialogo(fachada, ambiente.Configuracao(), mensagens, visualizacao, impressoras);
    respostas.Quando<TfrImpressao>([](TfrImpressao &d) {
        EXPECT_EQ(d.PaginaAtual()->objectName().toStdString(), "tsTodaOuPartes");
        EXPECT_EQ(d.eCpf()->text().toStdString(), "123.456.789-09");
        // With the declaration given by the caller there is no list to choose from, so the button
        // that confirms a choice is hidden.
        EXPECT_FALSE(d.Botao("bOk")->isVisible());
        d.Opcao("rbLetter")->setChecked(true);
        d.bImprimirClick();
    });
    dialogo.ImprimirDeclaracao(id);
    EXPECT_EQ(Mensagens(), std::vector<std::string> {Fim});
    const std::string texto = LeitorPdf::Texto(pdf);
    for (const char *titulo : {"IDENTIFICAÇÃO DO CONTRIBUINTE", "DECLARAÇÃO DE BENS E DIREITOS", "RESUMO"})
        EXPECT_NE(texto.find(titulo), std::string::npos) << titulo;
    EXPECT_EQ(visualizacao.nomeDocumento, "123.456.789-09-Declaração-ZIRK 2007");
    // Letter paper is 8.5 by 11 inches, which at 72 points an inch makes 612 by 792.
    EXPECT_NE(LeitorPdf::TamanhoEmPontos(pdf).find("612 x 792"), std::string::npos) << "Carta";
}

// A preview closed without printing printed nothing: no end message.
TEST_F(TfrImpressaoTest, VisualizacaoFechadaSemImprimirNaoRelataOFim)
{
    const IdDeclaracao id = Guardar("12345678909", "ANA DE SOUZA");
    // The false makes this preview answer that nothing was printed, as when a person closes it.
    VisualizacaoParaPdf visualizacao(pdf, false);
    TfrImpressao dialogo(fachada, ambiente.Configuracao(), mensagens, visualizacao, impressoras);
    respostas.Quando<TfrImpressao>([](TfrImpressao &d) { d.bImprimirClick(); });
    dialogo.ImprimirDeclaracao(id);
    // Shows that the preview was reached, so the silence checked next is not that of a run that
    // stopped earlier.
    EXPECT_EQ(visualizacao.exibicoes, 1);
    EXPECT_TRUE(Mensagens().empty());
}

// With no part ticked, the dialog warns and stays open for another try; the same reply then ticks
// one part and prints it, and the PDF must hold that part alone among the titles looked for.
TEST_F(TfrImpressaoTest, PartesEscolhidasNadaMarcadoAvisaEFica)
{
    const IdDeclaracao id = Guardar("12345678909", "ANA DE SOUZA");
    VisualizacaoParaPdf visualizacao(pdf);
    TfrImpressao dialogo(fachada, ambiente.Configuracao(), mensagens, visualizacao, impressoras);
    respostas.Quando<TfrImpressao>([this](TfrImpressao &d) {
        // click() is used because it acts as a person's press and emits clicked, which
        // setChecked() does not.
        d.Opcao("rbPartes")->click();
        EXPECT_EQ(d.PaginaAtual()->objectName().toStdString(), "tsPartes");
        EXPECT_EQ(d.Caixa("cbEspolioSaida")->text().toStdString(), "Espolio");
        d.bImprimirClick();
        EXPECT_EQ(Mensagens(), std::vector<std::string> {"Selecione o que deseja imprimir"});
        EXPECT_TRUE(d.isVisible());
        // Mark-all ticks the parts, never the summary.
        d.Caixa("cbTodosQuadros")->click();
        EXPECT_TRUE(d.Caixa("cbDependentes")->isChecked());
        EXPECT_FALSE(d.Caixa("cbResumo")->isChecked());
        // The second press unticks the parts again. Otherwise the other sheets would print too,
        // and the search for missing titles at the end would fail.
        d.Caixa("cbTodosQuadros")->click();
        d.Caixa("cbBens")->setChecked(true);
        d.bImprimirClick();
    });
    dialogo.ImprimirDeclaracao(id);
    // The last message is checked, not the whole list, because the warning from the first try is
    // still in it.
    EXPECT_EQ(Mensagens().back(), Fim);
    const std::string texto = LeitorPdf::Texto(pdf);
    EXPECT_NE(texto.find("DECLARAÇÃO DE BENS E DIREITOS"), std::string::npos);
    for (const char *titulo :
         {"IDENTIFICAÇÃO DO CONTRIBUINTE", "DEPENDENTES", "RESUMO", "INFORMAÇÕES DO CÔNJUGE"})
        EXPECT_EQ(texto.find(titulo), std::string::npos) << titulo;
}

// In text mode the parts print with the flags of the unticked boxes off, the demonstrative boxes
// included, and the person is asked first.
TEST_F(TfrImpressaoTest, ModoTextoPerguntaEPassaASelecao)
{
    const IdDeclaracao id = Guardar("12345678909", "ANA DE SOUZA");
    VisualizacaoParaPdf visualizacao(pdf);
    TfrImpressao dialogo(fachada, ambiente.Configuracao(), mensagens, visualizacao, impressoras);
    respostas.Quando<TfrImpressao>([](TfrImpressao &d) {
        d.Opcao("rbTexto")->click();
        // The paper size cannot be chosen once text mode is on.
        EXPECT_FALSE(d.Opcao("rbLetter")->isEnabled());
        d.Opcao("rbPartes")->click();
        d.Caixa("cbAtividadeRuralBrasil")->setChecked(true);
        d.bImprimirClick();
    });
    dialogo.ImprimirDeclaracao(id);
    // Exactly one text job, without accents, the setting used when the person does not change it.
    ASSERT_EQ(textos, std::vector<std::string> {"S/ACENTO"});
    // Asserted because the checks below read the selection; a null one would mean that no parts
    // were passed.
    ASSERT_TRUE(selecaoTexto);
    EXPECT_TRUE(selecaoTexto->Ligada(SrVisible::AtividadeRuralBrasil));
    EXPECT_FALSE(selecaoTexto->Ligada(SrVisible::AtividadeRuralExterior));
    EXPECT_FALSE(selecaoTexto->Ligada(SrVisible::RendaVariavel));
    EXPECT_FALSE(selecaoTexto->Ligada(SrVisible::RendaVariavelPlanilha));
    EXPECT_FALSE(selecaoTexto->Ligada("Identificacao"));
    EXPECT_FALSE(selecaoTexto->Ligada("Resumo"));
    // From here on this local hides the fixture's member of the same name. The first entry is the
    // question asked before printing, the second the end message.
    const auto mensagens = Mensagens();
    ASSERT_EQ(mensagens.size(), 2u);
    EXPECT_NE(mensagens[0].find("impressão em modo texto"), std::string::npos);
    EXPECT_EQ(mensagens[1], Fim);
}

// The text job of the program itself on a line printer's port: the end is told only when the
// printer took the job; a port that cannot be opened is told and the run never ends with "Fim".
TEST_F(TfrImpressaoTest, ModoTextoSoRelataOFimQuandoAImpressoraRecebe)
{
    const IdDeclaracao id = Guardar("12345678909", "ANA DE SOUZA");
    VisualizacaoParaPdf visualizacao(pdf);
    // Both runs share the declaration, but each gets a new printing system, so the ports opened
    // are counted from zero.
    for (const bool falha : {false, true}) {
        SCOPED_TRACE(falha ? "porta com falha" : "porta aberta");
        auto sistema = std::make_shared<SistemaImpressaoDeTeste>(ambiente.Pasta().Caminho());
        sistema->entradaDispositivos = "winspool,LPT1:";
        if (falha)
            sistema->falhaAoAbrir = "Permissão negada";
        // The output file of the first run lies in the same folder. If it stayed, the check at the
        // end of the failing run would find it and take it for its own.
        std::filesystem::remove(sistema->ArquivoSaida());
        ExecucaoImpTexto execucao(sistema);
        mensagens->pedidos.clear();
        TfrImpressao dialogo(fachada, ambiente.Configuracao(), mensagens, visualizacao,
                             TfrImpressao::ImpressorasDoPrograma(fachada, visualizacao, execucao, mensagens));
        respostas.Quando<TfrImpressao>([](TfrImpressao &d) {
            d.Opcao("rbTexto")->click();
            d.bImprimirClick();
        });
        dialogo.ImprimirDeclaracao(id);
        // LPT1 is opened as /dev/lp0, and once in either run: a failure to open is not tried
        // again.
        EXPECT_EQ(sistema->aberturas, std::vector<std::string> {"/dev/lp0"});
        const auto textos = Mensagens();
        // The question and one outcome. In the failing run the outcome is the port's name and the
        // system's reason, put in the place of the end message.
        ASSERT_EQ(textos.size(), 2u);
        EXPECT_NE(textos[0].find("impressão em modo texto"), std::string::npos);
        if (falha)
            EXPECT_EQ(textos[1], std::string(ImpTexto::FalhaPorta) + "LPT1\rPermissão negada");
        else
            EXPECT_EQ(textos[1], Fim);
        // The output exists just when the port could be opened.
        EXPECT_EQ(std::filesystem::exists(sistema->ArquivoSaida()), !falha);
    }
}

// A DARF preview closed without printing printed nothing: no end message.
TEST_F(TfrImpressaoTest, DarfNaoImpressoNaoRelataOFim)
{
    const IdDeclaracao id = ComImposto("12345678909", 3100.1, 2);
    // Replaced before the dialog is built; false stands for a preview closed without printing.
    impressoras.darf = [this](const IdDeclaracao &declaracao, int quota, bool) {
        darfs.push_back({declaracao.GetCPF(), quota});
        return false;
    };
    VisualizacaoParaPdf visualizacao(pdf);
    TfrImpressao dialogo(fachada, ambiente.Configuracao(), mensagens, visualizacao, impressoras);
    respostas.Quando<TfrImpressao>([](TfrImpressao &d) {
        d.Caixa("cbTodasQuotas")->click();
        d.bImprimirClick();
    });
    dialogo.ImprimirDarf(id);
    // Both quotas were asked for, so a first one left unprinted does not keep the second from
    // being offered.
    EXPECT_EQ(darfs, (std::vector<std::pair<std::string, int>> {{"12345678909", 1}, {"12345678909", 2}}));
    const auto textos = Mensagens();
    // Other messages may be shown on the way, so the end message is counted instead of asking for
    // an empty list.
    EXPECT_EQ(std::count(textos.begin(), textos.end(), std::string(Fim)), 0);
}

// The exception thrown by the preview must come out of the dialog as one error message. As it is
// the only message, the end of printing was not announced.
TEST_F(TfrImpressaoTest, SemImpressoraEErroENuncaFimDaImpressao)
{
    const IdDeclaracao id = Guardar("12345678909", "ANA DE SOUZA");
    SemImpressora visualizacao;
    TfrImpressao dialogo(fachada, ambiente.Configuracao(), mensagens, visualizacao, impressoras);
    respostas.Quando<TfrImpressao>([](TfrImpressao &d) { d.bImprimirClick(); });
    dialogo.ImprimirDeclaracao(id);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(mensagens->pedidos[0].texto, relatorio::VisualizacaoImpressaoQt::MensagemSemImpressora);
}

TEST_F(TfrImpressaoTest, VisualizacaoDoQtSemImpressoraFalha)
{
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    // The person presses print in the preview.
    QTimer::singleShot(0, [] {
        // The timer fires inside the preview's own event loop, since Exibir blocks until the
        // preview is closed. That is why it is set before the call. The cast gives null when no
        // dialog is open, and then nothing is pressed.
        if (auto *dialogo = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialogo->accept();
    });
    relatorio::VisualizacaoImpressaoQt visualizacao;
    QPrinter impressora;
    // The painting function draws nothing, as the failure looked for does not depend on what is on
    // the page.
    EXPECT_THROW(visualizacao.Exibir(impressora, [](QPagedPaintDevice &) {}), std::runtime_error);
}

// Five quotas chosen: boxes 6 to 8 are off, "Todas as quotas" ticks 1 to 5, the SELIC warning shows
// and each quota prints once, in order.
TEST_F(TfrImpressaoTest, QuotasOferecidasEImpressasEmOrdem)
{
    const IdDeclaracao id = ComImposto("12345678909", 3100.1, 5);
    VisualizacaoParaPdf visualizacao(pdf);
    TfrImpressao dialogo(fachada, ambiente.Configuracao(), mensagens, visualizacao, impressoras);
    respostas.Quando<TfrImpressao>([](TfrImpressao &d) {
        EXPECT_EQ(d.PaginaAtual()->objectName().toStdString(), "tsQuotasDarf");
        EXPECT_TRUE(d.Caixa("cbQuintaQuota")->isEnabled());
        // The boundary is checked on both sides: with five quotas stored, the fifth box is on and
        // the sixth is off.
        EXPECT_FALSE(d.Caixa("cbSextaQuota")->isEnabled());
        d.Caixa("cbTodasQuotas")->click();
        EXPECT_TRUE(d.Caixa("cbQuintaQuota")->isChecked());
        EXPECT_FALSE(d.Caixa("cbSextaQuota")->isChecked());
        d.bImprimirClick();
    });
    dialogo.ImprimirDarf(id);
    const std::vector<std::pair<std::string, int>> esperados {
        {"12345678909", 1}, {"12345678909", 2}, {"12345678909", 3}, {"12345678909", 4}, {"12345678909", 5}};
    EXPECT_EQ(darfs, esperados);
    // None of the five was sent as a single quota.
    EXPECT_EQ(unicas, std::vector<bool>(5, false));
    const auto mensagens = Mensagens();
    // The warning and the end message, and no more: the warning comes once for the run, not once
    // for each quota.
    ASSERT_EQ(mensagens.size(), 2u);
    EXPECT_NE(mensagens[0].find("juros SELIC"), std::string::npos);
    EXPECT_EQ(mensagens[1], Fim);
}

// The declaration has five quotas, yet in bar-code mode the second box is already off. One
// bar-code DARF is asked for, noted as quota 0, and the rule is told in the first message.
TEST_F(TfrImpressaoTest, CodigoDeBarrasSoAPrimeiraQuota)
{
    const IdDeclaracao id = ComImposto("12345678909", 3100.1, 5);
    VisualizacaoParaPdf visualizacao(pdf);
    TfrImpressao dialogo(fachada, ambiente.Configuracao(), mensagens, visualizacao, impressoras);
    respostas.Quando<TfrImpressao>([](TfrImpressao &d) {
        EXPECT_TRUE(d.Caixa("cbPrimeiraQuota")->isEnabled());
        EXPECT_FALSE(d.Caixa("cbSegundaQuota")->isEnabled());
        d.Caixa("cbPrimeiraQuota")->setChecked(true);
        d.bImprimirClick();
    });
    dialogo.ImprimirDarfCodigoBarras(id);
    EXPECT_EQ(darfs, (std::vector<std::pair<std::string, int>> {{"12345678909", 0}}));
    EXPECT_NE(Mensagens().front().find("código de barras somente poderá ser impresso"), std::string::npos);
}

// The bar-code DARF's print dialog left without a choice, as a preview closed without printing: nothing
// printed, no failure told and no end message; a library that could not print is told.
TEST_F(TfrImpressaoTest, CodigoDeBarrasSemEscolhaDeImpressoraNadaDiz)
{
    const IdDeclaracao id = ComImposto("12345678909", 3100.1, 1);
    // An empty optional means that no printer was chosen, false that the library could not print.
    // The dialog has to treat the two differently although neither printed anything.
    for (const std::optional<bool> resultado : {std::optional<bool>(), std::optional<bool>(false)}) {
        SCOPED_TRACE(resultado ? "falhou" : "sem escolha");
        mensagens->pedidos.clear();
        // Captures the loop's variable by reference, which is sound because the dialog is built
        // and run within the same pass.
        impressoras.darfCodigoBarras = [&](const IdDeclaracao &) {
            return resultado;
        };
        VisualizacaoParaPdf visualizacao(pdf);
        TfrImpressao dialogo(fachada, ambiente.Configuracao(), mensagens, visualizacao, impressoras);
        respostas.Quando<TfrImpressao>([](TfrImpressao &d) {
            d.Caixa("cbPrimeiraQuota")->setChecked(true);
            d.bImprimirClick();
        });
        dialogo.ImprimirDarfCodigoBarras(id);
        const auto textos = Mensagens();
        EXPECT_EQ(std::count(textos.begin(), textos.end(), std::string(Fim)), 0);
        // The expected count asks whether the optional holds a value, not what the value is: the
        // one that holds false expects one failure message, the empty one expects none.
        EXPECT_EQ(std::count_if(textos.begin(), textos.end(),
                                [](const std::string &texto) {
                                    return texto.find("Não foi possivel imprimir o Darf")
                                        != std::string::npos;
                                }),
                  resultado ? 1 : 0);
    }
}

// With 20.000,00 withheld against 16.501,38 due the balance is in the taxpayer's favour. No reply
// is queued, because the dialog must return with its message instead of waiting for one.
TEST_F(TfrImpressaoTest, SemImpostoAPagarNaoHaDarf)
{
    const IdDeclaracao id = ComImposto("12345678909", 20000, 1);
    VisualizacaoParaPdf visualizacao(pdf);
    TfrImpressao dialogo(fachada, ambiente.Configuracao(), mensagens, visualizacao, impressoras);
    dialogo.ImprimirDarf(id);
    EXPECT_EQ(Mensagens(), std::vector<std::string> {"Não existe Darf a ser impresso"});
    EXPECT_TRUE(darfs.empty());
    EXPECT_FALSE(dialogo.isVisible());
}

TEST_F(TfrImpressaoTest, QuotaAbaixoDoMinimoRecusada)
{
    // A balance of 5,00 in one quota.
    const IdDeclaracao id = ComImposto("12345678909", 16501.38 - 5, 1);
    VisualizacaoParaPdf visualizacao(pdf);
    TfrImpressao dialogo(fachada, ambiente.Configuracao(), mensagens, visualizacao, impressoras);
    respostas.Quando<TfrImpressao>([this](TfrImpressao &d) {
        d.Caixa("cbPrimeiraQuota")->setChecked(true);
        d.bImprimirClick();
        // The refusal leaves the dialog open, so the reply has to cancel it; otherwise the modal
        // run would not end.
        EXPECT_TRUE(d.isVisible());
        EXPECT_NE(Mensagens().back().find("inferior a R$10,00"), std::string::npos);
        d.Botao("bCancelar")->click();
    });
    dialogo.ImprimirDarf(id);
    EXPECT_TRUE(darfs.empty());
}

// Five quotas chosen while the balance was higher; 180,00 to pay now allows three. The dialog over the
// declaration as another run reads it from its files (with the five chosen) offers three quotas, and
// "Todas as quotas" prints those three, of 60,00.
TEST_F(TfrImpressaoTest, QuotasGuardadasAcimaDoQueOSaldoPermite)
{
    const IdDeclaracao id = ComImposto("12345678909", 16501.38 - 180, 5);
    // The dialog must work on what was saved, not on the objects this run still holds, so the
    // facade is replaced before the dialog is built.
    fachada = OutroPrograma();
    // Confirms that five is what the files hold. The limit of three seen below thus comes from the
    // balance, not from the stored number.
    ASSERT_EQ(fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->GetNumeroQuotas(), 5);
    VisualizacaoParaPdf visualizacao(pdf);
    TfrImpressao dialogo(fachada, ambiente.Configuracao(), mensagens, visualizacao, impressoras);
    respostas.Quando<TfrImpressao>([](TfrImpressao &d) {
        EXPECT_TRUE(d.Caixa("cbTerceiraQuota")->isEnabled());
        // Three quotas of 180,00 are 60,00 each, while a fourth would bring them down to 45,00.
        EXPECT_FALSE(d.Caixa("cbQuartaQuota")->isEnabled());
        d.Caixa("cbTodasQuotas")->click();
        // Mark-all leaves the boxes that are off unticked, so the quotas beyond the third are not
        // printed.
        EXPECT_FALSE(d.Caixa("cbQuartaQuota")->isChecked());
        d.bImprimirClick();
    });
    dialogo.ImprimirDarf(id);
    EXPECT_EQ(darfs,
              (std::vector<std::pair<std::string, int>> {
                  {"12345678909", 1}, {"12345678909", 2}, {"12345678909", 3}}));
    // 180 / 3 = 60. Divided by the five quotas stored it would be 36, so this shows that the value
    // follows the three allowed.
    EXPECT_DOUBLE_EQ(fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->CalcularValorQuota(),
                     60);
}

// The least a DARF may collect is R$ 10,00: a single quota of 9,99 is refused with the rule, one of 10,00
// printed.
TEST_F(TfrImpressaoTest, QuotaMinimaDeDezReais)
{
    // The amount on either side of the limit, one centavo apart, to show that 10,00 itself is
    // accepted.
    struct Caso
    {
        const char *cpf;
        double saldo;
        bool impressa;
    };
    // The CPFs differ so that the second case works on a declaration of its own, not on the one
    // stored by the first.
    for (const Caso &caso : {Caso {"12345678909", 9.99, false}, Caso {"98765432100", 10.00, true}}) {
        SCOPED_TRACE(caso.saldo);
        // The tax withheld is worked back from the balance wanted: 16.491,39 leaves 9,99 and
        // 16.491,38 leaves 10,00.
        const IdDeclaracao id = ComImposto(caso.cpf, 16501.38 - caso.saldo, 1);
        darfs.clear();
        mensagens->pedidos.clear();
        VisualizacaoParaPdf visualizacao(pdf);
        TfrImpressao dialogo(fachada, ambiente.Configuracao(), mensagens, visualizacao, impressoras);
        respostas.Quando<TfrImpressao>([](TfrImpressao &d) {
            d.Caixa("cbPrimeiraQuota")->setChecked(true);
            d.bImprimirClick();
            // A refused quota keeps the dialog open and has to be cancelled, whereas after
            // printing it has closed by itself.
            if (d.isVisible())
                d.Botao("bCancelar")->click();
        });
        dialogo.ImprimirDarf(id);
        // The reply was used, so the dialog did open in both cases.
        EXPECT_EQ(respostas.Restantes(), 0u);
        EXPECT_EQ(darfs.size(), caso.impressa ? 1u : 0u);
        ASSERT_FALSE(Mensagens().empty());
        // The last message is the rule when the quota is refused, and must be something else when
        // it is printed.
        EXPECT_EQ(Mensagens().back().find("inferior a R$10,00") != std::string::npos, !caso.impressa)
            << Mensagens().back();
    }
}

// A batch chosen in the list: each declaration meets the minimum on its own (the one below it is
// passed over, said so), the others print all their quotas and the SELIC warning shows once.
TEST_F(TfrImpressaoTest, LoteConfereOMinimoDeCadaDeclaracao)
{
    // Balances of 13.401,28 in two quotas, 5,00 in one and 13.401,28 in three. The middle one
    // falls under the minimum and must not stop the others.
    ComImposto("11144477735", 3100.1, 2);
    ComImposto("12345678909", 16501.38 - 5, 1);
    ComImposto("98765432100", 3100.1, 3);
    VisualizacaoParaPdf visualizacao(pdf);
    TfrImpressao dialogo(fachada, ambiente.Configuracao(), mensagens, visualizacao, impressoras);
    respostas.Quando<TfrImpressao>([](TfrImpressao &d) {
        EXPECT_EQ(d.PaginaAtual()->objectName().toStdString(), "tsLista");
        d.Lista()->ListView()->selectAll();
        d.bOkClick();
    });
    dialogo.ImprimirDarf();
    std::vector<std::pair<std::string, int>> impressos = darfs;
    // Sorted because the test does not fix the order in which the list hands over the
    // declarations, only which quotas are printed.
    std::sort(impressos.begin(), impressos.end());
    const std::vector<std::pair<std::string, int>> esperados {
        {"11144477735", 1}, {"11144477735", 2}, {"98765432100", 1}, {"98765432100", 2}, {"98765432100", 3}};
    EXPECT_EQ(impressos, esperados);
    const auto mensagens = Mensagens();
    int selic = 0;
    int minimo = 0;
    for (const std::string &m : mensagens) {
        // A comparison adds 0 or 1, so each sum is the number of messages that match.
        selic += m.find("juros SELIC") != std::string::npos;
        // Both texts must be in the same message, which proves that the refusal names the
        // declaration it is about.
        minimo += m.find("123.456.789-09") != std::string::npos
            && m.find("inferior a R$10,00") != std::string::npos;
    }
    EXPECT_EQ(selic, 1);
    EXPECT_EQ(minimo, 1);
    // The run still ends as a success, although one declaration was passed over.
    EXPECT_EQ(mensagens.back(), Fim);
}

} // namespace
} // namespace zirk::teste
