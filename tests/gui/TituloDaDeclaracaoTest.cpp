#include "AmbienteJanela.h"

#include <QFont>
#include <QLabel>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

QLabel *Titulo(const TFMPrincipal &janela)
{
    return janela.findChild<QLabel *>("pTitulo");
}

// The title of the declaration's side takes its font when a declaration is first shown, not at the
// start, where the declaration's regions are not made yet.
TEST_F(JanelaAberta, TituloGanhaSuaFonteQuandoADeclaracaoAparece)
{
    janela = std::make_unique<TFMPrincipal>(Servicos());
    EXPECT_EQ(Titulo(*janela), nullptr);

    const IdDeclaracao declaracao = Declaracao(true);
    Guardar(declaracao.GetCPF(), declaracao.GetNome(), true);
    janela->AtivarDeclaracao(declaracao);

    ASSERT_NE(Titulo(*janela), nullptr);
    const QFont fonte = Titulo(*janela)->font();
    EXPECT_TRUE(fonte.bold());
    EXPECT_EQ(fonte.pixelSize(), 16);
    EXPECT_EQ(fonte.family().toStdString(), "Arial");
}

} // namespace
} // namespace zirk::teste
