// The main window's commands typed at once after a value is typed into a field and not left, as a
// person types on: whatever the command does with the declaration (shows another sheet, closes it,
// converts it, writes it, copies it, prints it, checks it), the value typed is in the declaration's file,
// and what the command writes is what the sheet stored.
#include "CaixaPreta.h"
#include "common/store/DonoDaTrava.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace zirk::caixapreta {
namespace {

class ComandosDaJanela : public CaixaPreta
{
public:
    // The table of the commands types through these.
    using CaixaPreta::Caixa;
    using CaixaPreta::Teclas;
};

// A declaration that another program holds open (its lock names a live process, the test's own) chosen in
// "Abrir declaração": the refusal tells who holds it, and the window opens nothing. Nothing was open, so
// nothing is told as closed, and the title bar never names the declaration held.
TEST_F(ComandosDaJanela, DeclaracaoDeOutroProgramaNaoSeAbre)
{
    NovaCompleta();
    FecharDeclaracao();
    ConferirCaixas();
    // The other program takes the declaration once this one has let it go: its lock gone (on a loaded
    // machine the program may still be closing it as the keys end).
    const std::filesystem::path trava = ArquivoDaDeclaracao().parent_path() / ".bloqueio";
    if (!EsperarAte([&] { return !std::filesystem::exists(trava); }, std::chrono::seconds(15)))
        Falhar("the program kept the declaration's lock after closing it");
    std::ofstream(trava, std::ios::binary) << teste::TravaDesteProcesso();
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

// Where a value is typed before a command, into a field that is not left: the taxpayer's name, on a sheet
// whose two "Sim"/"Não" questions are unanswered (storing it tells that they "devem ser respondidas"), a
// money field, a grid cell.
enum class Campo { Nome, Moeda, Celula };

struct ValorDigitado
{
    Campo campo;
    const char *nome;
    // The sheet's place in the "Fichas" menu.
    int ficha;
    // Typed before the command, and typed on after a command that leaves the field as it was.
    std::string antes;
    std::string depois;
    // Where the file keeps it, and how the printed declaration shows what was typed before the command.
    const char *caminho;
    const char *atributo;
    const char *impresso;
};

const ValorDigitado Valores[] = {
    {Campo::Nome, "Nome", Identificacao, "NOME TROCADO", " AGORA", "IdDeclaracao", "Nome",
     "Nome: NOME TROCADO"},
    {Campo::Moeda, "Moeda", ImpostoPago, "1234", ",56", "DadosDeclaracao/Completa", "ImpostoComplementar",
     "Imposto complementar 1.234,00"},
    {Campo::Celula, "Celula", RendPF, "777", "8", "RendsPF/RendimentoPFExterior[1]", "RendPF", "777,00"},
};

void PrintTo(const ValorDigitado &valor, std::ostream *saida)
{
    *saida << valor.nome;
}

// What a command leaves of the open declaration.
enum class Depois {
    // The command stored the sheet (it showed another, or it works on what the sheet stored): the file
    // holds the value once the command is through.
    Guardada,
    // The command closed the declaration, storing the sheet first.
    Fechada,
    // The command ended the program, storing the sheet first.
    Encerrado,
    // The command keeps the value on the sheet and takes the keyboard elsewhere on it (a grid's walk to
    // another cell, which stores the cell left): the sheet stores it once left.
    NaFicha,
    // The command does nothing with the declaration: the field keeps the value and the keyboard, the rest
    // of the value is typed on, and the sheet stores it once it is left.
    Intocada,
};

class ComandosDigitados;

struct ComandoDoMenu
{
    const char *nome;
    // The command's keys, its boxes answered as they come; with the value typed before it.
    std::function<void(ComandosDigitados &, const ValorDigitado &)> teclas;
    Depois depois;
    // What the command does when the value was typed into a grid cell, where it differs (the Ctrl+arrow
    // commands walk the grid).
    std::optional<Depois> naGrade = std::nullopt;
};

void PrintTo(const ComandoDoMenu &comando, std::ostream *saida)
{
    *saida << comando.nome;
}

class ComandosDigitados : public ComandosDaJanela
{
public:
    using CaixaPreta::Caixa;
    using CaixaPreta::CaixaLida;
    using CaixaPreta::ClicarNaJanelaPrincipal;
    using CaixaPreta::FecharPeloGerente;
    using CaixaPreta::TeclaDoGerente;
    using CaixaPreta::Teclas;

    // The keys `adiante` types for the boxes of a command that stores the sheet first: with the taxpayer's
    // name typed, storing it comes first to the box that says the questions must be answered, a box the
    // person did not type for, read and answered before the keys typed ahead reach theirs.
    void GuardandoAdiante(const std::function<void()> &adiante)
    {
        if (m_valor->campo == Campo::Nome)
            CaixaLidaAntes("devem ser respondidas", adiante, "Space");
        else
            adiante();
    }

    // A command that stores the sheet before its window: with the taxpayer's name typed, the box that
    // says the questions must be answered comes first, and the person reads it before typing on.
    void GuardandoAntes()
    {
        if (m_valor->campo == Campo::Nome)
            CaixaLida("devem ser respondidas", "Space");
    }

    // The declaration printed to a PDF from the print dialog that the keys typed so far open; the PDF
    // shows the value typed.
    void ImprimirOValor()
    {
        const std::filesystem::path pdf = Pasta() / "declaracao.pdf";
        ImprimirPeloDialogo(pdf);
        ConferirImpresso(pdf, {m_valor->impresso});
    }

protected:
    void DigitarNoCampo(const ValorDigitado &valor)
    {
        m_valor = &valor;
        Ficha(valor.ficha, std::string("ficha do campo ") + valor.nome);
        if (valor.campo == Campo::Nome) {
            Teclas("Home");
            Teclas("Shift+End");
        }
        Digitar(valor.antes);
    }

    // The sheet left for another, which stores it; the taxpayer's sheet tells that its questions must be
    // answered.
    void SairDaFicha()
    {
        Ficha(Espolio, "saida da ficha");
        if (m_valor->campo == Campo::Nome)
            Caixa("devem ser respondidas");
    }

    void ConferirValor(const std::string &valor)
    {
        ConferirNoDisco({{m_valor->caminho, m_valor->atributo, valor}});
    }

    // The list of declarations that the commands working on stored declarations show names the
    // declaration by the name typed.
    void ConferirNomeNaLista()
    {
        if (m_valor->campo != Campo::Nome)
            return;
        const std::string indice = Ler(Pasta() / "Dados" / "declaracoes.xml");
        EXPECT_NE(indice.find(m_valor->antes), std::string::npos)
            << "the list of declarations does not name the declaration '" << m_valor->antes << "':\n"
            << indice;
    }

private:
    const ValorDigitado *m_valor = nullptr;
};

class TodoComando : public ComandosDigitados,
                    public ::testing::WithParamInterface<std::tuple<ComandoDoMenu, ValorDigitado>>
{
};

// A value typed and not left, then the command: its keys, and its boxes answered at once. The file holds
// the value as the command is through when the command stores the sheet (closing the declaration or the
// program included), and the command's own result shows it; a command that does nothing with the
// declaration leaves the field to the keys typed on.
TEST_P(TodoComando, GuardaOCampoDigitado)
{
    const auto &[comando, valor] = GetParam();
    NovaCompleta();
    DigitarNoCampo(valor);
    Etapa(comando.nome);
    comando.teclas(*this, valor);
    const Depois depois
        = valor.campo == Campo::Celula ? comando.naGrade.value_or(comando.depois) : comando.depois;
    switch (depois) {
    case Depois::Intocada:
        Digitar(valor.depois);
        SairDaFicha();
        ConferirValor(valor.antes + valor.depois);
        break;
    case Depois::NaFicha:
        SairDaFicha();
        ConferirValor(valor.antes);
        break;
    case Depois::Encerrado:
        FimDoPrograma();
        ConferirValor(valor.antes);
        break;
    case Depois::Fechada:
        ConferirValor(valor.antes);
        ConferirNomeNaLista();
        break;
    case Depois::Guardada:
        ConferirValor(valor.antes);
        break;
    }
}

using Teclado = std::function<void(ComandosDigitados &, const ValorDigitado &)>;

// Where the print button stands in the main window's area, as the program lays out its tool bars (the
// third bar's first button, under the menu bar), on the displays of the test run.
constexpr std::pair<int, int> BotaoDeImpressao = {225, 38};

// Closes the open declaration first: "&Sim", then the command's first window, left by Escape.
Teclado FechandoAntes(const char *atalho, const char *janela)
{
    return [=](ComandosDigitados &t, const ValorDigitado &) {
        t.Teclas(atalho);
        t.Caixa("fechar a atual", "Alt+S");
        t.GuardandoAdiante([&] { t.Caixa(janela, "Escape"); });
    };
}

// The keys of a menu, in turn; `caixa`, when given, the window they open, left by `resposta`.
Teclado PeloMenu(std::vector<std::string> teclas, const char *caixa = nullptr,
                 const char *resposta = "Escape")
{
    return [=](ComandosDigitados &t, const ValorDigitado &) {
        for (const std::string &tecla : teclas)
            t.Teclas(tecla);
        if (caixa)
            t.Caixa(caixa, resposta);
    };
}

// The keys of a command that stores the sheet and then opens `caixa`, left by `resposta` typed at once.
Teclado GuardandoPeloMenu(std::vector<std::string> teclas, const char *caixa = nullptr,
                          const char *resposta = "Escape")
{
    return [=](ComandosDigitados &t, const ValorDigitado &) {
        for (const std::string &tecla : teclas)
            t.Teclas(tecla);
        t.GuardandoAdiante([&] {
            if (caixa)
                t.Caixa(caixa, resposta);
        });
    };
}

// The sheet the value was typed in, chosen again from the "Fichas" menu.
void MesmaFicha(ComandosDigitados &t, const ValorDigitado &valor)
{
    t.Teclas("Alt+F");
    t.Teclas("Down", valor.ficha);
    t.Teclas("Return");
    t.GuardandoAntes();
}

// "Ferramentas" items counted from the menu's last one, which Up from its first reaches.
std::vector<std::string> DoFimDeFerramentas(int vezes)
{
    std::vector<std::string> teclas = {"Alt+T"};
    for (int i = 0; i < vezes; ++i)
        teclas.push_back("Up");
    teclas.push_back("Return");
    return teclas;
}

// "Ajuda" items counted from the menu's last one.
std::vector<std::string> DoFimDaAjuda(int vezes)
{
    std::vector<std::string> teclas = DoFimDeFerramentas(vezes);
    teclas.front() = "Alt+A";
    return teclas;
}

// A command of the grids' typed into any field: out of a grid, the person goes back to the end of the
// text.
Teclado NaGrade(const char *atalho)
{
    return [=](ComandosDigitados &t, const ValorDigitado &valor) {
        t.Teclas(atalho);
        if (valor.campo != Campo::Celula)
            t.Teclas("End");
    };
}

// Ends the program, storing the sheet first.
Teclado Encerrando(const std::function<void(ComandosDigitados &)> &fechar)
{
    return [=](ComandosDigitados &t, const ValorDigitado &) {
        fechar(t);
        t.GuardandoAntes();
    };
}

const ComandoDoMenu Comandos[] = {
    // Declaração
    {"Nova",
     [](ComandosDigitados &t, const ValorDigitado &) {
         t.Teclas("Ctrl+N");
         t.Caixa("fechar a atual", "Alt+S");
         t.GuardandoAdiante([&] {
             t.Caixa("Importação de dados", "Alt+N");
             t.Caixa("Nova declaração", "Escape");
         });
     },
     Depois::Fechada},
    {"Abrir", FechandoAntes("Ctrl+A", "Abrir declaração"), Depois::Fechada},
    {"Fechar",
     [](ComandosDigitados &t, const ValorDigitado &) {
         t.Teclas("Alt+D");
         t.Teclas("F");
         t.GuardandoAntes();
     },
     Depois::Fechada},
    {"Excluir",
     [](ComandosDigitados &t, const ValorDigitado &) {
         t.Teclas("Alt+D");
         t.Teclas("E");
         t.Caixa("fechar a atual", "Alt+S");
         t.GuardandoAdiante([&] { t.Caixa("Exclusão de declaração", "Escape"); });
     },
     Depois::Fechada},
    {"ImprimirDeclaracao",
     [](ComandosDigitados &t, const ValorDigitado &) {
         t.Teclas("Ctrl+P");
         t.GuardandoAntes();
         t.ImprimirOValor();
     },
     Depois::Guardada},
    // The print button of the tool bar, its pop-up menu's "&Declaração" chosen by its letter.
    {"BotaoDeImpressao",
     [](ComandosDigitados &t, const ValorDigitado &) {
         t.ClicarNaJanelaPrincipal(BotaoDeImpressao.first, BotaoDeImpressao.second);
         t.Teclas("D");
         t.GuardandoAntes();
         t.ImprimirOValor();
     },
     Depois::Guardada},
    {"ImprimirRecibo", PeloMenu({"Alt+D", "I", "B"}, "Impressão do Recibo"), Depois::Intocada},
    // With no tax to pay there is no DARF to print: the command says so.
    {"ImprimirDarf", GuardandoPeloMenu({"Alt+D", "I", "F"}, "Não existe Darf a ser impresso", "Return"),
     Depois::Guardada},
    {"ImprimirDarfComCodigoDeBarras",
     [](ComandosDigitados &t, const ValorDigitado &valor) {
         GuardandoPeloMenu({"Alt+D", "I", "Down", "Down", "Down", "Return"}, "somente poderá ser impresso",
                           "Return")(t, valor);
         t.Caixa("Não existe Darf a ser impresso");
     },
     Depois::Guardada},
    {"ImprimirDarfDeMulta", PeloMenu({"Alt+D", "I", "Up", "Return"}, "Impressão de Darf de Multa"),
     Depois::Intocada},
    {"ImportarDeclaracaoAnterior",
     [](ComandosDigitados &t, const ValorDigitado &) {
         t.Teclas("Ctrl+M");
         t.Caixa("fechar a atual", "Alt+S");
         t.GuardandoAdiante([&] { t.Caixa("Importação de dados", "Alt+N"); });
     },
     Depois::Fechada},
    {"Pendencias", GuardandoPeloMenu({"F5"}, "Verificação de Pendências"), Depois::Guardada},
    {"GravarParaEntrega", FechandoAntes("Ctrl+G", "Gravação de Declaração"), Depois::Fechada},
    // The transmission program is not installed in the program's folder: the command says so.
    {"Transmitir", FechandoAntes("Ctrl+I", "Velixamar"), Depois::Fechada},
    {"Sair", Encerrando([](ComandosDigitados &t) {
         t.Teclas("Alt+D");
         t.Teclas("S");
     }),
     Depois::Encerrado},
    // The window manager keeps Alt+F4 and closes the window it is typed in.
    {"AltF4", Encerrando([](ComandosDigitados &t) { t.TeclaDoGerente("Alt+F4"); }), Depois::Encerrado},
    {"FechamentoPeloGerente", Encerrando([](ComandosDigitados &t) { t.FecharPeloGerente(); }),
     Depois::Encerrado},
    // Preenchimento
    {"DeclaracaoCompleta", GuardandoPeloMenu({"Alt+P", "C"}), Depois::Guardada},
    {"Resumo", GuardandoPeloMenu({"Alt+P", "D"}), Depois::Guardada},
    // The wizard leaves the sheet as a sheet is left: the box storing it comes to is read first.
    {"Assistente",
     [](ComandosDigitados &t, const ValorDigitado &) {
         t.Teclas("Alt+P");
         t.Teclas("P");
         t.GuardandoAntes();
         t.Caixa("Assistente para preenchimento", "Escape");
     },
     Depois::Guardada},
    {"ImportarCarneLeao", GuardandoPeloMenu({"Alt+P", "L"}, "Importação de dados do Carnê-leão"),
     Depois::Guardada},
    {"RuralBrasil", GuardandoPeloMenu({"Alt+P", "R", "B"}), Depois::Guardada},
    {"RuralExterior", GuardandoPeloMenu({"Alt+P", "R", "E"}), Depois::Guardada},
    {"ImportarGanhosDeCapital", GuardandoPeloMenu({"Alt+P", "I"}, "Ganhos de Capital"), Depois::Guardada},
    {"GanhosDeCapital", GuardandoPeloMenu({"Alt+P", "G"}), Depois::Guardada},
    {"ImportarMoedaEstrangeira", GuardandoPeloMenu({"Alt+P", "Q"}, "Quenvix"), Depois::Guardada},
    {"MoedaEstrangeira", GuardandoPeloMenu({"Alt+P", "E"}), Depois::Guardada},
    {"RendaVariavel", GuardandoPeloMenu({"Alt+P", "V"}), Depois::Guardada},
    // Fichas: the sheet shown, chosen again.
    {"MesmaFicha", MesmaFicha, Depois::Guardada},
    // Ferramentas: the conversion to the simplified model, its question and its notice answered at once.
    {"Converter",
     [](ComandosDigitados &t, const ValorDigitado &) {
         t.Teclas("Alt+T");
         t.Teclas("V");
         t.GuardandoAdiante([&] {
             t.Caixa("Na conversão da declaração", "Return");
             t.Caixa("transferidos para a Declaração Simplificada", "Return");
         });
     },
     Depois::Guardada},
    {"Calculadora", PeloMenu({"Alt+T", "C"}, "Calculadora"), Depois::Intocada},
    {"CopiaDeSeguranca", FechandoAntes("Ctrl+B", "A cópia de segurança pode ser gravada de duas formas"),
     Depois::Fechada},
    {"RestaurarCopia", FechandoAntes("Ctrl+T", "Restauração de cópia"), Depois::Fechada},
    // Hiding the tree of sheets asks first; Escape keeps it.
    {"MostrarRelacaoDeFichas", PeloMenu(DoFimDeFerramentas(1), "esconde a relação das fichas"),
     Depois::Intocada},
    {"MostrarQuadroDeAbertura", PeloMenu(DoFimDeFerramentas(2), "quadros de abertura", "Alt+N"),
     Depois::Intocada},
    {"MostrarAnimacaoDeAbertura", PeloMenu(DoFimDeFerramentas(3)), Depois::Intocada},
    {"MostrarAcessibilidade", PeloMenu(DoFimDeFerramentas(4)), Depois::Intocada},
    // F11 tells the sheet's accessibility text once "Mostrar Informações de Acessibilidade" is on.
    {"F11", PeloMenu({"F11"}), Depois::Intocada},
    {"F11ComAcessibilidade",
     [](ComandosDigitados &t, const ValorDigitado &valor) {
         PeloMenu(DoFimDeFerramentas(4))(t, valor);
         t.Teclas("F11");
         t.Caixa("Acessibilidade", "Escape");
     },
     Depois::Intocada},
    // The Ctrl+arrow commands walk a grid, the cell typed stored first (the cell typed, January's first,
    // is where Ctrl+Up and Ctrl+Home go: the typing goes on); elsewhere they do nothing but what the key
    // does in the field, and the person goes back to the end of the text to type on.
    {"CtrlCima", NaGrade("Ctrl+Up"), Depois::Intocada},
    {"CtrlBaixo", NaGrade("Ctrl+Down"), Depois::Intocada, Depois::NaFicha},
    {"CtrlHome", NaGrade("Ctrl+Home"), Depois::Intocada},
    {"CtrlEnd", NaGrade("Ctrl+End"), Depois::Intocada, Depois::NaFicha},
    // Ajuda: the help file is not found, and the box names the topic asked for.
    {"AjudaConteudo", PeloMenu({"Alt+A", "C"}, "501", "Return"), Depois::Intocada},
    {"Tutorial", PeloMenu({"Alt+A", "T"}, "Flash", "Return"), Depois::Intocada},
    {"InstrucoesDePreenchimento", PeloMenu({"Alt+A", "I"}, "502", "Return"), Depois::Intocada},
    {"ComoFazer", PeloMenu(DoFimDaAjuda(8), "15501", "Return"), Depois::Intocada},
    {"ErrosFrequentes", PeloMenu(DoFimDaAjuda(7), "17000", "Return"), Depois::Intocada},
    {"PerguntasFrequentes", PeloMenu(DoFimDaAjuda(6), "16503", "Return"), Depois::Intocada},
    {"InformacoesDeAcessibilidade", PeloMenu(DoFimDaAjuda(5), "69", "Return"), Depois::Intocada},
    {"OutrosProgramas", PeloMenu(DoFimDaAjuda(4), "503", "Return"), Depois::Intocada},
    {"Murbinho", PeloMenu(DoFimDaAjuda(3), "Murbinho"), Depois::Intocada},
    {"Memoria", PeloMenu(DoFimDaAjuda(2), "Memória da Dravona", "Return"), Depois::Intocada},
    {"Sobre", PeloMenu(DoFimDaAjuda(1), "Sobre o ZIRK 2007"), Depois::Intocada},
    {"AjudaDoCampo", PeloMenu({"F1"}, "Ajuda", "Return"), Depois::Intocada},
};

std::string NomeDaLinha(const ::testing::TestParamInfo<std::tuple<ComandoDoMenu, ValorDigitado>> &parametro)
{
    return std::string(std::get<0>(parametro.param).nome) + "_" + std::get<1>(parametro.param).nome;
}

INSTANTIATE_TEST_SUITE_P(Comando, TodoComando,
                         ::testing::Combine(::testing::ValuesIn(Comandos), ::testing::ValuesIn(Valores)),
                         NomeDaLinha);

} // namespace
} // namespace zirk::caixapreta
