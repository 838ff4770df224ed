#include "AmbienteJanela.h"
#include "base/files/GravacaoSegura.h"
#include "common/printing/LeitorPdf.h"
#include "gui/common/TOpenDialogZirk.h"
#include "gui/operations/TfmGravarCopia.h"
#include "gui/operations/TfmGravarDeclaracao.h"
#include "gui/operations/TfmNovaDeclaracao.h"
#include "gui/operations/TfrGravarQuadro_28_2.h"
#include "gui/operations/TfrImpExercAnterior.h"
#include "gui/operations/TfrListaIdDeclaracoes.h"
#include "gui/operations/TfrQuadro12_16.h"
#include "gui/operations/TfrTransmitirDeclaracao.h"
#include "model/declaration/CadastroBens.h"
#include "model/kit/Ordenacao.h"
#include "operations/ArquivoAnoAnterior.h"
#include "operations/DeclaracaoParaEntrega.h"
#include "operations/InstalacaoVelixa.h"
#include "operations/delivery/GeradorTXT.h"
#include "operations/imports/RecuperarCopia.h"
#include "printing/darf/TfrImpressaoDarfMultaRB.h"
#include "printing/receipt/TfrImpressaoReciboRB.h"
#include "textformat/declaration/RepositorioDeclaracaoCentralTXT.h"

#include <QAction>
#include <QVBoxLayout>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

namespace fs = std::filesystem;
// Stored as bare digits; the printed documents are searched for the same number as 123.456.789-09.
const std::string Cpf = "12345678909";

// Reads in binary, so line ends arrive untouched and two files can be compared byte by byte. A
// file that cannot be opened gives an empty string.
std::string LerArquivo(const std::string &caminho)
{
    std::ifstream entrada(caminho, std::ios::binary);
    std::ostringstream conteudo;
    conteudo << entrada.rdbuf();
    return conteudo.str();
}

// The main window over the test's store, the program's folders, its signing key, and the
// transmission program installed with the stand-in library.
class EntregaDeclaracaoTest : public AmbienteJanela
{
protected:
    EntregaDeclaracaoTest()
    {
        pasta.Escrever("PLIXOR32.INI", "[Assinatura]\r\nChave=chave de teste\r\n");
        for (const char *subpasta : {GeradorTXT::PastaGravadas, GeradorTXT::PastaTransmitidas})
            fs::create_directories(pasta / subpasta);
        // The function reads arquivosEscolhidos when a dialog asks, not now, so a test sets the
        // list just before its command. The list stays in force until it is replaced.
        escolhedores.arquivos = TOpenDialogZirk(
            [this](QWidget *, const TOpenDialogZirk::Pedido &) { return arquivosEscolhidos; });
    }

    // Made after the declarations are stored: its commands are enabled by what it finds.
    void AbrirJanela() { janela = std::make_unique<TFMPrincipal>(Servicos()); }

    // Finds the action by its object name. AbrirJanela must have run, and the answers to the
    // command's dialogs must already be queued.
    void Comando(const char *nome) { janela->findChild<QAction *>(nome)->trigger(); }
    // A backup copy of the stored declaration, for a comparison of every field.
    std::string CopiaAtual(const IdDeclaracao &id, const PastaTemporaria &destino)
    {
        // The copy's name depends on the declaration's identity, so two copies of the same
        // declaration need different folders to exist side by side.
        GeradorTXT(fachada, configuracao, mensagens).GravarCopiaSeguranca(id, destino.Texto());
        return LerArquivo(GeradorTXT::MontarNomeArquivo(id, ArquivosEntrega::ExtensaoCopia, destino.Texto()));
    }

