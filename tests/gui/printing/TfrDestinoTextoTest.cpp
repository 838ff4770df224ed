#include "gui/printing/TfrDestinoTexto.h"

#include "RespostasModais.h"
#include "common/PastaTemporaria.h"
#include "common/base/ApresentadorGravador.h"
#include "common/printing/AplicacaoQt.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zirk::teste {
namespace {

struct Proposto
{
    std::string arquivo;
    std::string codificacao;
};

Proposto PropostoEm(const TfrDestinoTexto &dialogo)
{
    return {dialogo.findChild<QLineEdit *>("eArquivo")->text().toStdString(),
            dialogo.findChild<QComboBox *>("cbCodificacao")->currentText().toStdString()};
}

// "&OK", as a person presses it.
void Confirmar(TfrDestinoTexto &dialogo)
{
    dialogo.findChild<QPushButton *>("bOk")->click();
}

QRadioButton *OpcaoDoArquivo(const TfrDestinoTexto &dialogo)
{
    for (QRadioButton *opcao : dialogo.findChildren<QRadioButton *>())
        if (opcao->text() == "Gravar em &arquivo de texto")
            return opcao;
    return nullptr;
}

// The text file and its characters chosen in "Impressão em modo texto" are proposed again by the next text
// print of the same printout in the same run, and the dialog comes back on the place chosen last; a print
// sent elsewhere (the preview) changes nothing of the file and its characters.
TEST(TfrDestinoTexto, ArquivoECodificacaoLembradosNaExecucao)
{
    AplicacaoQt::Garantir();
    const SistemaImpressaoQt::EscolhaDestino escolher = TfrDestinoTexto::DoPrograma(TMsgErro());
    PastaTemporaria pasta;
    const std::string arquivo = (pasta.Caminho() / "zirk-texto-escolhido.txt").string();
    std::optional<Proposto> primeiro, segundo, terceiro;
    bool segundoNoArquivo = false, terceiroNaVisualizacao = false;
    RespostasModais respostas;
    respostas.Quando<TfrDestinoTexto>([&](TfrDestinoTexto &dialogo) {
        primeiro = PropostoEm(dialogo);
        OpcaoDoArquivo(dialogo)->click();
        dialogo.findChild<QLineEdit *>("eArquivo")->setText(QString::fromStdString(arquivo));
        dialogo.findChild<QComboBox *>("cbCodificacao")->setCurrentIndex(1);
        Confirmar(dialogo);
    });
    const std::optional<DestinoTexto> escolhido = escolher({}, "");
    ASSERT_TRUE(escolhido);
    EXPECT_EQ(escolhido->tipo, DestinoTexto::Tipo::Arquivo);
    EXPECT_EQ(escolhido->codificacao, DestinoTexto::Codificacao::Utf8);

    respostas.Quando<TfrDestinoTexto>([&](TfrDestinoTexto &dialogo) {
        segundo = PropostoEm(dialogo);
        segundoNoArquivo = OpcaoDoArquivo(dialogo)->isChecked();
        dialogo.findChild<QRadioButton *>("rbDestino0")->click();
        Confirmar(dialogo);
    });
    const std::optional<DestinoTexto> visualizacao = escolher({}, "");
    ASSERT_TRUE(visualizacao);
    EXPECT_EQ(visualizacao->tipo, DestinoTexto::Tipo::Visualizacao);

    respostas.Quando<TfrDestinoTexto>([&](TfrDestinoTexto &dialogo) {
        terceiro = PropostoEm(dialogo);
        terceiroNaVisualizacao = dialogo.findChild<QRadioButton *>("rbDestino0")->isChecked();
        dialogo.reject();
    });
    EXPECT_FALSE(escolher({}, ""));
    EXPECT_EQ(respostas.Restantes(), 0u);

    ASSERT_TRUE(primeiro && segundo && terceiro);
    EXPECT_TRUE(primeiro->arquivo.ends_with(TfrDestinoTexto::NomeArquivo)) << primeiro->arquivo;
    EXPECT_EQ(primeiro->codificacao, "Windows-1252");
    EXPECT_EQ(segundo->arquivo, arquivo);
    EXPECT_EQ(segundo->codificacao, "UTF-8");
    EXPECT_TRUE(segundoNoArquivo) << "the dialog came back on the preview, not on the text file chosen";
    EXPECT_EQ(terceiro->arquivo, arquivo);
    EXPECT_EQ(terceiro->codificacao, "UTF-8");
    EXPECT_TRUE(terceiroNaVisualizacao);
}

// Each printout is proposed its own file, named as the printout: first in the folder the program runs in,
// then in the folder of the last file chosen; a printout printed to a file before is proposed that file
// again, whatever was printed between.
TEST(TfrDestinoTexto, CadaImpressoComOSeuNome)
{
    AplicacaoQt::Garantir();
    const SistemaImpressaoQt::EscolhaDestino escolher = TfrDestinoTexto::DoPrograma(TMsgErro());
    PastaTemporaria pasta;
    const std::string declaracao = "111.444.777-35-Declaração-ZIRK 2007";
    const std::string recibo = "111.444.777-35-Recibo-ZIRK 2007";
    const std::string digitado = (pasta.Caminho() / "minha declaracao.txt").string();
    std::vector<std::string> propostos;
    RespostasModais respostas;
    respostas.Quando<TfrDestinoTexto>([&](TfrDestinoTexto &dialogo) {
        propostos.push_back(PropostoEm(dialogo).arquivo);
        OpcaoDoArquivo(dialogo)->click();
        dialogo.findChild<QLineEdit *>("eArquivo")->setText(QString::fromStdString(digitado));
        Confirmar(dialogo);
    });
    for (int vez = 0; vez < 2; ++vez)
        respostas.Quando<TfrDestinoTexto>([&](TfrDestinoTexto &dialogo) {
            propostos.push_back(PropostoEm(dialogo).arquivo);
            Confirmar(dialogo);
        });
    ASSERT_TRUE(escolher({}, declaracao));
    const std::optional<DestinoTexto> doRecibo = escolher({}, recibo);
    ASSERT_TRUE(doRecibo);
    EXPECT_EQ(doRecibo->tipo, DestinoTexto::Tipo::Arquivo);
    ASSERT_TRUE(escolher({}, declaracao));
    EXPECT_EQ(respostas.Restantes(), 0u);

    EXPECT_EQ(propostos,
              (std::vector<std::string> {
                  (std::filesystem::path(QDir::currentPath().toStdString()) / (declaracao + ".txt")).string(),
                  (pasta.Caminho() / (recibo + ".txt")).string(), digitado}));
}

// A text file that is there already is replaced only when the person says so, asked as Qt's print dialog
// asks before it replaces a PDF, "Não" first to Return. "Não" keeps the file as it was, byte for byte, and
// the dialog open on the file's name for another; "Sim" goes on to print there.
TEST(TfrDestinoTexto, ArquivoExistentePerguntaAntesDeSubstituir)
{
    AplicacaoQt::Garantir();
    struct Caso
    {
        ResultadoModal resposta;
        bool escolhido;
    };
    for (const Caso &caso : {Caso {ResultadoModal::Nao, false}, Caso {ResultadoModal::Sim, true}}) {
        SCOPED_TRACE(caso.escolhido ? "Sim" : "Não");
        PastaTemporaria pasta;
        const std::string conteudo("declaração\r\n\f\r\n\0fim", 20);
        pasta.Escrever("declaracao.txt", conteudo);
        const std::string arquivo = (pasta.Caminho() / "declaracao.txt").string();
        MensagensGravadas mensagens;
        mensagens->respostas = {caso.resposta};
        const SistemaImpressaoQt::EscolhaDestino escolher = TfrDestinoTexto::DoPrograma(mensagens);
        bool abertoDepois = false;
        bool nomeComOTeclado = false;
        RespostasModais respostas;
        respostas.Quando<TfrDestinoTexto>([&](TfrDestinoTexto &dialogo) {
            OpcaoDoArquivo(dialogo)->click();
            auto *nome = dialogo.findChild<QLineEdit *>("eArquivo");
            nome->setText(QString::fromStdString(arquivo));
            Confirmar(dialogo);
            abertoDepois = dialogo.isVisible() && dialogo.result() != QDialog::Accepted;
            nomeComOTeclado = dialogo.focusWidget() == nome;
            if (abertoDepois)
                dialogo.reject();
        });
        const std::optional<DestinoTexto> escolhido = escolher({}, "");
        EXPECT_EQ(respostas.Restantes(), 0u);

        ASSERT_EQ(mensagens->pedidos.size(), 1u);
        const PedidoMensagem &pergunta = mensagens->pedidos[0];
        EXPECT_EQ(pergunta.texto, arquivo + " já existe.\nDeseja sobrescrevê-lo?");
        EXPECT_EQ(pergunta.botoes, BotaoSim | BotaoNao);
        EXPECT_TRUE(pergunta.tabulacao) << "\"Não\" is the answer of Return";
        EXPECT_EQ(escolhido.has_value(), caso.escolhido);
        EXPECT_EQ(abertoDepois, !caso.escolhido);
        if (!caso.escolhido) {
            EXPECT_TRUE(nomeComOTeclado) << "the file's name has the keyboard, for another";
        }
        if (escolhido) {
            EXPECT_EQ(escolhido->tipo, DestinoTexto::Tipo::Arquivo);
            EXPECT_EQ(escolhido->caminho, arquivo);
        }
        EXPECT_EQ(pasta.Ler("declaracao.txt"), conteudo) << "the dialog itself writes nothing";
    }
}

// A file not there yet, or a place other than a text file, is chosen without a question.
TEST(TfrDestinoTexto, SemPerguntaParaArquivoNovo)
{
    AplicacaoQt::Garantir();
    PastaTemporaria pasta;
    MensagensGravadas mensagens;
    const SistemaImpressaoQt::EscolhaDestino escolher = TfrDestinoTexto::DoPrograma(mensagens);
    RespostasModais respostas;
    respostas.Quando<TfrDestinoTexto>([&](TfrDestinoTexto &dialogo) {
        OpcaoDoArquivo(dialogo)->click();
        dialogo.findChild<QLineEdit *>("eArquivo")
            ->setText(QString::fromStdString((pasta.Caminho() / "novo.txt").string()));
        Confirmar(dialogo);
    });
    ASSERT_TRUE(escolher({}, ""));
    EXPECT_TRUE(mensagens->pedidos.empty());
}

} // namespace
} // namespace zirk::teste
