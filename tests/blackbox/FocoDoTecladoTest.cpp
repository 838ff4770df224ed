// Where the keys go when a person types on without looking: after a command that opens a window, after
// a box about a value, after a box closed over another window, after a button's Alt key; and the title
// bar after the name is corrected. Each journey types its keys at once, the box's and those after it,
// and the files tell where they went.
#include "CaixaPreta.h"

#include <fstream>
#include <functional>
#include <sstream>

namespace zirk::caixapreta {
namespace {

class FocoDoTeclado : public CaixaPreta
{
protected:
    std::string Configuracao() const
    {
        std::ifstream arquivo(Pasta() / "ZIRK2007.INI", std::ios::binary);
        std::ostringstream texto;
        texto << arquivo.rdbuf();
        return texto.str();
    }
};

// A window or box that a command opens has the keyboard as it shows, and the keys typed for it reach it
// and not the field behind it: the calculator ("Ferramentas", "Calculadora") takes the number typed at
// once and Escape closes it; "Memória da Dravona" ("Ajuda") closes by Enter; the question of "Mostrar
// Quadro de Abertura de Ficha" ("Ferramentas") takes "&Não" by its Alt key. Each interrupts the
// description of a debt, which goes on once the window is gone.
TEST_F(FocoDoTeclado, JanelaAbertaPorComandoTemOTeclado)
{
    struct Comando
    {
        const char *nome;
        std::vector<std::string> menu;
        const char *caixa;
        std::function<void()> resposta;
        const char *antes;
        const char *depois;
    };
    const std::vector<Comando> comandos = {
        {"calculadora",
         {"Alt+T", "c"},
         "Calculadora",
         [this] {
             Digitar("500");
             Teclas("Escape");
         },
         "CASA",
         " PROPRIA"},
        {"memoria",
         {"Alt+A", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Return"},
         "Memória da Dravona",
         [this] { Teclas("Return"); },
         "CARRO",
         " USADO"},
        {"quadro de abertura",
         {"Alt+T", "Down", "Down", "Down", "Down", "Down", "Return"},
         "quadros de abertura de fichas",
         [this] { Teclas("Alt+N"); },
         "TERRENO",
         " RURAL"},
    };
    NovaCompleta();
    Ficha(Dividas, "dividas");
    for (const Comando &comando : comandos) {
        Etapa(comando.nome);
        Campo("11");
        Digitar(comando.antes);
        for (const std::string &tecla : comando.menu)
            Teclas(tecla);
        Caixa(comando.caixa, comando.resposta);
        Campo(comando.depois);
        Campo("1000");
        Campo("2000");
    }
    SairDaFicha();
    ConferirNoDisco({{"Dividas/Divida[1]", "Discriminacao", "CASA PROPRIA"},
                     {"Dividas/Divida[1]", "ValorAnoAtual", "2000"},
                     {"Dividas/Divida[2]", "Discriminacao", "CARRO USADO"},
                     {"Dividas/Divida[2]", "ValorAnoAtual", "2000"},
                     {"Dividas/Divida[3]", "Discriminacao", "TERRENO RURAL"},
                     {"Dividas/Divida[3]", "ValorAnoAtual", "2000"}});
    EXPECT_NE(Configuracao().find("MostraTelasMensagens=0"), std::string::npos) << Configuracao();
}

// Keys typed on at once after a box about a value go where the Tab that left the field was going when the
// value was taken (the next payment, after the private pension's information and limit, and after the
// incentive's limit shown twice), and back to the field when it was refused (a non-deductible part above
// the amount paid, typed over). The sheet lists the payments by code, as it does until another order is
// chosen; Tab out of a payment just typed starts a new one whatever the order of the codes.
TEST_F(FocoDoTeclado, TeclasDepoisDaCaixaDeUmValor)
{
    NovaCompleta();
    Ficha(Pagamentos, "pagamentos");
    Etapa("parcela recusada");
    Campo("07");
    Campo("DR JOSE DA SILVA");
    Campo("52998224725");
    Campo("100");
    Campo("150");
    Caixa("maior que valor pago", "Return");
    Teclas("Home");
    Teclas("Shift+End");
    Campo("50");
    Etapa("previdencia acima do limite");
    Campo("13");
    Caixa("complementar e sociedades seguradoras", "Return");
    Campo("PREVIDENCIA XYZ");
    Campo("11222333000181");
    Campo("90000");
    Caixa("Limite de Contribuição à Previdência Privada e FAPI", "Return");
    Etapa("fapi acima do limite");
    Campo("14");
    Caixa("para o Fapi destinadas", "Return");
    Campo("FAPI XYZ");
    Campo("11444777000161");
    Campo("5000");
    Caixa("Limite de Contribuição à Previdência Privada e FAPI", "Return");
    Etapa("incentivo acima do limite");
    Campo("16");
    Campo("CULTURA");
    Campo("12345678000195");
    Campo("1000");
    Caixa("Limite de Dedução de Incentivo", "Return");
    Tab();
    Caixa("Limite de Dedução de Incentivo", "Return");
    Etapa("ultimo pagamento");
    Campo("09");
    Campo("HOSPITAL");
    Campo("55666777000181");
    Digitar("800");
    SairDaFicha();
    ConferirNoDisco({{"Pagamentos/Pagamento[1]", "Codigo", "07"},
                     {"Pagamentos/Pagamento[1]", "Nome", "DR JOSE DA SILVA"},
                     {"Pagamentos/Pagamento[1]", "ValorPago", "100"},
                     {"Pagamentos/Pagamento[1]", "ValorDedutivel", "50"},
                     {"Pagamentos/Pagamento[2]", "Codigo", "13"},
                     {"Pagamentos/Pagamento[2]", "Nome", "PREVIDENCIA XYZ"},
                     {"Pagamentos/Pagamento[2]", "NIBeneficiario", "11222333000181"},
                     {"Pagamentos/Pagamento[2]", "ValorPago", "90000"},
                     {"Pagamentos/Pagamento[3]", "Codigo", "14"},
                     {"Pagamentos/Pagamento[3]", "Nome", "FAPI XYZ"},
                     {"Pagamentos/Pagamento[3]", "ValorPago", "5000"},
                     {"Pagamentos/Pagamento[4]", "Codigo", "16"},
                     {"Pagamentos/Pagamento[4]", "ValorPago", "1000"},
                     {"Pagamentos/Pagamento[4]", "ValorDedutivel", "0"},
                     {"Pagamentos/Pagamento[5]", "Codigo", "09"},
                     {"Pagamentos/Pagamento[5]", "Nome", "HOSPITAL"},
                     {"Pagamentos/Pagamento[5]", "NIBeneficiario", "55666777000181"},
                     {"Pagamentos/Pagamento[5]", "ValorPago", "800"}});
}

// The warning of a number at the registry that fails its check keeps the number: the Enter typed at once
// answers it, and the keys typed after it reach the area, the share and the condition, as the Tab (or the
// Enter) that left the number was going; the second property comes with Tab out of the first, whose number
// was corrected by Shift+Tab, End and Backspace.
TEST_F(FocoDoTeclado, TeclasDepoisDoAvisoDoNumeroNaDvn)
{
    NovaCompleta();
    Menu({"Alt+P", "R", "B"}, "identificacao rural");
    Campo("10");
    Campo("FAZENDA UM");
    Campo("ESTRADA UM");
    Campo("12345678");
    Caixa("Número do imóvel na DVN inválido.");
    Campo("1250,5");
    Campo("100");
    Campo("1", 0);
    Etapa("numero corrigido");
    Teclas("Shift+Tab", 3);
    Teclas("End");
    Teclas("Backspace");
    Campo("9", 4);
    Etapa("segundo imovel");
    Campo("11");
    Campo("SITIO DOIS");
    Campo("ESTRADA DOIS");
    Digitar("87654321");
    Teclas("Return");
    Caixa("Número do imóvel na DVN inválido.");
    Digitar("30");
    Teclas("Return");
    Campo("50");
    Digitar("2");
    Menu({"Alt+P", "C"}, "saida da identificacao rural");
    ConferirNoDisco(
        ImoveisRuraisNoDisco({{"10", "FAZENDA UM", "ESTRADA UM", "12345679", "1250,5", "100", "1"},
                              {"11", "SITIO DOIS", "ESTRADA DOIS", "87654321", "30", "50", "2"}}));
}

// The accessibility box (F11) opened in the pending-issue window gives the keyboard back to that window,
// not to the main window it belongs to: the plain list of the issues (Alt+S) comes from there, and the
// birth date chosen in it takes the date typed.
TEST_F(FocoDoTeclado, CaixaDeAcessibilidadeDevolveOTecladoAsPendencias)
{
    NovaCompleta();
    Ficha(Bens, "outra ficha");
    LigarAcessibilidade();
    Etapa("pendencias");
    Teclas("F5");
    Caixa("Verificação de Pendências", [this] {
        Teclas("F11");
        Caixa("Acessibilidade", "Return");
        Teclas("Alt+S");
        // Enter takes the first issue, the birth date, and goes to its field.
        Caixa("Selecione");
    });
    NascimentoPelaPendencia();
}

// The title bar shows the name the identification sheet stores, as soon as the sheet has stored it.
TEST_F(FocoDoTeclado, TituloSegueONomeGuardado)
{
    NovaCompleta();
    Ficha(Identificacao, "identificacao");
    Teclas("Home");
    Teclas("Shift+End");
    Campo("JOANA DE SOUZA");
    Campo("01021970");
    SairDaFicha();
    Caixa("título eleitoral em branco");
    Caixa("devem ser respondidas");
    ConferirNoDisco({{"IdDeclaracao", "Nome", "JOANA DE SOUZA"}});
    ConferirTitulo("ZIRK 2007 - 111.444.777-35 - JOANA DE SOUZA");
}

// A button's Alt key acts at once: the name of the source typed right after "Avançar" (Alt+N) on the
// income-statement wizard reaches the page it opens, whole, and so do the amounts after the next one.
TEST_F(FocoDoTeclado, TeclasDepoisDoAltDeUmBotao)
{
    NovaCompleta();
    Assistente([this] {
        FonteNoAssistente("EMPRESA X LTDA", "11222333000181");
        Digitar("40000");
        Teclas("Alt+N");
        Teclas("Alt+N");
        Digitar("2500");
        Teclas("Alt+F");
        Caixa("transportados com sucesso");
    });
    ConferirNoDisco({{"RendsPJ/Titular/RendPJ[1]", "NomeFontePagadora", "EMPRESA X LTDA"},
                     {"RendsPJ/Titular/RendPJ[1]", "CGCCPF", "11222333000181"},
                     {"RendsPJ/Titular/RendPJ[1]", "RedimentoPJ", "40000"},
                     {"RendsPJ/Titular/RendPJ[1]", "DecimoTerceiro", "2500"}});
}

// Boxes shown and closed at once, one after another, each by the key typed right after the one that opened
// it (the help of the field, F1, and Enter): the letters typed between them all reach the field, never a box
// already gone. A box gone before the window manager took up its request to be given the keyboard would
// otherwise leave the program counting it the window with the keyboard, and the keys sent on to it lost.
TEST_F(FocoDoTeclado, TeclasDepoisDeCaixasFechadasDeUmaVez)
{
    NovaCompleta();
    Ficha(Dividas, "dividas");
    Campo("11");
    Etapa("letras entre as caixas");
    const std::string descricao = "FINANCIAMENTO DA CASA PROPRIA";
    for (const char letra : descricao) {
        Digitar(std::string(1, letra));
        Teclas("F1");
        Caixa("(tópico");
    }
    Tab();
    Digitar("1000");
    SairDaFicha();
    ConferirNoDisco({{"Dividas/Divida[1]", "Discriminacao", descricao},
                     {"Dividas/Divida[1]", "ValorAnoAnterior", "1000"}});
}

} // namespace
} // namespace zirk::caixapreta
