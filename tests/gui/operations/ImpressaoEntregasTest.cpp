#include "../AjudaNasCaixas.h"
#include "../RespostasModais.h"
#include "../Teclado.h"
#include "../printing/EntregaTransmitidaDeTeste.h"
#include "../printing/text/SistemaImpressaoDeTeste.h"
#include "common/SaidaDeTeste.h"
#include "common/base/ApresentadorGravador.h"
#include "common/printing/AplicacaoQt.h"
#include "common/printing/VisualizacaoParaPdf.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/EscolhaPasta.h"
#include "gui/operations/TfrImpressaoDarfMulta.h"
#include "gui/operations/TfrImpressaoRecibo.h"
#include "printing/text/ImpTexto.h"
#include "printing/text/ImpressaoReciboTXT.h"

#include <QLabel>
#include <QListWidget>
#include <QTreeWidget>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zirk::teste {
namespace {

namespace fs = std::filesystem;

const CamposRC Multa = {{"IN_ACAOFISCAL", "0"},
                        {"NM_DELEGADO", "MARIA DAS DORES"},
                        {"NR_CARGO", "1"},
                        {"DT_VENCIMENTO", "20070615"},
                        {"QT_MESES", "03"},
                        {"VR_MULTA", "000000017574"},
                        {"NR_DISTRIBUICAO", "20070000012345"}};

// A delivered pair in its own folder, the print dialogs over it, their boxes recorded and their
// pages sent to a PDF file.
class ImpressaoEntregasTest : public EntregaTransmitidaDeTeste
{
protected:
    ImpressaoEntregasTest()
    {
        AplicacaoQt::Garantir();
        GravarEntrega();
        // The signature of a receipt is checked with the key of the program's folder.
        ambiente.Pasta().Escrever("PLIXOR32.INI", "[Assinatura]\r\nChave=chave de teste\r\n");
    }

    std::vector<std::string> Textos()
    {
        std::vector<std::string> textos;
        for (const PedidoMensagem &pedido : mensagens->pedidos)
            textos.push_back(pedido.texto);
        return textos;
    }
    bool Mostrada(const std::string &texto)
    {
        const auto textos = Textos();
        return std::find(textos.begin(), textos.end(), texto) != textos.end();
    }

    // Another declarant's delivery beside the fixture's, with a receipt file beside it: enough to be
    // listed.
    void GravarEntregaDe(const std::string &cpf, const std::string &nome)
    {
        IdDeclaracao &chave
            = fachada->Cadastro<CadastroDeclaracoes>().RecuperarDeclaracao(id)->GetIdDeclaracao();
        chave.SetCPF(cpf);
        chave.SetNome(nome);
        const std::string base = cpf + "-ZIRK-2007-2006-ORIGI";
        EntregaDeclaracao::Gravar(fachada, id, Pasta() + base + ".DEC");
        entregas.Escrever(base + ".REC", "");
    }
    static std::vector<std::string> CPFsListados(const DialogoImpressaoEntregas &dialogo)
    {
        std::vector<std::string> cpfs;
        QListWidget *lista = dialogo.Recibos()->ListBox();
        for (int i = 0; i < lista->count(); ++i)
            cpfs.push_back(lista->item(i)->text().left(14).toStdString());
        return cpfs;
    }
    // Whether the last help asked named that topic.
    bool PediuTopico(int topico)
    {
        const bool pediu = mensagens->pedidos.size() == 1
            && mensagens->pedidos[0].texto.find("(tópico " + std::to_string(topico) + ")")
                != std::string::npos;
        mensagens->pedidos.clear();
        return pediu;
    }

    static void SelecionarTudo(DialogoImpressaoEntregas &dialogo)
    {
        dialogo.Recibos()->ListBox()->selectAll();
    }

    // Every receipt of the folder printed in text mode, the mode's question answered with OK; the
    // boxes shown before are forgotten.
    void ImprimirTudoEmTexto(TfrImpressaoRecibo &dialogo)
    {
        dialogo.Listar(Pasta());
        SelecionarTudo(dialogo);
        dialogo.rbTexto()->setChecked(true);
        mensagens->pedidos.clear();
        mensagens->respostas = {ResultadoModal::Ok};
        dialogo.btImprimir()->click();
    }

