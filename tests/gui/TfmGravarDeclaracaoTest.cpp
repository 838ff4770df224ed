/*
 * Drives the dialog that writes a declaration to its delivery file, from the choice of unit and
 * row to the file on disk, the messages and the stored declaration. The usual path is to store a
 * declaration, build the dialog, pick a unit, select the first row and call the write handler.
 * Boxes that open on the way are answered from what the test queued beforehand, so each answer has
 * to be in place before the call that opens its box. The outcome is then read back from the file
 * itself and from a second view of the store.
 */
#include "gui/operations/TfmGravarDeclaracao.h"

#include "AmbienteJanela.h"
#include "gui/EscolhaPasta.h"
#include "gui/operations/TMsgPendencia.h"
#include "gui/operations/TfrConfirmacaoConversao.h"
#include "operations/DeclaracaoParaEntrega.h"
#include "operations/delivery/GeradorTXT.h"
#include "textformat/RepositorioDeclaracaoCentralTXT.h"

#include "model/declaration/Declaracao.h"
#include "model/declaration/RendPJ.h"

#include <QGuiApplication>
#include <QImage>
#include <QRadioButton>
#include <QScreen>

#include <filesystem>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

namespace fs = std::filesystem;
const std::string Cpf = "12345678909";
// Built from Cpf, so it has to stay below it: constants of one file are initialised in the order
// they are written. Here it gives "12345678909-ZIRK-2007-2006-ORIGI.DEC".
const std::string NomeEntrega = Cpf + "-ZIRK-2007-2006-ORIGI.DEC";

// The folder chooser answers as the test says while the object lives.
class PastaRespondida
{
public:
    // Installing returns the chooser that was there before, kept for the destructor. The lambda
    // holds its own copy of the answer, as the parameter is gone by the time the chooser is
    // called; std::nullopt plays a cancelled choice.
    explicit PastaRespondida(std::optional<std::string> resposta)
        : m_anterior(EscolhaPasta::Instalar(
            [resposta](QWidget *, const std::string &, const std::string &) { return resposta; }))
    {
    }
    // Puts the earlier chooser back, so an answer lasts no longer than its block. Nested objects
    // have to end in reverse order, which scopes give by themselves.
    ~PastaRespondida() { EscolhaPasta::Instalar(m_anterior); }

private:
    EscolhaPasta::Escolhedor m_anterior;
};

// The program's facade is the test's, as the pending-issue check reaches it.
class TfmGravarDeclaracaoTest : public AmbienteJanela
{
protected:
    TfmGravarDeclaracaoTest()
        : gravadas(GeradorTXT::PastaDasGravadas())
    {
        // Does nothing when the folder already exists, so the fixture can be built again for each
        // test.
        fs::create_directories(gravadas);
    }

    std::unique_ptr<TfmGravarDeclaracao> Dialogo()
    {
        auto dialogo = std::make_unique<TfmGravarDeclaracao>(fachada, nullptr);
        return dialogo;
    }
    static void Escolher(TfmGravarDeclaracao &dialogo, const char *unidade)
    {
        // The click runs the button's handlers before it returns. For the folder unit, a
        // PastaRespondida therefore has to be alive around this call.
        dialogo.Unidade(unidade)->click();
    }
    static void Selecionar(TfmGravarDeclaracao &dialogo)
    {
        // Takes the first row without a check, so a declaration must have been stored before the
        // dialog lists them.
        dialogo.Lista()->ListView()->topLevelItem(0)->setSelected(true);
    }
    IdDeclaracao Escrita(const std::string &arquivo) const
    {
        // Reads the identification from the written file and not from the store, so it shows what
        // the file really holds. The result is dereferenced unchecked, hence the callers assert
        // that the file exists first; it is returned by value because the reader ends here.
        RepositorioDeclaracaoCentralTXT lido(DocumentoTXT::TipoDeclaracao, arquivo, {}, fachada);
        lido.ValidarArquivo();
        return *lido.LerIdDeclaracao();
    }

    // File names are appended to it directly, so it has to end in a separator.
    std::string gravadas;
};

