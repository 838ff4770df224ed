/*
 * Runs the import commands of the main window from the menu to the stored declaration, with
 * exported files built line by line in a temporary folder. Handlers for the modal screens are
 * queued before the action is triggered, since the screens open and close inside trigger(). The
 * tests then compare the messages shown and read the stored data back apart from the open window.
 * The last test builds the selection screen directly, with an import function of its own, to check
 * how several files are walked.
 */
#include "AmbienteJanela.h"
#include "gui/common/EscolhaPasta.h"
#include "gui/imports/FMImportacaoCarneLeao.h"
#include "gui/imports/FMImportacaoGanhoCapital.h"
#include "model/capitalgains/BemMovelGanhoCapital.h"
#include "model/capitalgains/CadastroGanhosCapital.h"
#include "model/capitalgains/TransportesGanhoCapital.h"
#include "model/common/Excecoes.h"
#include "model/declaration/CadastroRendimentosPFExterior.h"
#include "model/declaration/ColecaoRendimentosPF.h"
#include "operations/imports/ArquivoExportado.h"
#include "operations/imports/GanhoCapitalCRC.h"

#include <QAction>

#include <gtest/gtest.h>

#include <map>

namespace zirk::teste {
namespace {

// Record "02" of January with the tax paid in centavos.
std::string MesCarneLeao(long long imposto)
{
    // The widths add up to the 407 characters of a record "02": 2 + 15 + 104 + 26 + 13 + 247.
    // Changing one of them makes the import refuse the line for its size. An imposto of 123456 is
    // read back as 1234.56.
    return LinhaExportada()
        .Texto("02", 2)
        .Texto("JANEIRO", 15)
        .Numero(0, 13 * 8)
        .Texto("", 26)
        .Numero(imposto, 13)
        .Texto("", 247)
        .Linha();
}

// A capital-gains file holding only the person's transport totals.
std::vector<std::string> ArquivoGanhos(const std::string &cpf, long long exclusivo)
{
    // The amount is in centavos, so 5000 is stored as 50.00. The five zeros belong to the body and
    // enter the CRC.
    const std::string corpo = LinhaExportada()
                                  .Texto("16", 2)
                                  .Texto(cpf, 11)
                                  .Texto("FULANO", 60)
                                  .Numero(exclusivo, 13)
                                  .Numero(0, 52)
                                  .Linha()
        + "00000";
    // The CRC is computed over the finished body and appended to it, so any change to corpo has to
    // come before this point. The header line goes without one.
    return {LinhaExportada().Texto("ZENK2006", 219).Linha(),
            corpo + GanhoCapitalCRC::CalcularCrcLinha(corpo)};
}

class ImportacoesTest : public JanelaAberta
{
protected:
    // Returns the folder and not the file's path, because the selection screen is given a folder
    // and lists the files itself.
    std::string Exportado(const std::string &nome, const std::vector<std::string> &linhas)
    {
        EscreverExportado((pasta / nome).string(), linhas);
        return pasta.Texto();
    }

