// A simplified declaration whose rural expenses, typed month by month, exceed the revenue: the result
// sheet offers the complete model, the only one that carries the loss, in a dialog answered by the
// letter of its button.
#include "JornadaDasRegras.h"
#include "common/model/TabelasRuraisDeTeste.h"
#include "gui/controls/TCurrencyEdit.h"
#include "gui/sheets/rural/TfmResultadoAR.h"
#include "gui/sheets/rural/TfrConversaoAR.h"
#include "model/declaration/CadastroDeclaracoes.h"

#include <QMessageBox>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zirk::teste {
namespace {

struct OfertaDaCompleta
{
    const char *nome;
    const char *resposta;
    bool completa;
    // The boxes that follow the answer, each closed by Enter: the loss cleared, or what the conversion
    // keeps and that it is done.
    std::vector<std::string> avisos;
};

void PrintTo(const OfertaDaCompleta &caso, std::ostream *saida)
{
    *saida << caso.nome;
}

const OfertaDaCompleta Ofertas[] = {
    {"NaoFicaNaSimplificada", "Alt+N", false, {"linha 8"}},
    {"SimViraCompleta",
     "Alt+S",
     true,
     {"Na conversão da declaração, serão aproveitados os dados comuns",
      "Os dados da Declaração Simplificada foram transferidos para a Declaração Completa."}},
};

class JornadaDaApuracaoRural : public JornadaDasRegras, public ::testing::WithParamInterface<OfertaDaCompleta>
{
protected:
    void SetUp() override { AcrescentarTabelasRurais(*tabelas); }
};

TEST_P(JornadaDaApuracaoRural, PrejuizoNaSimplificadaOfereceACompleta)
{
    const OfertaDaCompleta &caso = GetParam();
    Abrir("Receitas e Despesas - Brasil", false);
    // January's revenue, then its expenses.
    jornada::PercorrerAdiante({Digitado("1000"), Digitado("5000")});
    bool oferecida = false;
    respostas.Quando<TfrConversaoAR>([&oferecida, &caso](TfrConversaoAR &) {
        oferecida = true;
        teclado::Pressionar(QKeySequence(QString::fromLatin1(caso.resposta)));
    });
    for (std::size_t caixa = 0; caixa < caso.avisos.size(); ++caixa)
        teclado::ResponderComTeclas<QMessageBox>(respostas, {Qt::Key_Return});
    janela->Navegacao().IrParaFicha("Apuração do Resultado - Brasil");
    // A conversion closes the declaration and opens it again once the load has returned.
    EXPECT_TRUE(QTest::qWaitFor([this] { return respostas.Restantes() == 0; }, 10000));
    teclado::Esperar();
    EXPECT_TRUE(oferecida);
    ASSERT_EQ(caixas.Textos().size(), caso.avisos.size()) << ::testing::PrintToString(caixas.Textos());
    for (std::size_t caixa = 0; caixa < caso.avisos.size(); ++caixa)
        EXPECT_NE(caixas.Textos()[caixa].find(caso.avisos[caixa]), std::string::npos)
            << caixas.Textos()[caixa];
    ASSERT_TRUE(janela->DeclaracaoAtual().has_value());
    EXPECT_EQ(janela->DeclaracaoAtual()->GetCompleta(), caso.completa);
    EXPECT_EQ(
        fachada->Cadastro<CadastroDeclaracoes>().RecuperarIdDeclaracao(id.GetIDDeclaracao())->GetCompleta(),
        caso.completa);
    if (!caso.completa) {
        const auto *prejuizo
            = janela->Navegacao().FichaAtual()->findChild<TCurrencyEdit *>("cePrejuizoCompensar");
        ASSERT_NE(prejuizo, nullptr);
        EXPECT_EQ(prejuizo->text().toStdString(), "0,00");
    }
}

INSTANTIATE_TEST_SUITE_P(Respostas, JornadaDaApuracaoRural, ::testing::ValuesIn(Ofertas),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
} // namespace zirk::teste