    MensagensGravadas mensagens;
    AjudaNasCaixas ajuda {AjudaZirk::Arquivo, mensagens};
    std::string pdf = Pasta() + "impresso.pdf";
    VisualizacaoParaPdf visualizacao {pdf};
};

// The delivered pair is listed with its declaration, checked when chosen, and printed; the printed
// row is deselected and the run ends with its closing box.
TEST_F(ImpressaoEntregasTest, ReciboListadoConferidoEImpresso)
{
    GravarRecibo(NomeBase + ".REC");
    TfrImpressaoRecibo dialogo(fachada, ambiente.Configuracao(), mensagens, &visualizacao);
    dialogo.Listar(Pasta());
    ASSERT_EQ(dialogo.Recibos()->ListBox()->count(), 1);
    SelecionarTudo(dialogo);
    EXPECT_EQ(dialogo.LabelCPF()->text().toStdString(), "CPF: 111.444.777-35");
    EXPECT_EQ(dialogo.LabelNome()->text().toStdString(), "Nome: ANA DE SOUZA");
    EXPECT_TRUE(dialogo.btImprimir()->isEnabled());
    EXPECT_TRUE(dialogo.rbTexto()->isEnabled());
    dialogo.btImprimir()->click();
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_EQ(visualizacao.nomeDocumento, "111.444.777-35-Recibo-ZIRK 2007");
    EXPECT_TRUE(dialogo.Recibos()->LinhasSelecionadas().empty());
    EXPECT_EQ(Textos(), std::vector<std::string>({DialogoImpressaoEntregas::FimImpressao}));
}

// Each entry is the CPF, the letter of an original or a rectifying declaration and the name, in both
// dialogs, with the legend of the letter once a folder is listed; no column of receipts, names or
// states of the stored declarations.
TEST_F(ImpressaoEntregasTest, EntradasComCPFLetraENomeEALegendaDaLetra)
{
    GravarRecibo(NomeBase + ".REC", {}, Multa);
    TfrImpressaoRecibo recibo(fachada, ambiente.Configuracao(), mensagens, &visualizacao);
    TfrImpressaoDarfMulta multa(fachada, ambiente.Configuracao(), mensagens, &visualizacao);
    for (DialogoImpressaoEntregas *dialogo :
         std::initializer_list<DialogoImpressaoEntregas *> {&recibo, &multa}) {
        SCOPED_TRACE(dialogo->objectName().toStdString());
        EXPECT_EQ(dialogo->Lista(), nullptr);
        EXPECT_EQ(dialogo->findChild<QTreeWidget *>(), nullptr);
        auto *original = dialogo->findChild<QLabel *>("lCompleta");
        auto *retificadora = dialogo->findChild<QLabel *>("lSimplificada");
        ASSERT_TRUE(original && retificadora);
        EXPECT_FALSE(original->isVisibleTo(dialogo));
        dialogo->Listar(Pasta());
        ASSERT_EQ(dialogo->Recibos()->ListBox()->count(), 1);
        EXPECT_EQ(dialogo->Recibos()->ListBox()->item(0)->text().toStdString(),
                  "111.444.777-35   O   ANA DE SOUZA");
        EXPECT_EQ(original->text().toStdString(), "O - Original");
        EXPECT_EQ(retificadora->text().toStdString(), "R - Retificadora");
        EXPECT_TRUE(original->isVisibleTo(dialogo));
        EXPECT_TRUE(retificadora->isVisibleTo(dialogo));
        dialogo->grab().save(
            QString::fromStdString(ArquivoDeSaida(dialogo->objectName().toStdString() + ".png").string()));
    }
    IdDeclaracao retificadora;
    retificadora.SetCPF("39053344705");
    retificadora.SetNome("JOSE LIMA");
    retificadora.SetRetificadora(1);
    EXPECT_EQ(ListaDeRecibos::Entrada(retificadora), "390.533.447-05   R   JOSE LIMA");
}

// "Pastas" asks for the folder every time it is pressed, in both dialogs, the second time too; a
// cancelled choice lists the folder of the previous list again.
TEST_F(ImpressaoEntregasTest, PastasAbreAEscolhaACadaVez)
{
    GravarRecibo(NomeBase + ".REC", {}, Multa);
    std::vector<std::optional<std::string>> respostas;
    int perguntas = 0;
    const EscolhaPasta escolha([&](QWidget *, const std::string &, const std::string &,
                                   const std::string &) -> std::optional<std::string> {
        ++perguntas;
        const auto resposta = respostas.front();
        respostas.erase(respostas.begin());
        return resposta;
    });
    const std::string pasta = Pasta().substr(0, Pasta().size() - 1);
    TfrImpressaoRecibo recibo(fachada, ambiente.Configuracao(), mensagens, &visualizacao, nullptr, escolha);
    TfrImpressaoDarfMulta multa(fachada, ambiente.Configuracao(), mensagens, &visualizacao, nullptr, escolha);
    for (DialogoImpressaoEntregas *dialogo :
         std::initializer_list<DialogoImpressaoEntregas *> {&recibo, &multa}) {
        perguntas = 0;
        respostas = {pasta, pasta, std::nullopt};
        for (int vez = 1; vez <= 3; ++vez) {
            SCOPED_TRACE(vez);
            dialogo->SbPastas()->click();
            EXPECT_EQ(perguntas, vez);
            EXPECT_EQ(dialogo->Pasta(), Pasta());
            EXPECT_EQ(CPFsListados(*dialogo), std::vector<std::string> {"111.444.777-35"});
        }
    }
}

// The delivered declarations listed from "Pastas" are walked by their arrows: the list has the keyboard
// once listed, Down chooses the second row (a receipt that is no receipt, told as such) and Up the first,
// and Enter prints the row chosen.
TEST_F(ImpressaoEntregasTest, ReciboEscolhidoPorTeclas)
{
    GravarRecibo(NomeBase + ".REC");
    GravarEntregaDe("52998224725", "BRUNO LIMA");
    const std::string pasta = Pasta().substr(0, Pasta().size() - 1);
    const EscolhaPasta escolha([&](QWidget *, const std::string &, const std::string &,
                                   const std::string &) -> std::optional<std::string> { return pasta; });
    TfrImpressaoRecibo dialogo(fachada, ambiente.Configuracao(), mensagens, &visualizacao, nullptr, escolha);
    RespostasModais respostas;
    respostas.Quando<TfrImpressaoRecibo>([](TfrImpressaoRecibo &) {
        // "Pastas", after the button of the program's folder.
        teclado::Tab();
        teclado::Espaco();
        teclado::Seta(Qt::Key_Down);
        teclado::Seta(Qt::Key_Up);
        teclado::Enter();
        teclado::Esc();
    });
    dialogo.exec();
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(CPFsListados(dialogo), std::vector<std::string>({"111.444.777-35", "529.982.247-25"}));
    EXPECT_EQ(visualizacao.exibicoes, 1);
    EXPECT_EQ(visualizacao.nomeDocumento, "111.444.777-35-Recibo-ZIRK 2007");
    ASSERT_EQ(Textos().size(), 2u) << "the damaged receipt told, then the print's end";
    EXPECT_EQ(Textos().back(), DialogoImpressaoEntregas::FimImpressao);
}

// A folder whose delivery file has no receipt lists nothing and says how to get one.
TEST_F(ImpressaoEntregasTest, SemReciboNadaListado)
{
    TfrImpressaoRecibo dialogo(fachada, ambiente.Configuracao(), mensagens, &visualizacao);
    dialogo.Listar(Pasta());
    EXPECT_EQ(dialogo.Recibos()->ListBox()->count(), 0);
    EXPECT_EQ(Textos(), std::vector<std::string>({TfrImpressaoRecibo::SemRecibo}));
}

// A receipt whose signature does not match its delivery file is refused with its message in both
// modes: nothing is printed, the row stays selected and no closing box claims a print.
TEST_F(ImpressaoEntregasTest, ReciboDeOutraEntregaRecusadoNosDoisModos)
{
    GravarRecibo(NomeBase + ".REC", {{"ASSINATURA", "ABCDEFGHIJ"}});
    const std::string recusa = "As informações do recibo de entrega/darf de multa não correspondem à "
                               "declaração selecionada.\rO recibo/darf não será impresso.";
    for (bool texto : {false, true}) {
        TfrImpressaoRecibo dialogo(fachada, ambiente.Configuracao(), mensagens, &visualizacao);
        dialogo.Listar(Pasta());
        ASSERT_EQ(dialogo.Recibos()->ListBox()->count(), 1);
        SelecionarTudo(dialogo);
        EXPECT_FALSE(dialogo.btImprimir()->isEnabled());
        mensagens->pedidos.clear();
        mensagens->respostas = {ResultadoModal::Ok};
        dialogo.rbTexto()->setChecked(texto);
        dialogo.btImprimirClick();
        EXPECT_FALSE(fs::exists(pdf));
        EXPECT_EQ(visualizacao.exibicoes, 0);
        EXPECT_TRUE(Mostrada(recusa)) << texto;
        EXPECT_FALSE(Mostrada(DialogoImpressaoEntregas::FimImpressao)) << texto;
        EXPECT_EQ(dialogo.Recibos()->LinhasSelecionadas().size(), 1u);
    }
}

// A receipt with a fine notice is refused in text mode with its message, and the run is not told
// as a print.
TEST_F(ImpressaoEntregasTest, ReciboComMultaNaoContaComoImpressoEmTexto)
{
    GravarRecibo(NomeBase + ".REC", {}, Multa);
    TfrImpressaoRecibo dialogo(fachada, ambiente.Configuracao(), mensagens, &visualizacao);
    ImprimirTudoEmTexto(dialogo);
    EXPECT_EQ(Textos(),
              std::vector<std::string>({TfrImpressaoRecibo::AvisoTexto, ImpressaoReciboTXT::MensagemMulta}));
    // The question of the text mode is a warning with OK and Cancel, as on the declaration's print dialog.
    EXPECT_EQ(mensagens->pedidos.front().tipo, TipoMensagem::Aviso);
    EXPECT_EQ(mensagens->pedidos.front().botoes, BotaoOk | BotaoCancelar);
}

// In text mode the printed row stays selected; the run ends with its closing box only when the
// printer took the job, and a port that cannot be opened is told instead.
TEST_F(ImpressaoEntregasTest, ReciboEmTextoFicaSelecionadoESoTerminaQuandoImpresso)
{
    GravarRecibo(NomeBase + ".REC");
    for (const bool falha : {false, true}) {
        SCOPED_TRACE(falha ? "porta com falha" : "porta aberta");
        auto sistema = std::make_shared<SistemaImpressaoDeTeste>(Pasta());
        sistema->entradaDispositivos = "winspool,LPT1:";
        if (falha)
            sistema->falhaAoAbrir = "Dispositivo ocupado";
        TfrImpressaoRecibo dialogo(fachada, ambiente.Configuracao(), mensagens, &visualizacao, nullptr, {},
                                   std::make_shared<ExecucaoImpTexto>(sistema));
        ImprimirTudoEmTexto(dialogo);
        EXPECT_EQ(dialogo.Recibos()->LinhasSelecionadas().size(), 1u);
        const std::string fim = falha ? std::string(ImpTexto::FalhaPorta) + "LPT1\rDispositivo ocupado"
                                      : std::string(DialogoImpressaoEntregas::FimImpressao);
        EXPECT_EQ(Textos(), std::vector<std::string>({TfrImpressaoRecibo::AvisoTexto, fim}));
    }
}

// The fine's dialog lists a delivery only while its receipt carries a real notice, and then prints
// its DARF.
TEST_F(ImpressaoEntregasTest, DarfDeMultaSomenteComNotificacao)
{
    for (const std::optional<CamposRC> &semMulta :
         {std::optional<CamposRC>(), std::optional<CamposRC>(CamposRC {{"IN_ACAOFISCAL", "1"}})}) {
        GravarRecibo(NomeBase + ".REC", {}, semMulta);
        TfrImpressaoDarfMulta dialogo(fachada, ambiente.Configuracao(), mensagens, &visualizacao);
        mensagens->pedidos.clear();
        dialogo.Listar(Pasta());
        EXPECT_EQ(dialogo.Recibos()->ListBox()->count(), 0);
        EXPECT_EQ(Textos(), std::vector<std::string>({TfrImpressaoDarfMulta::SemDarf}));
    }
    GravarRecibo(NomeBase + ".REC", {}, Multa);
    TfrImpressaoDarfMulta dialogo(fachada, ambiente.Configuracao(), mensagens, &visualizacao);
    mensagens->pedidos.clear();
    dialogo.Listar(Pasta());
    ASSERT_EQ(dialogo.Recibos()->ListBox()->count(), 1);
    SelecionarTudo(dialogo);
    dialogo.btImprimir()->click();
    EXPECT_TRUE(fs::exists(pdf));
    EXPECT_EQ(Textos(), std::vector<std::string>({DialogoImpressaoEntregas::FimImpressao}));
}

// The receipts are listed in file-name order (by CPF) at the start and by name when asked; a change
// of order lists the folder again, with nothing selected or shown, and each row still stands for its
// own file.
TEST_F(ImpressaoEntregasTest, RecibosOrdenadosPorCPFOuPorNome)
{
    GravarEntregaDe("52998224725", "ANA DE SOUZA");
    GravarEntregaDe("39053344705", "ANA DE SOUZA");
    GravarEntregaDe("11144477735", "MARIA LIMA");
    TfrImpressaoRecibo dialogo(fachada, ambiente.Configuracao(), mensagens, &visualizacao);
    EXPECT_TRUE(dialogo.rbCPF()->isChecked());
    EXPECT_EQ(dialogo.findChild<QLabel *>("Label4")->text().toStdString(), "Ordenar por:");
    dialogo.rbNome()->setChecked(true); // nothing listed yet: nothing to list again
    EXPECT_TRUE(Textos().empty());
    dialogo.rbCPF()->setChecked(true);
    dialogo.Listar(Pasta());
    const std::vector<std::string> porCPF = {"111.444.777-35", "390.533.447-05", "529.982.247-25"};
    EXPECT_EQ(CPFsListados(dialogo), porCPF);

    dialogo.Recibos()->ListBox()->item(0)->setSelected(true);
    EXPECT_EQ(dialogo.LabelCPF()->text().toStdString(), "CPF: 111.444.777-35");
    dialogo.rbNome()->setChecked(true);
    // Equal names keep their file-name order.
    EXPECT_EQ(CPFsListados(dialogo),
              std::vector<std::string>({"390.533.447-05", "529.982.247-25", "111.444.777-35"}));
    EXPECT_TRUE(dialogo.Recibos()->LinhasSelecionadas().empty());
    EXPECT_TRUE(dialogo.LabelCPF()->text().isEmpty());
    EXPECT_FALSE(dialogo.btImprimir()->isEnabled());
    const std::vector<std::pair<int, std::string>> linhas
        = {{0, "CPF: 390.533.447-05"}, {2, "CPF: 111.444.777-35"}};
    for (const auto &[linha, cpf] : linhas) {
        dialogo.Recibos()->ListBox()->clearSelection();
        dialogo.Recibos()->ListBox()->item(linha)->setSelected(true);
        EXPECT_EQ(dialogo.LabelCPF()->text().toStdString(), cpf) << linha;
        EXPECT_EQ(dialogo.Pasta(), Pasta());
    }

    dialogo.rbCPF()->setChecked(true);
    EXPECT_EQ(CPFsListados(dialogo), porCPF);
}

// Names compare character by character with case counting, and equal names keep their order.
TEST_F(ImpressaoEntregasTest, OrdemPorNomeCaracterACaracter)
{
    std::vector<IdDeclaracaoPtr> chaves;
    for (const char *nome : {"Bia", "ANA", "bia", "ANA", "Ze"}) {
        chaves.push_back(std::make_shared<IdDeclaracao>());
        chaves.back()->SetNome(nome);
    }
    EXPECT_EQ(TfrImpressaoRecibo::OrdenarPorNome(chaves), std::vector<size_t>({1, 3, 0, 4, 2}));
    EXPECT_TRUE(TfrImpressaoRecibo::OrdenarPorNome({}).empty());
}

// Each dialog's "&Ajuda" opens its topic, the button for printing troubles opens that topic, and the
// rest of the dialog carries the dialog's own topic.
TEST_F(ImpressaoEntregasTest, BotoesDeAjudaAbremSeusTopicos)
{
    struct Caso
    {
        const char *nome;
        std::function<std::unique_ptr<DialogoImpressaoEntregas>()> criar;
        int topicoAjuda;
    };
    const Caso casos[] = {
        {"recibo",
         [&] {
             return std::make_unique<TfrImpressaoRecibo>(fachada, ambiente.Configuracao(), mensagens,
                                                         &visualizacao);
         },
         15509},
        {"darf",
         [&] {
             return std::make_unique<TfrImpressaoDarfMulta>(fachada, ambiente.Configuracao(), mensagens,
                                                            &visualizacao);
         },
         6},
    };
    for (const Caso &caso : casos) {
        std::unique_ptr<DialogoImpressaoEntregas> dialogo = caso.criar();
        EXPECT_EQ(AjudaZirk::ContextoDe(dialogo.get()), 15509) << caso.nome;
        EXPECT_EQ(AjudaZirk::ContextoDe(dialogo->btImprimir()), 15509) << caso.nome;
        EXPECT_EQ(dialogo->btAjuda()->text().toStdString(), "&Ajuda") << caso.nome;
        EXPECT_FALSE(dialogo->btAjuda()->isDefault()) << caso.nome;
        EXPECT_TRUE(dialogo->btImprimir()->isDefault()) << caso.nome;
        mensagens->pedidos.clear();
        dialogo->btAjuda()->click();
        EXPECT_TRUE(PediuTopico(caso.topicoAjuda)) << caso.nome;
        EXPECT_EQ(dialogo->BitBtn2()->text().toStdString(),
                  "Caso haja &dificuldade na impressão, clique aqui.")
            << caso.nome;
        dialogo->BitBtn2()->click();
        EXPECT_TRUE(PediuTopico(17010)) << caso.nome;
    }
}

} // namespace
} // namespace zirk::teste
