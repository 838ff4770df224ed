#include "AmbienteJanela.h"

#include <QAction>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

// The regions of a declaration are made when the first one opens: what the start and the commands
// asked of their panels before then holds when they appear, and the commands go on from there.
class RegioesDaDeclaracaoTest : public JanelaAberta
{
};

TEST_F(RegioesDaDeclaracaoTest, OsPaineisPedidosAntesDaPrimeiraDeclaracaoValemQuandoElaAbre)
{
    const IdDeclaracao declaracao = Declaracao(true);
    Guardar(declaracao.GetCPF(), declaracao.GetNome(), true);
    struct Caso
    {
        QSize tela;
        bool arvore;
    };
    for (const Caso caso : {Caso {{1024, 768}, true}, Caso {{640, 480}, false}}) {
        SCOPED_TRACE(caso.tela.width());
        janela = std::make_unique<TFMPrincipal>(Servicos());
        // Nothing asks the window about its regions before the declaration opens.
        janela->AjustarATela(caso.tela, 96);
        janela->AtivarDeclaracao(declaracao);
        EXPECT_FALSE(janela->Regioes().EmFundoImagem());
        EXPECT_EQ(janela->Regioes().PainelVisivel(RegioesPrincipal::Painel::Arvore), caso.arvore);
        EXPECT_EQ(Acao("tbTreeView")->isChecked(), caso.arvore);
        EXPECT_EQ(Acao("miMostrarTreeView")->isChecked(), caso.arvore);
        EXPECT_FALSE(janela->Regioes().PainelVisivel(RegioesPrincipal::Painel::Pendencias));
        EXPECT_FALSE(janela->Regioes().TituloMostrado().isEmpty());
        // A hidden tree comes back from the menu without a question; a shown one asks before it goes.
        mensagens->pedidos.clear();
        mensagens->respostas = {ResultadoModal::Ok};
        Acao("miMostrarTreeView")->trigger();
        EXPECT_EQ(janela->Regioes().PainelVisivel(RegioesPrincipal::Painel::Arvore), !caso.arvore);
        EXPECT_EQ(mensagens->pedidos.size(), caso.arvore ? 1u : 0u);
        // Closed and opened again, the regions stay as the commands left them.
        janela->AtivarDeclaracao(std::nullopt);
        EXPECT_TRUE(janela->Regioes().EmFundoImagem());
        janela->AtivarDeclaracao(declaracao);
        EXPECT_EQ(janela->Regioes().PainelVisivel(RegioesPrincipal::Painel::Arvore), !caso.arvore);
    }
}

} // namespace
} // namespace zirk::teste