    // The stored declaration written into GRAVADAS through the main window's command, and
    // transmitted at once.
    void GravarETransmitir()
    {
        // The window is opened here, so the caller must have stored the declaration already. Row 0
        // is the one chosen, which suits tests that store a single declaration.
        AbrirJanela();
        respostas.Quando<TfmGravarDeclaracao>([](TfmGravarDeclaracao &dialogo) {
            dialogo.Unidade(TfmGravarDeclaracao::UnidadeGravadas)->click();
            dialogo.Lista()->ListView()->topLevelItem(0)->setSelected(true);
            dialogo.bGravar()->click();
            // Writing does not end the dialog for the test; rejecting it lets the command return.
            dialogo.reject();
        });
        respostas.Quando<TfrQuadro12_16>([](TfrQuadro12_16 &pergunta) { pergunta.bSim()->click(); });
        Comando("miPreparar");
        // An answer left in the queue means that one of the two dialogs never appeared.
        ASSERT_EQ(respostas.Restantes(), 0u);
    }

    // Declared before the window, so it is ready before the constructor's body runs and is
    // destroyed after the window.
    InstalacaoVelixa velixa {configuracao};
    std::unique_ptr<TFMPrincipal> janela;
    // What the file dialogs of the window answer.
    std::vector<std::string> arquivosEscolhidos;
};

// Delivered late through the transmission program: the receipt it writes carries the fine notice;
// the receipt and the fine's DARF print from the delivered pair with the values of the delivery.
TEST_F(EntregaDeclaracaoTest, EntregueComAtrasoReciboEDarfDaMultaImpressos)
{
    // Set before the transmission, because this date is what makes the delivery late and brings
    // the fine notice.
    velixa.Relogio("15/05/2007 10:00:00");
    IdDeclaracao id = GuardarParaEntrega(*fachada, Cpf, 10000, 0);
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    GravarETransmitir();

    const std::string pastaEntrega = GeradorTXT::PastaDasTransmitidas(configuracao);
    const std::string arquivo = ArquivosEntrega::Nome(id, ".DEC");
    ASSERT_TRUE(fs::exists(pastaEntrega + ArquivosEntrega::Nome(id, ".REC")));
    ASSERT_TRUE(TfrImpressaoReciboRB::TemNotificacaoMulta(pastaEntrega, arquivo));
    const std::string numero
        = OutroPrograma()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetRecibo();
    ASSERT_FALSE(numero.empty());

    const std::string recibo = (pasta / "recibo.pdf").string();
    ASSERT_GE(
        TfrImpressaoReciboRB::GravarPdf("123.456.789-09", pastaEntrega, arquivo, recibo, GravacaoSegura {}),
        1);
    const std::string textoRecibo = LeitorPdf::Texto(recibo);
    for (const char *esperado : {"123.456.789-09", "NOTIFICAÇÃO DE LANÇAMENTO", "COMPLETA"})
        EXPECT_NE(textoRecibo.find(esperado), std::string::npos) << esperado;
    // The name is searched in lower case, so the capitals used in print do not matter. Each letter
    // passes through unsigned char because std::tolower is undefined for the negative values that
    // bytes of accented letters can have.
    std::string minusculas = textoRecibo;
    for (char &letra : minusculas)
        letra = static_cast<char>(std::tolower(static_cast<unsigned char>(letra)));
    EXPECT_NE(minusculas.find("ana de ara"), std::string::npos) << "the taxpayer's name";

    const std::string darf = (pasta / "darf_multa.pdf").string();
    ASSERT_GE(
        TfrImpressaoDarfMultaRB::GravarPdf("123.456.789-09", pastaEntrega, arquivo, darf, GravacaoSegura {}),
        1);
    const std::string textoDarf = LeitorPdf::Texto(darf);
    EXPECT_NE(textoDarf.find("5320"), std::string::npos);
    EXPECT_NE(textoDarf.find("123.456.789-09"), std::string::npos);
}

