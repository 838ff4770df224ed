#include "AmbienteJanela.h"
#include "common/SaidaDeTeste.h"
#include "gui/common/TPanelLink.h"

#include <QApplication>
#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

#include <filesystem>

namespace zirk::teste {
namespace {

// How many pixels of a part of the image satisfy a test.
template<class Teste> int Contar(const QImage &imagem, const QRect &parte, Teste teste)
{
    int n = 0;
    for (int y = parte.top(); y <= parte.bottom(); ++y)
        for (int x = parte.left(); x <= parte.right(); ++x)
            n += teste(imagem.pixelColor(x, y)) ? 1 : 0;
    return n;
}

bool Escuro(const QColor &cor)
{
    return cor.lightness() < 100;
}

// The window as a person sees it with a declaration open, kept as a PNG beside the tests.
TEST_F(JanelaAberta, JanelaComDeclaracaoAbertaEDesenhada)
{
    Abrir(true);
    janela->resize(1000, 680);
    janela->show();
    janela->Navegacao().IrParaFicha("Bens e Direitos");
    QApplication::processEvents();
    const QImage imagem = janela->grab().toImage();
    const auto arquivo = teste::ArquivoDeSaida("janela_principal.png");
    ASSERT_TRUE(imagem.save(QString::fromStdString(arquivo.string())));

    // The tree: its rows are drawn with dark text on a light background.
    QTreeWidget *arvore = janela->Navegacao().Arvore();
    const QRect linhaBens = arvore->visualItemRect(No("Imposto Pago"));
    ASSERT_FALSE(linhaBens.isEmpty());
    const QRect linhaNaJanela(arvore->viewport()->mapTo(janela.get(), linhaBens.topLeft()), linhaBens.size());
    EXPECT_GT(Contar(imagem, linhaNaJanela, Escuro), 20);
    const QRect arvoreNaJanela(arvore->mapTo(janela.get(), QPoint(0, 0)), arvore->size());
    EXPECT_GT(Contar(imagem, arvoreNaJanela, [](const QColor &c) { return c.lightness() > 200; }),
              arvoreNaJanela.width() * arvoreNaJanela.height() / 2);

    // The title panel: the sheet's title in white on the panel's colour.
    auto *titulo = janela->findChild<QLabel *>("pTitulo");
    ASSERT_NE(titulo, nullptr);
    EXPECT_EQ(titulo->text().toStdString(), "Bens e Direitos");
    const QRect tituloNaJanela(titulo->mapTo(janela.get(), QPoint(0, 0)), titulo->size());
    const QColor fundo = titulo->palette().color(QPalette::Window);
    EXPECT_GT(Contar(imagem, tituloNaJanela, [&](const QColor &c) { return c == fundo; }),
              tituloNaJanela.width() * tituloNaJanela.height() / 2);
    EXPECT_GT(Contar(imagem, tituloNaJanela, [](const QColor &c) { return c.lightness() > 230; }), 30);
}

// The window without a declaration, its light yellow background alone, kept as a PNG beside the tests.
TEST_F(JanelaAberta, JanelaSemDeclaracaoDesenhada)
{
    janela = std::make_unique<TFMPrincipal>(Servicos());
    janela->resize(1000, 680);
    janela->show();
    QApplication::processEvents();
    EXPECT_EQ(janela->Navegacao().FichaAtual(), nullptr);
    const QImage imagem = janela->grab().toImage();
    ASSERT_TRUE(imagem.save(QString::fromStdString(teste::ArquivoDeSaida("inicio.png").string())));
    // The middle of the window is the background, no sheet.
    const QPoint meio(imagem.width() / 2, imagem.height() / 2);
    EXPECT_GT(imagem.pixelColor(meio).lightness(), 200);
}

// With the pending-issue list kept under the current sheet, the window as the check leaves it.
TEST_F(JanelaAberta, PendenciasSobAFichaDesenhadas)
{
    Iniciar(false, false, true);
    Abrir(true);
    janela->resize(1000, 680);
    janela->show();
    janela->Navegacao().IrParaFicha("Bens e Direitos");
    janela->AcompanhamentoDePendencias().Verificar();
    QApplication::processEvents();
    ASSERT_TRUE(janela->Regioes().PainelVisivel(RegioesPrincipal::Painel::Pendencias));
    ASSERT_NE(janela->Pendencias().ListaDoPainel(), nullptr);
    EXPECT_FALSE(janela->Pendencias().ListaDoPainel()->Linhas().empty());
    EXPECT_EQ(janela->Navegacao().FichaAtual()->GetNomeFicha(), "Bens e Direitos");
    const QImage imagem = janela->grab().toImage();
    ASSERT_TRUE(imagem.save(QString::fromStdString(teste::ArquivoDeSaida("pendencias.png").string())));
}

} // namespace
} // namespace zirk::teste