    // The start screen goes on to the selection screen, which looks in the test's folder.
    void Selecionar(const std::function<void(TFMImportacaoTelaSelecaoGenerica &)> &naSelecao)
    {
        // Both handlers must be in place before the command is triggered: the first screen's click
        // on bbSelecao leads to the second, where naSelecao acts and has to close the screen for
        // trigger() to return.
        respostas.Quando<TFMImportacaoTelaInicialGenerica>(
            [](TFMImportacaoTelaInicialGenerica &inicio) { inicio.bbSelecao()->click(); });
        respostas.Quando<TFMImportacaoTelaSelecaoGenerica>(naSelecao);
    }
};

TEST_F(ImportacoesTest, TheImportCommandsNeedAnOpenDeclaration)
{
    // A new main window with no declaration open, in which the three commands must be disabled
    // until AbrirGravada opens one.
    janela = std::make_unique<TFMPrincipal>(Servicos());
    for (const char *nome : {"miCarneLeao", "miImportarGC", "miImportarME"})
        EXPECT_FALSE(Acao(nome)->isEnabled()) << nome;
    AbrirGravada();
    for (const char *nome : {"miCarneLeao", "miImportarGC", "miImportarME"})
        EXPECT_TRUE(Acao(nome)->isEnabled()) << nome;
}

// From the menu: the start screen, then the folder of the file, which the list offers selected.
TEST_F(ImportacoesTest, TheCarneLeaoCommandImportsTheHoldersFileIntoTheStoredMonths)
{
    AbrirGravada();
    const std::string folder = Exportado("11144477.le6", {MesCarneLeao(123456)});
    // A decoy in the same folder: the list must show one file, and importing this one would store
    // 0.01 instead of 1234.56.
    Exportado("99999999.le6", {MesCarneLeao(1)});
    Selecionar([&](TFMImportacaoTelaSelecaoGenerica &selecao) {
        EXPECT_EQ(selecao.windowTitle().toStdString(), "Importação do Carnê-leão");
        selecao.MudarPasta(folder);
        ASSERT_EQ(selecao.FileListBox()->count(), 1);
        EXPECT_TRUE(selecao.PanelHide()->isHidden());
        // Import is available at once, with no click on the list, because the one file found comes
        // selected. The capital gains screen differs: there the user has to select it.
        EXPECT_TRUE(selecao.bbImportar()->isEnabled());
        selecao.bbImportar()->click();
    });
    Acao("miCarneLeao")->trigger();

    // Nothing left in the queue means that both screens did appear.
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(Mensagens(), std::vector<std::string> {std::string(FMImportacaoCarneLeao::Sucesso) + "."});
    EXPECT_DOUBLE_EQ(OutroPrograma()
                         ->Lista<CadastroRendimentosPFExterior>(id, false)
                         .Recuperar()
                         ->BuscarPorMes(1)
                         ->GetCarneLeao(),
                     1234.56);
    EXPECT_TRUE(janela->Sessao().Aberta());
}

// A damaged file: its message in an error box, the screen still open, the stored files unchanged.
TEST_F(ImportacoesTest, ADamagedFileShowsWhyAndLeavesTheScreenOpen)
{
    AbrirGravada();
    // The declaration is closed before its file is read and opened again afterwards. The second
    // reading, at the end, is also made with it closed, so the two texts are comparable.
    janela->AtivarDeclaracao(std::nullopt);
    const std::string antes = ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC(id.GetIDDeclaracao()));
    janela->AtivarDeclaracao(id);
    // One character short of the 407 of the record, which gives the two sizes quoted in the
    // message.
    const std::string folder = Exportado("11144477.le6", {MesCarneLeao(1).substr(0, 406)});
    Selecionar([&](TFMImportacaoTelaSelecaoGenerica &selecao) {
        selecao.MudarPasta(folder);
        selecao.bbImportar()->click();
        // Checked after the failed import and before the click on bbRetorna, which is what closes
        // the screen here.
        EXPECT_TRUE(selecao.isVisible());
        EXPECT_TRUE(selecao.bbRetorna()->isEnabled());
        selecao.bbRetorna()->click();
    });
    Acao("miCarneLeao")->trigger();

    EXPECT_EQ(Mensagens(),
              std::vector<std::string> {"Tamanho da linha (406) diferente do tamanho do registro 02 (407)."});
    janela->AtivarDeclaracao(std::nullopt);
    EXPECT_EQ(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC(id.GetIDDeclaracao())), antes);
}

// The capital gains: an empty folder shows the explanation; a person's second import asks first.
TEST_F(ImportacoesTest, TheCapitalGainsCommandAsksBeforeReplacingAPersonsDemonstrative)
{
    AbrirGravada();
    const std::string folder = Exportado("11144477.ge6", ArquivoGanhos("11144477735", 5000));
    const std::string vazia = (pasta / "vazia").string();
    std::filesystem::create_directory(vazia);
    // Shared by both imports. It visits the empty folder first, to see the explanation appear and
    // then go away, and finds the import button disabled until the listed file is selected.
    const auto importar = [&](TFMImportacaoTelaSelecaoGenerica &selecao) {
        selecao.MudarPasta(vazia);
        EXPECT_FALSE(selecao.PanelHide()->isHidden());
        EXPECT_FALSE(selecao.bbImportar()->isEnabled());
        selecao.MudarPasta(folder);
        EXPECT_TRUE(selecao.PanelHide()->isHidden());
        EXPECT_FALSE(selecao.bbImportar()->isEnabled());
        selecao.FileListBox()->item(0)->setSelected(true);
        EXPECT_TRUE(selecao.bbImportar()->isEnabled());
        selecao.bbImportar()->click();
    };
    Selecionar(importar);
    Acao("miImportarGC")->trigger();
    EXPECT_EQ(Mensagens(), std::vector<std::string> {std::string(FMImportacaoGanhoCapital::Sucesso) + "."});

    // Declined, the file is left aside: no success, the screen stays until closed.
    auto movel = std::make_unique<BemMovelGanhoCapital>();
    // Same CPF as in the file, so by the second import the person has a stored asset besides the
    // transport total of the first.
    movel->SetCPFContribuinte("11144477735");
    fachada->Cadastro<CadastroGanhosCapital>().IncluirBemMovel(id, std::move(movel));
    fachada->Cadastro<CadastroGanhosCapital>().SalvarBensMoveis(id);
    // Mensagens() is compared as a whole, so the first import's success message has to be cleared.
    mensagens->pedidos.clear();
    // The refusal is queued before the command runs, because the question is asked in the middle
    // of the import.
    mensagens->respostas = {ResultadoModal::Nao};
    // A different total, 70.00 against 50.00, shows which of the two imports is stored at the end.
    Exportado("11144477.ge6", ArquivoGanhos("11144477735", 7000));
    Selecionar([&](TFMImportacaoTelaSelecaoGenerica &selecao) {
        importar(selecao);
        EXPECT_TRUE(selecao.isVisible());
        selecao.bbRetorna()->click();
    });
    Acao("miImportarGC")->trigger();
    // The question is the only message: after a refusal no success is announced.
    EXPECT_EQ(Mensagens(), std::vector<std::string> {FMImportacaoGanhoCapital::Pergunta(0)});
    const auto transportes = OutroPrograma()->Cadastro<CadastroGanhosCapital>().RecuperarItensTransporte(id);
    ASSERT_EQ(transportes.size(), 1u);
    EXPECT_DOUBLE_EQ(transportes[0]->GetTotalExclusivo(), 50.0);
}