// Reported delivered, but no receipt lies beside the file: the person is told that the authority
// received the declaration and to get the receipt rather than transmit again, and no success; the
// declaration keeps no receipt and nothing is filed among the transmitted ones.
TEST_F(EntregaDeclaracaoTest, EntregueSemReciboMostraOErroENaoOSucesso)
{
    // Must precede the transmission, which then reports the delivery without leaving a receipt.
    velixa.Recibo("ausente");
    IdDeclaracao id = GuardarParaEntrega(*fachada, Cpf, 10000, 0);
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    GravarETransmitir();

    const std::vector<std::string> textos = Mensagens();
    ASSERT_FALSE(textos.empty());
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // message begins with the text.
    EXPECT_EQ(textos.back().rfind("A declaração foi recebida pela Dravona, mas o recibo de entrega ", 0), 0u)
        << textos.back();
    EXPECT_NE(textos.back().find("Arquivo de leitura inválido - "), std::string::npos) << textos.back();
    EXPECT_NE(textos.back().find("Não transmita a declaração novamente"), std::string::npos) << textos.back();
    // All the messages are searched, not just the last: a success shown before the error would
    // mislead as well.
    for (const std::string &texto : textos)
        EXPECT_EQ(texto.find("transmitida com sucesso"), std::string::npos) << texto;
    EXPECT_TRUE(
        OutroPrograma()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf)->GetRecibo().empty());
    EXPECT_FALSE(
        fs::exists(GeradorTXT::PastaDasTransmitidas(configuracao) + ArquivosEntrega::Nome(id, ".DEC")));
}

// Write for delivery and transmit at once, the receipt kept and the list showing it; a copy of the
// transmitted pair; the store emptied; the copy restored with its receipt, equal field by field.
TEST_F(EntregaDeclaracaoTest, GravarTransmitirCopiarERestaurar)
{
    IdDeclaracao id = GuardarParaEntrega(*fachada, Cpf, 10000, 0);
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    GravarETransmitir();

    const std::string entrega
        = GeradorTXT::PastaDasGravadas(configuracao) + ArquivosEntrega::Nome(id, ".DEC");
    // Taken from the file written for delivery, this hash is the receipt number expected in the
    // store, both now and after the restore.
    const std::string hash
        = RepositorioDeclaracaoCentralTXT(DocumentoTXT::TipoDeclaracao, entrega).ObterHash();
    const IdDeclaracaoPtr guardada
        = OutroPrograma()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf);
    EXPECT_EQ(guardada->GetRecibo(), hash);
    for (const char *extensao : {".DEC", ".REC"})
        EXPECT_TRUE(
            fs::exists(GeradorTXT::PastaDasTransmitidas(configuracao) + ArquivosEntrega::Nome(id, extensao)));
    const std::vector<std::string> textos = Mensagens();
    ASSERT_FALSE(textos.empty());
    EXPECT_NE(textos.back().find("Esta declaração foi transmitida com sucesso."), std::string::npos);
    {
        // The panel is declared first so that the list, its child, is destroyed before it. The
        // other way round the panel would try to delete an object living on the stack.
        QWidget painel;
        new QVBoxLayout(&painel);
        TfrListaIdDeclaracoes lista(fachada, configuracao, TMsgErro(), &painel);
        lista.Ativar(&painel, IdDeclaracao());
        ASSERT_EQ(lista.ListView()->topLevelItemCount(), 1);
        EXPECT_EQ(lista.ListView()->topLevelItem(0)->text(TfrListaIdDeclaracoes::ColunaRecibo).toStdString(),
                  TfrListaIdDeclaracoes::TextoRecibo(*guardada));
        // The comparison above would also hold if both texts were empty; this rules that out.
        EXPECT_FALSE(lista.ListView()->topLevelItem(0)->text(TfrListaIdDeclaracoes::ColunaRecibo).isEmpty());
    }
    PastaTemporaria antes;
    // Taken while the receipt is stored and before the deletion, as the reference for the restored
    // declaration.
    const std::string original = CopiaAtual(*guardada, antes);

    PastaTemporaria copias;
    respostas.Quando<TfrGravarQuadro_28_2>([](TfrGravarQuadro_28_2 &escolha) {
        escolha.rbCopiaTransmitida()->setChecked(true);
        escolha.accept();
    });
    respostas.Quando<TfmGravarCopia>([&copias](TfmGravarCopia &dialogo) {
        ASSERT_EQ(dialogo.Lista()->ListView()->topLevelItemCount(), 1);
        dialogo.Lista()->ListView()->topLevelItem(0)->setSelected(true);
        dialogo.bNavegar()->click();
        dialogo.EscolherDestino(copias.Caminho().string());
        dialogo.bGravar()->click();
    });
    Comando("miGravar");
    const std::string copia = (copias / ArquivosEntrega::Nome(id, ".DEC")).string();
    ASSERT_TRUE(fs::exists(copia));
    EXPECT_TRUE(fs::exists(copias / ArquivosEntrega::Nome(id, ".REC")));
    EXPECT_EQ(Mensagens().back(), TMsgErro::FmtMsgErr(GravacaoCopia::Concluida));

    // With the store empty, what is found after the restore can only have come from the copied
    // pair.
    fachada->Cadastro<CadastroDeclaracoes>().ExcluirDeclaracao(*guardada);
    EXPECT_TRUE(Guardadas().empty());
    {
        arquivosEscolhidos = {copia};
        Comando("miRestaurar");
    }
    EXPECT_EQ(Mensagens().back(), TMsgErro::FmtMsgErr(RecuperarCopia::Sucesso));
    const IdDeclaracaoPtr restaurada
        = OutroPrograma()->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf);
    ASSERT_NE(restaurada, nullptr);
    EXPECT_EQ(restaurada->GetRecibo(), hash);
    EXPECT_TRUE(restaurada->GetGerada());
    PastaTemporaria depois;
    // Equal text means that each field the backup carries came back with its value, the receipt
    // being checked separately above.
    EXPECT_EQ(CopiaAtual(*restaurada, depois), original);
}

