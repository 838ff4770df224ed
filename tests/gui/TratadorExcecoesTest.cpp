#include "AmbienteJanela.h"
#include "Teclado.h"
#include "gui/common/GuardaExcecoes.h"
#include "model/common/Excecoes.h"
#include "store/core/ERepositorioXMLError.h"

#include <QApplication>
#include <QEvent>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

// An object whose event handler raises.
class ObjetoQueFalha : public QObject
{
public:
    bool event(QEvent *) override { throw EListError("falhou no evento"); }
};

class TratadorExcecoesTest : public JanelaAberta
{
protected:
    void SetUp() override { Abrir(true); }

    // The exception flag is read when the program starts: the window starts again over settings
    // that turn it on.
    void LigarChaveDeExcecao()
    {
        Iniciar(false, true);
        janela.reset();
        janela = std::make_unique<TFMPrincipal>(Servicos());
        janela->AtivarDeclaracao(Declaracao(true));
    }
};

// The program's own messages (a rule, a refused value, the store, the tables) against its faults, which
// are written on its error output for whoever drives it.
TEST(GuardaExcecoesTest, FalhasDoProgramaAnunciadas)
{
    const std::pair<std::function<bool()>, bool> casos[] = {
        {[] { return GuardaExcecoes::DoPrograma(EErroZirk("regra")); }, true},
        {[] { return GuardaExcecoes::DoPrograma(EAvisoZirk("aviso")); }, true},
        {[] { return GuardaExcecoes::DoPrograma(ENIInvalido("CPF")); }, true},
        {[] { return GuardaExcecoes::DoPrograma(ERepositorioXMLError("disco")); }, true},
        {[] { return GuardaExcecoes::DoPrograma(EListError("fora da lista")); }, false},
        {[] { return GuardaExcecoes::DoPrograma(Exception("")); }, false},
        {[] { return GuardaExcecoes::DoPrograma(std::bad_function_call()); }, false},
    };
    for (const auto &[caso, doPrograma] : casos)
        EXPECT_EQ(caso(), doPrograma);
}

TEST_F(TratadorExcecoesTest, ErroDoRepositorioFechaADeclaracao)
{
    janela->ApplicationEventsException(ERepositorioXMLError("Não foi possível gravar 100% do arquivo"));
    ASSERT_EQ(mensagens->pedidos.size(), 2u);
    EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(mensagens->pedidos[0].texto, "Não foi possível gravar 100% do arquivo.");
    EXPECT_EQ(mensagens->pedidos[1].tipo, TipoMensagem::Aviso);
    EXPECT_EQ(mensagens->pedidos[1].texto, "A declaração atual foi fechada.");
    EXPECT_FALSE(janela->Sessao().Aberta());
    EXPECT_EQ(LinhasDoLog().back(), "EXCEÇÃO ---> Não foi possível gravar 100% do arquivo");
}

// A save made whose list of declarations could not follow it (another program kept the index's lock)
// is told as a notice, and the declaration stays open; closing it asks nothing, since nothing waits in
// memory alone.
TEST_F(TratadorExcecoesTest, GravacaoFeitaComIndiceAtrasadoNaoFechaADeclaracao)
{
    const ERepositorioXMLError atrasado("Índice atrasado.", ERepositorio::Efeito::Gravada);
    janela->ApplicationEventsException(atrasado);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Aviso);
    EXPECT_EQ(mensagens->pedidos[0].texto, "Índice atrasado.");
    EXPECT_TRUE(janela->Sessao().Aberta());
    janela->Fechamento().Fechar();
    EXPECT_FALSE(janela->Sessao().Aberta());
    for (const PedidoMensagem &pedido : mensagens->pedidos)
        EXPECT_EQ(pedido.texto.find("Deseja fechar a declaração assim mesmo"), std::string::npos)
            << pedido.texto;
}

// The handler met again after a key pressed on the X server.
class TratadorExcecoesTeclado : public TratadorExcecoesTest
{
};

