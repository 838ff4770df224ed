/*
 * Checks how message text is formatted and what each kind of box asks of its presenter. The format
 * tests call the static FmtMsgErr directly. The box tests build a TMsgErro over a recording
 * presenter, show boxes through it, then read the recorded requests by index, in the order of the
 * calls. Where the answer matters, a test queues it in the recorder before asking. A TMsgErro
 * without a presenter answers its questions by itself.
 */
#include "base/messages/TMsgErro.h"
#include "common/base/ApresentadorGravador.h"

#include <gtest/gtest.h>

namespace zirk {
namespace {

struct CasoFmt
{
    std::string texto;
    // Each value keeps its own type, and the placeholder must match it: %m takes 1234.5 but
    // refuses the integer 5.
    ArgumentosMensagem argumentos;
    std::string esperado;
};

TEST(FmtMsgErr, FormataETerminaAFrase)
{
    const std::string invalido = TMsgErro::ArgumentoInvalido;
    // %l becomes a carriage return, and a closing period is added unless the text already ends in
    // '.', '?', ':' or '!'. A final '^' is dropped and holds the period back. Outer blanks are
    // trimmed, so blanks alone give no period. A missing value, one of the wrong type, an unknown
    // placeholder or a lone '%' at the end replaces the whole text with the invalid-argument
    // message.
    const std::vector<CasoFmt> casos = {
        {"Primeira%lSegunda", {}, "Primeira\rSegunda."},
        {"Linha%l%lfinal", {}, "Linha\r\rfinal."},
        {"Deseja fechar?", {}, "Deseja fechar?"},
        {"Informe:", {}, "Informe:"},
        {"Atenção!", {}, "Atenção!"},
        {"Já termina.", {}, "Já termina."},
        {"Sem ponto^", {}, "Sem ponto"},
        {"   palavra   ", {}, "palavra."},
        {"", {}, ""},
        {"   ", {}, ""},
        {"Arquivo %s", {"/tmp/UFs.txt"}, "Arquivo /tmp/UFs.txt."},
        {"%d itens", {3}, "3 itens."},
        {"O imposto a pagar é %m. Confirma?", {1234.5}, "O imposto a pagar é R$1.234,50. Confirma?"},
        {"Negativo %m", {-0.5}, "Negativo -R$0,50."},
        {"100%% certo", {}, "100% certo."},
        {"Texto %d", {"abc"}, invalido},
        {"Falta %s e %s", {"um"}, invalido},
        {"Sem %s", {}, invalido},
        {"Dinheiro %m", {5}, invalido},
        {"Desconhecido %x", {"a"}, invalido},
        {"Percentual no fim %", {}, invalido},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(TMsgErro::FmtMsgErr(caso.texto, caso.argumentos), caso.esperado) << caso.texto;
}

TEST(FmtMsgErr, TextoDeForaNaoEhTratadoComoFormato)
{
    // A file name or a typed text with '%' in it goes in whole, never read as placeholders.
    EXPECT_EQ(TMsgErro::FmtMsgErr("Arquivo %s", {"a%s%d%n.txt"}), "Arquivo a%s%d%n.txt.");
}

TEST(TMsgErro, CaixasLevamTipoBotoesETituloPadrao)
{
    teste::MensagensGravadas gravadas;
    const TMsgErro caixas = gravadas;
    caixas.MostrarErro("Falhou %s", {"tudo"});
    caixas.MostrarAviso("Cuidado");
    caixas.MostrarInformacao("Pronto");
    caixas.MostrarAtencao("Veja");
    caixas.PerguntarOKCancelar("Continuar");
    caixas.PerguntarCancelarIgnorar("Erro no disco");

    const auto &p = gravadas->pedidos;
    // Stops the test here if a box is missing, since the lines below index up to p[5].
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[0].texto, "Falhou tudo.");
    EXPECT_EQ(p[0].titulo, "Erro");
    EXPECT_EQ(p[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(p[0].botoes, BotaoOk);
    EXPECT_EQ(p[1].titulo, "Aviso");
    EXPECT_EQ(p[2].titulo, "Informação");
    EXPECT_EQ(p[3].titulo, "Atenção");
    // An attention box goes out with the type Aviso but keeps its own title.
    EXPECT_EQ(p[3].tipo, TipoMensagem::Aviso);
    EXPECT_EQ(p[4].botoes, BotaoOk | BotaoCancelar);
    EXPECT_EQ(p[5].botoes, BotaoCancelar | BotaoIgnorar);
    for (const auto &pedido : p) {
        EXPECT_FALSE(pedido.tabulacao);
        EXPECT_EQ(pedido.contextoAjuda, 0);
    }
}

TEST(TMsgErro, ConfirmarDevolveOBotaoPressionado)
{
    teste::MensagensGravadas gravadas;
    const TMsgErro caixas = gravadas;
    // The recorder is shared with caixas, so answers queued after caixas was built still reach it.
    // They are used up in order: Sim for the first question, Nao for the second.
    gravadas->respostas = {ResultadoModal::Sim, ResultadoModal::Nao};
    EXPECT_EQ(caixas.Confirmar("Deseja excluir %s?", {"a declaração"}), ResultadoModal::Sim);
    EXPECT_EQ(caixas.Confirmar("De novo?"), ResultadoModal::Nao);
    EXPECT_EQ(gravadas->pedidos[0].titulo, "Confirmação");
    EXPECT_EQ(gravadas->pedidos[0].botoes, BotaoSim | BotaoNao);
    EXPECT_EQ(gravadas->pedidos[0].texto, "Deseja excluir a declaração?");
}

TEST(TMsgErro, MostrarMensagemUsaOTituloDadoOuOPadrao)
{
    teste::MensagensGravadas gravadas;
    const TMsgErro caixas = gravadas;
    caixas.MostrarMensagem("a", "ZIRK2007", TipoMensagem::Informacao, BotaoOk | BotaoAjuda, true, 1234);
    caixas.MostrarMensagem("b", "", TipoMensagem::Confirmacao, BotaoSim);
    EXPECT_EQ(gravadas->pedidos[0].titulo, "ZIRK2007");
    EXPECT_TRUE(gravadas->pedidos[0].tabulacao);
    EXPECT_EQ(gravadas->pedidos[0].contextoAjuda, 1234);
    EXPECT_EQ(gravadas->pedidos[0].texto, "a"); // already formatted by the caller
    EXPECT_EQ(gravadas->pedidos[1].titulo, "Confirmação");
}

// Two values over two presenters: each box goes to the presenter of the value that shows it, and
// none to any other.
TEST(TMsgErro, CadaValorMostraPeloSeuApresentador)
{
    teste::MensagensGravadas primeiras;
    teste::MensagensGravadas segundas;
    const TMsgErro primeira = primeiras;
    const TMsgErro segunda = segundas;
    primeira.MostrarErro("Um");
    segunda.MostrarAviso("Dois");
    segunda.MostrarInformacao("Três");
    // The counts differ, one against two, so boxes sent to the wrong recorder would show here.
    ASSERT_EQ(primeiras->pedidos.size(), 1u);
    EXPECT_EQ(primeiras->pedidos[0].texto, "Um.");
    ASSERT_EQ(segundas->pedidos.size(), 2u);
    EXPECT_EQ(segundas->pedidos[1].texto, "Três.");
}

// Without windows (a value made without a presenter) nothing waits for a person: each question is
// answered by its first button.
TEST(TMsgErro, SemApresentadorCadaPerguntaTemOPrimeiroBotao)
{
    const TMsgErro semJanelas;
    EXPECT_EQ(semJanelas.Confirmar("Continuar"), ResultadoModal::Sim);
    EXPECT_EQ(semJanelas.PerguntarOKCancelar("Continuar"), ResultadoModal::Ok);
    // The first button here is Cancel, so a run without windows never ignores a disk error.
    EXPECT_EQ(semJanelas.PerguntarCancelarIgnorar("Erro no disco"), ResultadoModal::Cancelar);
    EXPECT_EQ(TMsgErro(nullptr).Confirmar("Continuar"), ResultadoModal::Sim);
}

TEST(TMsgErro, PerguntarComBotoesRenomeiaEAlargaOsBotoes)
{
    teste::MensagensGravadas gravadas;
    const TMsgErro caixas = gravadas;
    gravadas->respostas = {ResultadoModal::Sim};
    auto r = caixas.PerguntarComBotoes("Declaração transmitida", {}, "Informação", false, 0,
                                       "&Imprimir Recibo", "&Fechar");
    EXPECT_EQ(r, ResultadoModal::Sim);
    const auto &p = gravadas->pedidos.at(0);
    EXPECT_EQ(p.botoes, BotaoSim | BotaoCancelar);
    EXPECT_EQ(p.rotuloSim, "&Imprimir Recibo");
    EXPECT_EQ(p.rotuloCancelar, "&Fechar");
    // The widening fits the label's length, '&' included, plus 2: "&Imprimir Recibo" has 16
    // characters and gives 18, while "&Fechar" has only 7. In the call below, 15 characters give
    // 17.
    EXPECT_EQ(p.alargamentoBotoes, 18);
    // The Cancel label decides when it is longer than the widened Yes label.
    EXPECT_EQ(TMsgErro::AlargamentoBotoes("&Sim", "&Cancelar agora"), 17);
}

} // namespace
} // namespace zirk