// Last year's file taken into a new declaration from the creation's offer; through the menu, a
// damaged file leaves the declaration as it was.
TEST_F(EntregaDeclaracaoTest, AnoAnteriorNaCriacaoEPeloMenu)
{
    PastaTemporaria anterior;
    // For this CPF the name is 12345678909-ZIRK-2006-2005-ORIGI.DEC.
    const std::string arquivo = (anterior / (Cpf + "-ZIRK-2006-2005-ORIGI.DEC")).string();
    EscreverAnoAnterior(arquivo, Cpf, "ANA DO ANO PASSADO");
    AbrirJanela();
    {
        arquivosEscolhidos = {arquivo};
        respostas.Quando<TfrImpExercAnterior>(
            [](TfrImpExercAnterior &pergunta) { pergunta.bSim()->click(); });
        Comando("miNova");
    }
    ASSERT_EQ(Guardadas(), std::vector<std::string> {Cpf});
    auto outro = OutroPrograma();
    IdDeclaracao id = *outro->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(Cpf);
    EXPECT_EQ(outro->Lista<CadastroBens>(id).Recuperar(OrdemEntrada)->Quantidade(), 1);
    janela->AtivarDeclaracao(std::nullopt);
    fachada->Cadastro<CadastroDeclaracoes>().LimparReferenciasRepositorio();
    // The stored bytes before the second import, to be compared once it has failed.
    const std::string guardado = ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC(Cpf));

    std::string texto = LerArquivo(arquivo);
    // Both words have four letters, so the length and the positions in the file stay the same and
    // only the content is altered. If the word were not there, replace would throw and the test
    // would fail instead of importing an undamaged file.
    texto.replace(texto.find("CASA"), 4, "LOJA");
    std::ofstream(arquivo, std::ios::binary) << texto;
    // Without this, a message from the creation could pass for one from the second import.
    mensagens->pedidos.clear();
    mensagens->respostas = {ResultadoModal::Sim};
    {
        arquivosEscolhidos = {arquivo};
        respostas.Quando<TfrImpExercAnterior>(
            [](TfrImpExercAnterior &pergunta) { pergunta.bSim()->click(); });
        Comando("miImportarExercAnterior");
    }
    ASSERT_FALSE(Mensagens().empty());
    EXPECT_NE(Mensagens().back().find("na importação da declaração do arquivo"), std::string::npos)
        << Mensagens().back();
    // Byte equality shows that the refused import wrote nothing into the stored declaration, not
    // even a part of the file.
    EXPECT_EQ(ambiente.Ler(AmbienteDeclaracoes::CaminhoDEC(Cpf)), guardado);
}

} // namespace
} // namespace zirk::teste
