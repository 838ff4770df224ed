// The main window's commands typed at once after a value is typed into a field and not left, as a
// person types on: whatever the command does with the declaration (shows another sheet, closes it,
// converts it, writes it, copies it, prints it, checks it), the value typed is in the declaration's file,
// and what the command writes is what the sheet stored.
#include "CaixaPreta.h"
#include "common/store/DonoDaTrava.h"

#include <fstream>

#include <functional>
#include <string>
#include <vector>

namespace zirk::caixapreta {
namespace {

class ComandosDaJanela : public CaixaPreta
{
public:
    // The table of the commands types through these.
    using CaixaPreta::Caixa;
    using CaixaPreta::Teclas;

protected:
    void NovaCompleta() { CriarDeclaracao("11144477735", "MARIA DA SILVA", Modelo::Completa); }
};

// A declaration that another program holds open (its lock names a live process, the test's own) chosen in
// "Abrir declaração": the refusal tells who holds it, and the window opens nothing. Nothing was open, so
// nothing is told as closed, and the title bar never names the declaration held.
TEST_F(ComandosDaJanela, DeclaracaoDeOutroProgramaNaoSeAbre)
{
    NovaCompleta();
    FecharDeclaracao();
    ConferirCaixas();
    std::ofstream(ArquivoDaDeclaracao().parent_path() / ".bloqueio", std::ios::binary)
        << teste::TravaDesteProcesso();
    AbrirDeclaracao();
    Etapa("recusa da trava");
    Caixa("aberta em outro programa", [this] {
        // Seen as the refusal shows, before it is answered.
        ConferirCaixas();
        for (const std::string &titulo : Tela().Titulos())
            EXPECT_EQ(titulo.find("111.444.777-35"), std::string::npos)
                << "while the refusal shows, a title bar names the declaration held: " << titulo;
        Teclas("Return");
    });
    ConferirCaixas();
}

// A market's gain typed into the variable-income grid and not left, then the pending-issue check (F5): the
// cell is stored before the check. Once the check's window is closed the keyboard is back in the grid, on
// that cell, and the gain typed at once replaces the one stored.
TEST_F(ComandosDaJanela, CelulaDigitadaGuardadaAntesDaVerificacao)
{
    NovaCompleta();
    Menu({"Alt+P", "V"}, "renda variavel");
    Digitar("1000");
    Etapa("pendencias");
    Teclas("F5");
    Caixa("Verificação de Pendências", "Escape");
    const std::string acoes = "RendaVariaveis/RendaVariavel[1]/GCComuns";
    ConferirNoDisco({{acoes, "MercVistaAcoes", "1000"}});
    Etapa("celula digitada de novo");
    Digitar("2000");
    Menu({"Alt+P", "C"}, "saida da renda variavel");
    ConferirNoDisco({{acoes, "MercVistaAcoes", "2000"}});
}

// What a command leaves of the open declaration.
enum class Depois {
    // The command stored the sheet (it showed another, or it works on what the sheet stored): the file
    // holds the value once the command is through.
    Guardada,
    // The command does nothing with the declaration: the field keeps the value, which the sheet stores
    // once it is left.
    Intocada,
};

struct ComandoDoMenu
{
    const char *nome;
    // The command's keys, its boxes answered as they come.
    std::function<void(ComandosDaJanela &)> teclas;
    Depois depois;
};

void PrintTo(const ComandoDoMenu &comando, std::ostream *saida)
{
    *saida << comando.nome;
}

class TodoComando : public ComandosDaJanela, public ::testing::WithParamInterface<ComandoDoMenu>
{
};

// A debt's description typed and not left, then the command: its keys, and its boxes answered at once.
TEST_P(TodoComando, GuardaOCampoDigitado)
{
    NovaCompleta();
    Ficha(Dividas, "dividas");
    Campo("11");
    Digitar("CASA PROPRIA");
    Etapa(GetParam().nome);
    GetParam().teclas(*this);
    if (GetParam().depois == Depois::Intocada)
        Ficha(Espolio, "saida da ficha");
    ConferirNoDisco(
        {{"Dividas/Divida[1]", "Codigo", "11"}, {"Dividas/Divida[1]", "Discriminacao", "CASA PROPRIA"}});
}

// Closes the open declaration first: "&Sim", then the command's first window, left by Escape.
std::function<void(ComandosDaJanela &)> FechandoAntes(const char *atalho, const char *janela)
{
    return [=](ComandosDaJanela &t) {
        t.Teclas(atalho);
        t.Caixa("fechar a atual", "Alt+S");
        t.Caixa(janela, "Escape");
    };
}

// The keys of a menu, in turn; `caixa`, when given, the window they open, left by `resposta`.
std::function<void(ComandosDaJanela &)> PeloMenu(std::vector<std::string> teclas, const char *caixa = nullptr,
                                                 const char *resposta = "Escape")
{
    return [=](ComandosDaJanela &t) {
        for (const std::string &tecla : teclas)
            t.Teclas(tecla);
        if (caixa)
            t.Caixa(caixa, resposta);
    };
}

const ComandoDoMenu Comandos[] = {
    // Declaração
    {"Nova",
     [](ComandosDaJanela &t) {
         t.Teclas("Ctrl+N");
         t.Caixa("fechar a atual", "Alt+S");
         t.Caixa("Importação de dados", "Alt+N");
         t.Caixa("Nova declaração", "Escape");
     },
     Depois::Guardada},
    {"Abrir", FechandoAntes("Ctrl+A", "Abrir declaração"), Depois::Guardada},
    {"Fechar", PeloMenu({"Alt+D", "F"}), Depois::Guardada},
    {"Excluir",
     [](ComandosDaJanela &t) {
         t.Teclas("Alt+D");
         t.Teclas("E");
         t.Caixa("fechar a atual", "Alt+S");
         t.Caixa("Exclusão de declaração", "Escape");
     },
     Depois::Guardada},
    {"ImprimirDeclaracao", PeloMenu({"Ctrl+P"}, "Selecione o que você deseja imprimir"), Depois::Guardada},
    {"ImprimirRecibo", PeloMenu({"Alt+D", "I", "B"}, "Impressão do Recibo"), Depois::Intocada},
    // With no tax to pay there is no DARF to print: the command says so.
    {"ImprimirDarf", PeloMenu({"Alt+D", "I", "F"}, "Não existe Darf a ser impresso", "Return"),
     Depois::Guardada},
    {"ImprimirDarfComCodigoDeBarras",
     [](ComandosDaJanela &t) {
         PeloMenu({"Alt+D", "I", "Down", "Down", "Down", "Return"}, "somente poderá ser impresso",
                  "Return")(t);
         t.Caixa("Não existe Darf a ser impresso");
     },
     Depois::Guardada},
    {"ImprimirDarfDeMulta", PeloMenu({"Alt+D", "I", "Up", "Return"}, "Impressão de Darf de Multa"),
     Depois::Intocada},
    {"ImportarDeclaracaoAnterior",
     [](ComandosDaJanela &t) {
         t.Teclas("Ctrl+M");
         t.Caixa("fechar a atual", "Alt+S");
         t.Caixa("Importação de dados", "Alt+N");
     },
     Depois::Guardada},
    {"Pendencias", PeloMenu({"F5"}, "Verificação de Pendências"), Depois::Guardada},
    {"GravarParaEntrega", FechandoAntes("Ctrl+G", "Gravação de Declaração"), Depois::Guardada},
    // The transmission program is not installed in the program's folder: the command says so.
    {"Transmitir", FechandoAntes("Ctrl+I", "Velixamar"), Depois::Guardada},
    // Preenchimento
    {"DeclaracaoCompleta", PeloMenu({"Alt+P", "C"}), Depois::Guardada},
    {"Resumo", PeloMenu({"Alt+P", "D"}), Depois::Guardada},
    {"Assistente", PeloMenu({"Alt+P", "P"}, "Assistente para preenchimento"), Depois::Guardada},
    {"ImportarCarneLeao", PeloMenu({"Alt+P", "L"}, "Importação de dados do Carnê-leão"), Depois::Guardada},
    {"RuralBrasil", PeloMenu({"Alt+P", "R", "B"}), Depois::Guardada},
    {"RuralExterior", PeloMenu({"Alt+P", "R", "E"}), Depois::Guardada},
    {"ImportarGanhosDeCapital", PeloMenu({"Alt+P", "I"}, "Ganhos de Capital"), Depois::Guardada},
    {"GanhosDeCapital", PeloMenu({"Alt+P", "G"}), Depois::Guardada},
    {"ImportarMoedaEstrangeira", PeloMenu({"Alt+P", "Q"}, "Quenvix"), Depois::Guardada},
    {"MoedaEstrangeira", PeloMenu({"Alt+P", "E"}), Depois::Guardada},
    {"RendaVariavel", PeloMenu({"Alt+P", "V"}), Depois::Guardada},
    // Fichas: the sheet shown, chosen again.
    {"MesmaFicha",
     PeloMenu({"Alt+F", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Down", "Return"}),
     Depois::Guardada},
    // Ferramentas
    {"Converter", PeloMenu({"Alt+T", "V"}, "Na conversão da declaração"), Depois::Guardada},
    {"Calculadora", PeloMenu({"Alt+T", "C"}, "Calculadora"), Depois::Intocada},
    {"CopiaDeSeguranca", FechandoAntes("Ctrl+B", "A cópia de segurança pode ser gravada de duas formas"),
     Depois::Guardada},
    {"RestaurarCopia", FechandoAntes("Ctrl+T", "Restauração de cópia"), Depois::Guardada},
    // Ajuda
    {"AjudaConteudo", PeloMenu({"Alt+A", "C"}, "501", "Return"), Depois::Intocada},
    {"Sobre", PeloMenu({"Alt+A", "Up", "Return"}, "Sobre o ZIRK 2007"), Depois::Intocada},
    {"AjudaDoCampo", PeloMenu({"F1"}, "Ajuda", "Return"), Depois::Intocada},
};

INSTANTIATE_TEST_SUITE_P(Comando, TodoComando, ::testing::ValuesIn(Comandos),
                         [](const ::testing::TestParamInfo<ComandoDoMenu> &parametro) {
                             return parametro.param.nome;
                         });

} // namespace
} // namespace zirk::caixapreta