// A save refused for the declaration's files alone leaves the declaration open, with what was typed in
// it. The same refusal met again before the person types or clicks in the window (a field left, then
// its sheet, by one key) is told once; after a key in the window it is told again. Closing the window
// then asks first, and the answer "Não" keeps the window and the declaration open.
TEST_F(TratadorExcecoesTeclado, GravacaoRecusadaMantemADeclaracaoAberta)
{
    const ERepositorioXMLError recusa("Gravação recusada.", ERepositorio::Efeito::Mantem);
    janela->ApplicationEventsException(recusa);
    janela->ApplicationEventsException(recusa);
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].tipo, TipoMensagem::Erro);
    EXPECT_EQ(mensagens->pedidos[0].texto, "Gravação recusada.");
    EXPECT_TRUE(janela->Sessao().Aberta());

    MostrarAtiva(*janela);
    janela->Navegacao().Arvore()->setFocus();
    teclado::Pressionar(Qt::Key_Shift);
    janela->ApplicationEventsException(recusa);
    EXPECT_EQ(mensagens->pedidos.size(), 2u);
    EXPECT_TRUE(janela->Sessao().Aberta());

    mensagens->respostas = {ResultadoModal::Nao};
    EXPECT_FALSE(janela->close());
    ASSERT_EQ(mensagens->pedidos.size(), 3u);
    EXPECT_EQ(mensagens->pedidos[2].texto, "Gravação recusada.\rDeseja fechar a declaração assim mesmo?");
    EXPECT_TRUE(janela->Sessao().Aberta());
}

TEST_F(TratadorExcecoesTest, TabelaCorrompidaEncerra)
{
    janela->show();
    janela->ApplicationEventsException(EInOutBasesError("TabelaBancos.txt"));
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, "Arquivo corrompido: TabelaBancos.txt.");
    QCoreApplication::processEvents();
    EXPECT_FALSE(janela->isVisible());
}

// Unexpected exceptions are shown only when the settings ask for it and they have a message; all
// are logged.
TEST_F(TratadorExcecoesTest, OutrasSoComAChaveDeExcecao)
{
    janela->ApplicationEventsException(EListError("sem mostrar"));
    EXPECT_TRUE(mensagens->pedidos.empty());
    EXPECT_EQ(LinhasDoLog().back(), "EXCEÇÃO ---> sem mostrar");
    LigarChaveDeExcecao();
    janela->ApplicationEventsException(Exception(""));
    EXPECT_TRUE(mensagens->pedidos.empty());
    EXPECT_EQ(LinhasDoLog().back(), "EXCEÇÃO ---> ");
    janela->ApplicationEventsException(EListError("mostrada"));
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, "Mensagem de exceção não tratada :\r--> mostrada.");
}

// A rule of the declaration or a refused value is the user's business: shown with its own message
// whatever the exception flag says, an error as an error and a warning as a warning; an empty one
// is only logged.
TEST_F(TratadorExcecoesTest, ErrosDoUsuarioSempreMostrados)
{
    struct Caso
    {
        std::function<void()> lancar;
        TipoMensagem tipo;
        const char *texto;
    };
    const Caso casos[] = {
        {[this] { janela->ApplicationEventsException(EErroZirk("Código Inválido")); }, TipoMensagem::Erro,
         "Código Inválido."},
        {[this] { janela->ApplicationEventsException(ECpfInvalido("CPF inválido")); }, TipoMensagem::Erro,
         "CPF inválido."},
        {[this] { janela->ApplicationEventsException(EAvisoZirk("Confira o valor")); }, TipoMensagem::Aviso,
         "Confira o valor."},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.texto);
        mensagens->pedidos.clear();
        caso.lancar();
        ASSERT_EQ(mensagens->pedidos.size(), 1u);
        EXPECT_EQ(mensagens->pedidos[0].tipo, caso.tipo);
        EXPECT_EQ(mensagens->pedidos[0].texto, caso.texto);
    }
    mensagens->pedidos.clear();
    janela->ApplicationEventsException(EErroZirk(""));
    EXPECT_TRUE(mensagens->pedidos.empty());
    EXPECT_EQ(LinhasDoLog().back(), "EXCEÇÃO ---> ");
}

// An exception raised in an event handler or a command stops at the guard and reaches the window.
TEST_F(TratadorExcecoesTest, NenhumaExcecaoAtravessaOLacoDeEventos)
{
    LigarChaveDeExcecao();
    ObjetoQueFalha objeto;
    QEvent evento(QEvent::User);
    EXPECT_NO_THROW(QApplication::sendEvent(&objeto, &evento));
    ASSERT_EQ(mensagens->pedidos.size(), 1u);
    EXPECT_EQ(mensagens->pedidos[0].texto, "Mensagem de exceção não tratada :\r--> falhou no evento.");

    GuardaExcecoes::Executar([] { throw 42; });
    EXPECT_EQ(LinhasDoLog().back(), "EXCEÇÃO ---> ");
}

} // namespace
} // namespace zirk::teste
