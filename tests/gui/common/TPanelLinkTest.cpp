#include "gui/common/TPanelLink.h"

#include "AmbienteJanela.h"
#include "Teclado.h"

#include <QCoreApplication>
#include <QEnterEvent>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

class TPanelLinkTest : public ::testing::Test
{
protected:
    TPanelLinkTest()
    {
        AplicacaoQt::Garantir();
        painel.resize(400, 300);
        QObject::connect(&painel, &TPanelLink::OnClickLink,
                         [this](const TLabelLink *linha) { clicadas.push_back(linha); });
    }

    TPanelLink painel;
    std::vector<const TLabelLink *> clicadas;
};

// Every started run of 110 characters takes 18 pixels, one line under the other from the top 18.
TEST_F(TPanelLinkTest, AlturaPorTrechoDe110Caracteres)
{
    const std::pair<int, int> casos[] = {{0, 0}, {1, 18}, {110, 18}, {111, 36}, {220, 36}, {221, 54}};
    int topo = TPanelLink::TopoInicial;
    for (auto [tamanho, altura] : casos) {
        TLabelLink *linha = painel.Adicionar(QString(tamanho, 'x'), -1, std::nullopt);
        EXPECT_EQ(linha->height(), altura) << tamanho;
        EXPECT_EQ(linha->y(), topo) << tamanho;
        topo += altura;
    }
    painel.Limpar();
    EXPECT_TRUE(painel.Linhas().empty());
    EXPECT_EQ(painel.Adicionar("x", -1, std::nullopt)->y(), TPanelLink::TopoInicial);
}

// The tests of TPanelLinkTest whose keys are pressed on the X server.
class TPanelLinkTeclado : public TPanelLinkTest
{
};

// A title line before each change of sheet, even back to a sheet already seen; errors with the error
// icon, warnings with the warning icon, each counted; the messages formatted.
TEST_F(TPanelLinkTeclado, PreencherAgrupaPorFichaEConta)
{
    painel.Preencher({Pendencia(true, "Bens e Direitos", "Valor", "falta o valor", 1),
                      Pendencia(false, "Bens e Direitos", "Código", "confira o código", 2),
                      Pendencia(true, "Imposto Pago", "Valor", "falta o imposto", 0),
                      Pendencia(false, "Bens e Direitos", "Valor", "outro", 3)});
    struct Linha
    {
        const char *texto;
        bool link;
        int imagem;
    };
    const Linha esperadas[] = {{"Bens e Direitos", false, -1},
                               {"falta o valor.", true, TPanelLink::ImagemErro},
                               {"confira o código.", true, TPanelLink::ImagemAviso},
                               {"Imposto Pago", false, -1},
                               {"falta o imposto.", true, TPanelLink::ImagemErro},
                               {"Bens e Direitos", false, -1},
                               {"outro.", true, TPanelLink::ImagemAviso}};
    ASSERT_EQ(painel.Linhas().size(), std::size(esperadas));
    for (size_t i = 0; i < std::size(esperadas); ++i) {
        const TLabelLink *linha = painel.Linhas()[i];
        EXPECT_EQ(linha->Texto().toStdString(), esperadas[i].texto) << i;
        EXPECT_EQ(linha->Link(), esperadas[i].link) << i;
        if (esperadas[i].link) {
            EXPECT_EQ(linha->IndiceImagem(), esperadas[i].imagem) << i;
        }
    }
    EXPECT_EQ(painel.NumeroErros(), 2);
    EXPECT_EQ(painel.NumeroAvisos(), 2);
    EXPECT_EQ(painel.Linhas()[2]->GetPendencia()->Item, 2);

    painel.Limpar();
    EXPECT_EQ(painel.NumeroErros(), 0);
    EXPECT_EQ(painel.NumeroAvisos(), 0);
}

// A message that quotes a stored value shows the value as it is, whatever placeholders it looks like.
TEST_F(TPanelLinkTeclado, ValorCitadoNaMensagemNaoEFormato)
{
    painel.Preencher(
        {Pendencia(true, "Bens e Direitos", "Valor", "'100%d de%l' não é um valor inteiro válido", 1)});
    ASSERT_EQ(painel.Linhas().size(), 2u);
    EXPECT_EQ(painel.Linhas()[1]->Texto().toStdString(), "'100%d de%l' não é um valor inteiro válido.");
}

TEST_F(TPanelLinkTeclado, SoUmaLinhaDePendenciaResponde)
{
    painel.Preencher({Pendencia(true, "Imposto Pago", "Valor", "falta", 0)});
    // Under the mouse a link shows the hand; a title line stays as it is.
    for (TLabelLink *linha : painel.Linhas()) {
        QEnterEvent entrar(QPointF(5, 5), QPointF(5, 5), linha->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(linha, &entrar);
        EXPECT_EQ(linha->SobOMouse(), linha->Link());
        EXPECT_EQ(linha->cursor().shape(), linha->Link() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        QEvent sair(QEvent::Leave);
        QCoreApplication::sendEvent(linha, &sair);
        EXPECT_FALSE(linha->SobOMouse());
    }

    // Clicked on the screen, as a person clicks a line.
    MostrarAtiva(painel);
    teclado::Clicar(painel.Linhas()[0]);
    EXPECT_TRUE(clicadas.empty()) << "a title line";
    teclado::Clicar(painel.Linhas()[1]);
    ASSERT_EQ(clicadas.size(), 1u);
    EXPECT_EQ(clicadas[0], painel.Linhas()[1]);
}

} // namespace
} // namespace zirk::teste
