#include "gui/printing/TfrDestinoTexto.h"

#include "RespostasModais.h"
#include "common/printing/AplicacaoQt.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <optional>
#include <string>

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

QRadioButton *OpcaoDoArquivo(const TfrDestinoTexto &dialogo)
{
    for (QRadioButton *opcao : dialogo.findChildren<QRadioButton *>())
        if (opcao->text() == "Gravar em &arquivo de texto")
            return opcao;
    return nullptr;
}

// The text file and its characters chosen in "Impressão em modo texto" are proposed again by the next text
// print of the same run; a print sent elsewhere (the preview) changes nothing of them.
TEST(TfrDestinoTexto, ArquivoECodificacaoLembradosNaExecucao)
{
    AplicacaoQt::Garantir();
    const SistemaImpressaoQt::EscolhaDestino escolher = TfrDestinoTexto::DoPrograma();
    const std::string arquivo = "/tmp/zirk-texto-escolhido.txt";
    std::optional<Proposto> primeiro, segundo, terceiro;
    RespostasModais respostas;
    respostas.Quando<TfrDestinoTexto>([&](TfrDestinoTexto &dialogo) {
        primeiro = PropostoEm(dialogo);
        OpcaoDoArquivo(dialogo)->click();
        dialogo.findChild<QLineEdit *>("eArquivo")->setText(QString::fromStdString(arquivo));
        dialogo.findChild<QComboBox *>("cbCodificacao")->setCurrentIndex(1);
        dialogo.accept();
    });
    const std::optional<DestinoTexto> escolhido = escolher({});
    ASSERT_TRUE(escolhido);
    EXPECT_EQ(escolhido->tipo, DestinoTexto::Tipo::Arquivo);
    EXPECT_EQ(escolhido->codificacao, DestinoTexto::Codificacao::Utf8);

    respostas.Quando<TfrDestinoTexto>([&](TfrDestinoTexto &dialogo) {
        segundo = PropostoEm(dialogo);
        dialogo.accept();
    });
    const std::optional<DestinoTexto> visualizacao = escolher({});
    ASSERT_TRUE(visualizacao);
    EXPECT_EQ(visualizacao->tipo, DestinoTexto::Tipo::Visualizacao);

    respostas.Quando<TfrDestinoTexto>([&](TfrDestinoTexto &dialogo) {
        terceiro = PropostoEm(dialogo);
        dialogo.reject();
    });
    EXPECT_FALSE(escolher({}));
    EXPECT_EQ(respostas.Restantes(), 0u);

    ASSERT_TRUE(primeiro && segundo && terceiro);
    EXPECT_TRUE(primeiro->arquivo.ends_with(TfrDestinoTexto::NomeArquivo)) << primeiro->arquivo;
    EXPECT_EQ(primeiro->codificacao, "Windows-1252");
    EXPECT_EQ(segundo->arquivo, arquivo);
    EXPECT_EQ(segundo->codificacao, "UTF-8");
    EXPECT_EQ(terceiro->arquivo, arquivo);
    EXPECT_EQ(terceiro->codificacao, "UTF-8");
}

} // namespace
} // namespace zirk::teste