// A complete declaration whose simplified result is better is offered the conversion, with both
// results side by side; the file written is of the model the answer leaves.
TEST_F(TfmGravarDeclaracaoTest, PropostaDeConversaoDecideOModeloDoArquivo)
{
    for (const bool aceita : {false, true}) {
        IdDeclaracao id = GuardarParaEntrega(*fachada, Cpf);
        fachada->LimparReferenciasRepositorio(IdDeclaracao());
        mensagens->pedidos.clear();
        auto dialogo = Dialogo();
        Escolher(*dialogo, TfmGravarDeclaracao::UnidadeGravadas);
        Selecionar(*dialogo);
        ASSERT_TRUE(dialogo->bGravar()->isEnabled());
        // Queued before the write, since the box is modal and the handler would not return until
        // it is answered. The simplified model pays 2.435,29 against 5.506,27, which is 3.070,98
        // less, so the conversion is offered.
        respostas.Quando<TfrConfirmacaoConversao>([aceita](TfrConfirmacaoConversao &confirmacao) {
            EXPECT_EQ(confirmacao.bvRestituirSimp()->text().toStdString(), "0,00");
            EXPECT_EQ(confirmacao.bvPagarSimp()->text().toStdString(), "2.435,29");
            EXPECT_EQ(confirmacao.bvRestituirCompleta()->text().toStdString(), "0,00");
            EXPECT_EQ(confirmacao.bvPagarCompleta()->text().toStdString(), "5.506,27");
            (aceita ? confirmacao.bGravar() : confirmacao.bCancelar())->click();
        });
        dialogo->bGravarClick();
        const std::string arquivo = gravadas + NomeEntrega;
        ASSERT_TRUE(fs::exists(arquivo)) << aceita;
        // Accepting turns the declaration into the simplified one, so GetCompleta is the opposite
        // of the answer.
        EXPECT_EQ(Escrita(arquivo).GetCompleta(), !aceita);
        EXPECT_TRUE(Escrita(arquivo).GetGerada());
        const std::vector<std::string> textos = Mensagens();
        EXPECT_EQ(textos.back(), TMsgErro::FmtMsgErr(TfmGravarDeclaracao::ConcluidaSemTransmissor));
        EXPECT_NE(std::find(textos.begin(), textos.end(),
                            TMsgErro::FmtMsgErr(TfmGravarDeclaracao::GravaraNaPasta, {gravadas})),
                  textos.end());
        EXPECT_EQ(OutroPrograma()->RecuperarIdDeclaracao(Cpf)->GetCompleta(), !aceita);
        // Without this the second round would find the first round's file and pass its existence
        // check even if nothing were written.
        fs::remove(arquivo);
        fachada->ExcluirDeclaracao(id);
    }
}

// A folder that cannot be written gives its message and nothing is left in it; a chooser cancelled
// leaves no unit, and the write asks for one.
TEST_F(TfmGravarDeclaracaoTest, DestinoQueNaoSeGravaNaoRecebeNada)
{
    GuardarParaEntrega(*fachada, Cpf, 10000, 0);
    fachada->LimparReferenciasRepositorio(IdDeclaracao());
    auto dialogo = Dialogo();
    Selecionar(*dialogo);
    {
        PastaRespondida cancelada(std::nullopt);
        Escolher(*dialogo, TfmGravarDeclaracao::UnidadePasta);
    }
    // The cancelled choice leaves no destination, which is what makes the write below ask for a
    // unit.
    EXPECT_FALSE(dialogo->PastaDestino());
    dialogo->bGravarClick();
    EXPECT_EQ(Mensagens(), std::vector<std::string> {TMsgErro::FmtMsgErr(TfmGravarDeclaracao::SemUnidade)});

    const std::string ausente = ambiente.Pasta().Texto() + "ausente";
    {
        PastaRespondida escolhida(ausente);
        Escolher(*dialogo, TfmGravarDeclaracao::UnidadePasta);
    }
    mensagens->pedidos.clear();
    dialogo->bGravarClick();
    // The path was given without a final slash and the message shows one: "ausente" comes back as
    // "ausente/".
    EXPECT_EQ(Mensagens().back(),
              TMsgErro::FmtMsgErr("%s", {"Pasta de gravação não encontrada: " + ausente + "/."}));
    EXPECT_FALSE(fs::exists(ausente));
    // A failed write must not leave the stored declaration marked as generated.
    EXPECT_FALSE(OutroPrograma()->RecuperarIdDeclaracao(Cpf)->GetGerada());
}