// Of several files selected, one refused ends the walk: the box names it with why, and says which of the
// others were imported (those before it) and so that the rest were not; the screen stays open. The only
// file selected is told as before, by the failure alone.
TEST_F(ImportacoesTest, ArquivoRecusadoEntreVariosDizQualEQuaisForamImportados)
{
    enum class Como { Importa, Recusa };
    struct Caso
    {
        const char *nome;
        std::vector<std::pair<std::string, Como>> arquivos;
        // The files the importer must be called with, in order. The list is shorter than arquivos
        // when the refused file is not the last: in the second case two are selected and one is
        // tried.
        std::vector<std::string> tentados;
        std::string mensagem;
    };
    const std::string motivo = "Arquivo inválido.";
    const Caso casos[] = {
        {"o segundo recusado",
         {{"11144477.ge6", Como::Importa}, {"22233344.ge6", Como::Recusa}},
         {"11144477.ge6", "22233344.ge6"},
         "O arquivo 22233344.ge6 não foi importado:\n" + motivo
             + "\n\nO arquivo 11144477.ge6 foi importado."},
        {"o primeiro recusado",
         {{"11144477.ge6", Como::Recusa}, {"22233344.ge6", Como::Importa}},
         {"11144477.ge6"},
         "O arquivo 11144477.ge6 não foi importado:\n" + motivo
             + "\n\nNenhum dos arquivos selecionados foi importado."},
        {"dois antes do recusado",
         {{"11144477.ge6", Como::Importa}, {"22233344.ge6", Como::Importa}, {"33344455.ge6", Como::Recusa}},
         {"11144477.ge6", "22233344.ge6", "33344455.ge6"},
         "O arquivo 33344455.ge6 não foi importado:\n" + motivo
             + "\n\nOs arquivos 11144477.ge6 e 22233344.ge6 foram importados."},
        {"um só", {{"11144477.ge6", Como::Recusa}}, {"11144477.ge6"}, motivo},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A folder for each case, so that files of an earlier case do not appear in the list.
        PastaTemporaria pastaDoCaso;
        TFMImportacaoTelaSelecaoGenerica::Configuracao configuracao;
        configuracao.sucesso = "Importado.";
        std::map<std::string, Como> comoCada;
        for (const auto &[nome, como] : caso.arquivos) {
            pastaDoCaso.Escrever(nome, "x");
            // Each name serves as its own mask, so the list offers exactly the files written for
            // the case.
            configuracao.mascaras.push_back(nome);
            comoCada[nome] = como;
        }
        std::vector<std::string> tentados;
        // Stands in for a real import. The name is recorded before the outcome is decided, so a
        // refused file also counts as tried; the text of the exception is the reason the message
        // must quote.
        configuracao.importar = [&](const std::string &caminho) {
            const std::string nome = std::filesystem::path(caminho).filename().string();
            tentados.push_back(nome);
            if (comoCada.at(nome) == Como::Recusa)
                throw EInvalido(motivo);
            return true;
        };
        mensagens->pedidos.clear();
        // The screen is never executed as a modal dialog: its method is called directly, and no
        // handler is needed to close it.
        TFMImportacaoTelaSelecaoGenerica selecao(configuracao, EscolhaPasta(), mensagens);
        selecao.MudarPasta(pastaDoCaso.Texto());
        ASSERT_EQ(selecao.FileListBox()->count(), static_cast<int>(caso.arquivos.size()));
        selecao.FileListBox()->selectAll();
        selecao.bbImportarClick();

        EXPECT_EQ(tentados, caso.tentados);
        EXPECT_EQ(Mensagens(), std::vector<std::string> {caso.mensagem});
        // Acceptance would close the screen; with the result unset and both buttons enabled, the
        // user can try again or go back.
        EXPECT_NE(selecao.result(), QDialog::Accepted) << "the screen stays open";
        EXPECT_TRUE(selecao.bbImportar()->isEnabled());
        EXPECT_TRUE(selecao.bbRetorna()->isEnabled());
    }
}

} // namespace
} // namespace zirk::teste