// A declaration written and delivered to the chosen folder says so on selection instead of failing
// silently; a first declaration cannot be written there again, a rectifying one after a "Sim".
TEST_F(TfmGravarDeclaracaoTest, DeclaracaoJaEntregueDizAoSerSelecionada)
{
    IdDeclaracao id = GuardarParaEntrega(*fachada, Cpf, 10000, 0);
    GeradorTXT(fachada).GravarArquivoEntrega(id, gravadas);
    // The receipt has the delivery file's base name, in the same folder, with .REC for .DEC; the
    // pair is what makes the declaration count as delivered.
    EscreverRecibo(gravadas + Cpf + "-ZIRK-2007-2006-ORIGI.REC", Cpf);
    fachada->LimparReferenciasRepositorio(IdDeclaracao());
    mensagens->pedidos.clear();
    auto dialogo = Dialogo();
    Escolher(*dialogo, TfmGravarDeclaracao::UnidadeGravadas);
    Selecionar(*dialogo);
    EXPECT_EQ(Mensagens(),
              std::vector<std::string> {TMsgErro::FmtMsgErr(TfmGravarDeclaracao::EntregueOriginal)});
    EXPECT_FALSE(dialogo->bGravar()->isEnabled());

    // A folder gone between the choice and the selection is reported at once.
    auto outro = Dialogo();
    const std::string ausente = ambiente.Pasta().Texto() + "ausente";
    {
        PastaRespondida escolhida(ausente);
        Escolher(*outro, TfmGravarDeclaracao::UnidadePasta);
    }
    mensagens->pedidos.clear();
    Selecionar(*outro);
    EXPECT_EQ(Mensagens(),
              std::vector<std::string> {
                  TMsgErro::FmtMsgErr("%s", {"Pasta de gravação não encontrada: " + ausente + "/."})});
    // Unlike a delivered declaration, a missing folder leaves the write button enabled.
    EXPECT_TRUE(outro->bGravar()->isEnabled());
}

// Blocking errors stop the write after their question; warnings only let the user cancel, correct
// (the dialog closes with the pending-issue window open) or write.
TEST_F(TfmGravarDeclaracaoTest, PendenciasDecidemAGravacao)
{
    IdDeclaracao id = GuardarParaEntrega(*fachada, Cpf, 10000, 0);
    // An unanswered address-change question is the blocking error of the first part.
    fachada->RecuperarDeclaracao(id)->SetMudancaEndereco(Declaracao::SemResposta);
    fachada->SalvarDeclaracao(id);
    fachada->LimparReferenciasRepositorio(id);
    const std::string arquivo = gravadas + NomeEntrega;
    {
        auto dialogo = Dialogo();
        Escolher(*dialogo, TfmGravarDeclaracao::UnidadeGravadas);
        Selecionar(*dialogo);
        mensagens->respostas = {ResultadoModal::Nao};
        dialogo->bGravarClick();
        EXPECT_EQ(Mensagens().back(), TMsgErro::FmtMsgErr(TfmGravarDeclaracao::ErrosImpeditivos));
        EXPECT_FALSE(fs::exists(arquivo));
    }
    // Answering it removes the blocking error; the payer's name emptied next leaves only a
    // warning.
    fachada->RecuperarDeclaracao(id)->SetMudancaEndereco(0);
    fachada->RecuperarRendimentosPJ(id, false)->GetItem(0)->SetNomeFontePagadora("");
    fachada->SalvarRendimentosPJ(id, false);
    fachada->SalvarDeclaracao(id);
    fachada->LimparReferenciasRepositorio(id);
    // Cancel has to come first: the file written in the second round stays and would make the
    // cancelled round fail.
    for (const bool gravar : {false, true}) {
        auto dialogo = Dialogo();
        Escolher(*dialogo, TfmGravarDeclaracao::UnidadeGravadas);
        Selecionar(*dialogo);
        respostas.Quando<TMsgPendencia>([gravar](TMsgPendencia &pergunta) {
            EXPECT_TRUE(pergunta.bGravar()->isDefault());
            (gravar ? pergunta.bGravar() : pergunta.bCancelar())->click();
        });
        dialogo->bGravarClick();
        EXPECT_EQ(fs::exists(arquivo), gravar);
    }
}

TEST_F(TfmGravarDeclaracaoTest, ConfirmacaoDaConversaoLadoALado)
{
    // Each pair is refund then amount to pay, the simplified model first and the complete one
    // second.
    TfrConfirmacaoConversao confirmacao({10, 0}, {0, 50});
    EXPECT_EQ(confirmacao.windowTitle().toStdString(), "Confirmação");
    EXPECT_EQ(confirmacao.bvRestituirSimp()->text().toStdString(), "10,00");
    EXPECT_EQ(confirmacao.bvPagarSimp()->text().toStdString(), "0,00");
    EXPECT_EQ(confirmacao.bvRestituirCompleta()->text().toStdString(), "0,00");
    EXPECT_EQ(confirmacao.bvPagarCompleta()->text().toStdString(), "50,00");
    EXPECT_EQ(confirmacao.bGravar()->text().toStdString(), "&Sim");
    EXPECT_TRUE(confirmacao.bGravar()->isDefault());
    EXPECT_EQ(confirmacao.bCancelar()->text().toStdString(), "&Não");
    // Closing the box without pressing either button counts as a refusal.
    respostas.Quando<TfrConfirmacaoConversao>([](TfrConfirmacaoConversao &dialogo) { dialogo.reject(); });
    EXPECT_FALSE(TfrConfirmacaoConversao::ConfirmarConversao({10, 0}, {0, 50}, nullptr));
}

// The window as shown on the screen: what the display holds where the window lies when there is one
// (under Xvfb), else the window drawn by itself (offscreen).
QImage Fotografar(QWidget &janela, const std::string &nome)
{
    MostrarAtiva(janela);
    QImage imagem;
    if (QScreen *tela = janela.screen(); tela && QGuiApplication::platformName() == "xcb")
        imagem = tela->grabWindow(janela.winId()).toImage();
    // Covers both a platform other than xcb and a screen capture that came back empty.
    if (imagem.isNull())
        imagem = janela.grab().toImage();
    imagem.save(QString::fromStdString((fs::current_path() / nome).string()));
    return imagem;
}

// The two dialogs as a person sees them, kept as PNGs beside the tests.
TEST_F(TfmGravarDeclaracaoTest, DialogosDesenhados)
{
    GuardarParaEntrega(*fachada, Cpf);
    // A second declaration gives the list more than one row in the picture.
    GuardarParaEntrega(*fachada, "11144477735");
    fachada->LimparReferenciasRepositorio(IdDeclaracao());
    auto dialogo = Dialogo();
    Escolher(*dialogo, TfmGravarDeclaracao::UnidadeGravadas);
    Selecionar(*dialogo);
    const QImage gravacao = Fotografar(*dialogo, "gravar_declaracao.png");
    EXPECT_GE(gravacao.width(), 600) << "the list's three columns fit";
    // The button's own corner translated into the dialog's coordinates, to compare it with the
    // picture's rectangle.
    const QPoint botao = dialogo->bGravar()->mapTo(dialogo.get(), QPoint(0, 0));
    EXPECT_TRUE(QRect(QPoint(0, 0), gravacao.size()).contains(botao)) << "the buttons are inside the window";

    TfrConfirmacaoConversao confirmacao({0, 2435.29}, {0, 5506.27});
    const QImage comparacao = Fotografar(confirmacao, "confirmacao_conversao.png");
    const QLabel *valor = confirmacao.bvPagarCompleta();
    // The text's width in the label's own font; a narrower label would cut the amount.
    EXPECT_GE(valor->width(), valor->fontMetrics().horizontalAdvance(valor->text())) << "values shown whole";
    EXPECT_FALSE(comparacao.isNull());
}

} // namespace
} // namespace zirk::teste
