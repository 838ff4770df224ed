#pragma once

#include "CaixasNaSaida.h"
#include "ConteudoEsperado.h"
#include "Datilografo.h"
#include "FolhasDoMenu.h"
#include "Modelo.h"
#include "ProgramaEmPasta.h"
#include "TelaX.h"
#include "common/store/EsperadoNoXml.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zirk::caixapreta {

using teste::Esperado;

// The documents of a declaration: the declaration itself, its capital gains, its foreign-currency
// capital gains.
enum class Documento { Declaracao, GanhosCapital, VariacaoCambial };

// A bank account as its sheet or dialog takes it, field by field.
struct ContaBancaria
{
    std::string banco, agencia, dvAgencia, conta, dvConta;
};

// A rural property of Brasil as its sheet takes it, field by field.
struct ImovelRural
{
    std::string codigo, nome, localizacao, numeroDVN, area, participacao, condicao;
};

// A key journey through the built program, typed as a quick person types: started in a program folder
// of its own on the test's display, every key sent through the X server a key every 30 ms, with no
// pause after a command, a new item or the key that opens a box, and judged by the files it writes.
// The journey waits only for the files. The boxes it expects are named in the keys as they come
// (Caixa), each with its answer, typed at once; the program tells in its output which boxes showed and
// which keys reached each, and every check of the files also holds the boxes shown since the last
// against those expected: a box not expected, one that never showed, or one that the answer's keys did
// not reach (it had not the keyboard, or it took keys typed for after it) fails the journey. Nor does a
// check take the program's word alone: the typist keeps, for each key, the window the X server sent it to,
// and a key the program never tells it took (lost on the way, or held and never let go), other than those
// typed for a box that never came, fails the journey with the window the server gave it to.
//
// Each step has a name (Etapa), which every failure gives together with what the screen, the boxes and
// the files held then; a picture of the screen is kept at each check and at the end
// (build/tests/blackbox/telas/<test>/). A check that fails ends the journey at once (Falhar): nothing is
// typed after it, and no later wait runs out its time.
class CaixaPreta : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // What is done with the laid-out program folder before the program starts there: nothing here.
    virtual void AntesDeIniciar(ProgramaEmPasta &) { }

    // The step under way, named in every failure from now on.
    void Etapa(const std::string &nome) { m_etapa = nome; }
    void Foto(const std::string &nome);

    void Digitar(const std::string &texto) { m_datilografo->Digitar(texto); }
    void Teclas(const std::string &combinacao, int vezes = 1);
    void Tab(int vezes = 1) { Teclas("Tab", vezes); }
    // Typed, then that many Tabs.
    void Campo(const std::string &texto, int tabs = 1);
    // Each text typed into its field and Tab to the next, the last left in its field.
    void Campos(const std::vector<std::string> &textos);
    // Keys written in the tables' notation (common/TeclasNaNotacao.h): text typed as it stands, "<Key>"
    // pressed, "<caixa:text>" a box holding the text, answered by Enter (or by the key after a bar,
    // "<caixa:text|Escape>").
    void Executar(const std::string &teclas);

    // A box (message box or dialog) that the keys typed so far open, whose title or text holds `trecho`,
    // answered at once by the key `resposta`, or by the keys and boxes that `resposta` types.
    void Caixa(const std::string &trecho, const std::string &resposta = "Return");
    void Caixa(const std::string &trecho, const std::function<void()> &resposta);
    // A box the person did not type for (a question or an error that a work comes to), whose title or
    // text holds `trecho`: the person sees it come, reads it, and answers it by `resposta`. Keys typed
    // before it was read are not its own.
    void CaixaLida(const std::string &trecho, const std::string &resposta = "Return");
    // Keys typed ahead for boxes (`adiante`, which types them and names their boxes) that a box the person
    // did not type for comes before (an error the work comes to on its way), whose title or text holds
    // `trecho`: the person sees it come, reads it, and answers it by `resposta`. The keys typed ahead are
    // not its own: they wait for the boxes they were typed for.
    void CaixaLidaAntes(const std::string &trecho, const std::function<void()> &adiante,
                        const std::string &resposta = "Return");
    // A box that no key opened (the window manager's close, a click), whose title or text holds `trecho`:
    // the person's hand comes back to the keyboard as it shows, and answers it at once by `resposta`.
    void CaixaSemTecla(const std::string &trecho, const std::string &resposta = "Return");
    // Keys typed ahead for a box that then never comes: neither a box nor a window takes them.
    void SemCaixa(const std::function<void()> &teclas) { m_datilografo->SemCaixa(teclas); }
    // A key the window manager keeps for itself (openbox closes the active window by Alt+F4), typed at
    // once, 30 ms after the key before, as a person types it after a value: the window manager has it as
    // long as no menu of the program holds the keyboard, and its request to close waits in the program
    // behind the keys typed before it. A menu the program has not closed yet (a slow machine still
    // reading the Return that chose its item) holds the keyboard: the key then reaches the program's window,
    // whose command of the same key ("Sair do Programa", Alt+F4) closes it alike. Either way the journey
    // checks what the closing does; no box may take the key.
    void TeclaDoGerente(const std::string &combinacao)
    {
        m_datilografo->SemCaixa([&] { Teclas(combinacao); }, true);
    }
    // A click at the point (x, y) of the main window's own area (below its title bar).
    void ClicarNaJanelaPrincipal(int x, int y);
    // A click on the tree of sheets, on its first sheet ("Identificação do Contribuinte").
    void ClicarNaArvore()
    {
        ClicarNaJanelaPrincipal(PrimeiraFichaDaArvore.first, PrimeiraFichaDaArvore.second);
    }
    // Where the tree's first sheet stands in the main window's area, as the program lays out its tree on
    // the displays of the test run.
    static constexpr std::pair<int, int> PrimeiraFichaDaArvore = {100, 80};
    // The program's main window closed by the window manager, as its title bar's close button or a task
    // bar closes it: the program is asked to close, with no key.
    void FecharPeloGerente();
    // The program ends of itself from what was typed so far (its main window closed): the journey waits for
    // its end, which must be clean; the checks after it read what the program left.
    void FimDoPrograma();

    // Ctrl+N, no import of last year's data, the CPF and name typed, and the model chosen.
    void CriarDeclaracao(const std::string &cpf, const std::string &nome, Modelo modelo);
    // The complete declaration of the taxpayer most journeys type for (MARIA DA SILVA, 111.444.777-35).
    void NovaCompleta() { CriarDeclaracao("11144477735", "MARIA DA SILVA", Modelo::Completa); }
    // Another sheet shown (the estate's): the one left stores what was typed.
    void SairDaFicha() { Ficha(Espolio, "saida da ficha"); }
    // The declaration the checks on disk read from now on: the one of that CPF.
    void DeclaracaoDoCPF(const std::string &cpf) { m_cpf = cpf; }
    // The sheet at that position of the "Fichas" menu, which lists the sheets of the group shown (a
    // group's entry shows its first sheet and makes the menu list its sheets); the step takes its name.
    void Ficha(int posicao, const std::string &nome);
    // The keys of a menu (as "Alt+P", "D"), the step named.
    void Menu(const std::vector<std::string> &teclas, const std::string &nome);
    // Declaração > Fechar: the sheet shown stores what was typed, and the declaration is closed.
    void FecharDeclaracao();
    // Ctrl+A and Enter in its list: the first stored declaration opens again.
    void AbrirDeclaracao();

    // Ctrl+G from a sheet, the data on the screen kept (Alt+S), and in the write dialog the only
    // declaration chosen (Tab, Space) and written to the program's GRAVADAS folder (Alt+G): `depois`
    // types in the dialog what the write comes to (the refund's bank, the boxes of its pending issues).
    void GravarPeloDialogo(const std::function<void()> &depois);
    // The income-statement wizard ("Projeto", "p"), whose pages `paginas` types.
    void Assistente(const std::function<void()> &paginas);
    // On the wizard's first page: on to the paying source's page, its name and CNPJ, and on to the incomes.
    void FonteNoAssistente(const std::string &nome, const std::string &cnpj);
    // The rural properties of Brasil as the declaration's file holds them, in their order.
    static std::vector<Esperado> ImoveisRuraisNoDisco(const std::vector<ImovelRural> &imoveis);
    // The accessibility texts turned on ("Ferramentas", its fourth item).
    void LigarAcessibilidade() { Menu({"Alt+T", "Down", "Down", "Down", "Return"}, "acessibilidade"); }
    // On the taxpayer's birth date, where its pending issue leads: the date typed, the sheet left (it tells
    // of the voter number left empty and of the questions unanswered), and the date in the file.
    void NascimentoPelaPendencia();
    // A company's income on its sheet (EMPRESA UM, 30000, 1500 withheld, its 13th salary the last field):
    // with the taxpayer's sheet typed, a declaration that the program writes for delivery.
    void DigitarRendimentoPJ(const std::string &decimoTerceiro = "0");
    // A company's income whose tax withheld is above the tax due (EMPRESA DOIS): a refund.
    void DigitarRendimentoARestituir();
    // A bank account typed from its bank's code, field after field, the account's check digit left in its
    // field; and as the declaration's file holds it.
    void DigitarConta(const ContaBancaria &conta);
    static std::vector<Esperado> ContaNoDisco(const ContaBancaria &conta);
    // On the spouse's sheet, from its CPF: the spouse of 529.982.247-25, the first answer of the
    // question on the spouse's model, and the amounts, the last left in its field; and as the file holds
    // them.
    void DigitarConjuge();
    static std::vector<Esperado> ConjugeNoDisco();

    // Ctrl+P: the open declaration printed from the print dialog, its preview and Qt's print dialog, to
    // the PDF file `pdf`; returns once the print is over.
    void ImprimirEmPdf(const std::filesystem::path &pdf);
    // The same from the print dialog that the keys typed so far open.
    void ImprimirPeloDialogo(const std::filesystem::path &pdf);
    // In the print preview that the keys typed so far open: Ctrl+P, and the pages to the PDF file `pdf`
    // in Qt's print dialog.
    void VisualizarEImprimirEmPdf(const std::filesystem::path &pdf);
    // In Qt's print dialog that the keys typed so far open: the PDF file `pdf`, its name typed over the
    // one the dialog proposes, and Enter.
    void ImprimirNoArquivoPdf(const std::filesystem::path &pdf);
    // Each text a line of the printed PDF holds, its spaces and the columns' gaps taken as one space.
    static void ConferirImpresso(const std::filesystem::path &pdf, const std::vector<std::string> &trechos);
    // Every page of the printed PDF on A4 paper (the report's 8.2708 x 11.6875 in, 595 x 842 points):
    // the paper the program's print dialog chose, whatever Qt's print dialog lists.
    static void ConferirPapelA4(const std::filesystem::path &pdf);

    // The folder highlighted in a tree of folders that has the keyboard, as the tree's Ctrl+C copies its
    // name; empty when nothing was copied.
    std::string PastaRealcada();

    std::filesystem::path Pasta() const { return m_programa->Pasta(); }
    const ProgramaEmPasta &Programa() const { return *m_programa; }
    ProgramaEmPasta &Programa() { return *m_programa; }
    std::filesystem::path ArquivoDaDeclaracao(Documento documento = Documento::Declaracao) const;
    std::string Ler(const std::filesystem::path &arquivo) const;
    // Waits for the declaration's file (or another of its documents) to hold every expected value, then
    // holds the boxes shown since the last check against those expected; a failure lists each value
    // that differs and the elements the file held.
    void ConferirNoDisco(const std::vector<Esperado> &esperados, Documento documento = Documento::Declaracao);
    // The same for the items of a list or a grid, held whole (ConteudoEsperado): none missing, none
    // stray.
    void ConferirConteudo(const ConteudoEsperado &esperado);
    // Waits for the declaration's file to hold what it held as `antes` (its text, read earlier), but for
    // the fields `mudados` names (as DiferencasXml names them, each with its value now): no other field
    // changed, none was lost, and no list gained or lost an item, but those `feitos` names (what the
    // program makes of itself, as a list of blank rows). A failure lists every difference.
    // The dependants' months of the incomes from individuals, twelve blank months that the check of the
    // pending issues (the pending list, the closing) makes where a new declaration has none yet: no field
    // of them typed or changed, a `feitos` of ConferirArquivoInteiro.
    static inline const std::set<std::string> FeitosPelasPendencias
        = {"Declaracao/RendsPFDependente (a mais)"};
    void ConferirArquivoInteiro(const std::string &antes,
                                const std::map<std::string, std::string> &mudados = {},
                                const std::set<std::string> &feitos = {});
    // Waits for every box expected so far to have shown, and for those answered to have closed (what a
    // box's answer started is then done: a print, a write), and holds them against the boxes shown.
    void ConferirCaixas();

    // A text another program on the display copies (a bank's page, a spreadsheet), for the program to
    // paste: as a person copies it there, once the program has done with the keys typed before, which
    // may paste what the clipboard held until now (its pastes of another program's text are waited for),
    // and has made the copies the Ctrl+C and Ctrl+X typed before asked for (made later, one would take
    // the clipboard back).
    void CopiadoDeOutroPrograma(const std::string &texto);

    // Waits a few seconds for the title bar of the window that has the keyboard to show `esperado`.
    void ConferirTitulo(const std::string &esperado);

    // The text of the last box shown so far whose title or text holds `trecho`; empty when none did.
    std::string TextoDaCaixa(const std::string &trecho) const;

    TelaX &Tela() { return *m_tela; }
    std::string Situacao();
    [[noreturn]] void Falhar(const std::string &oQue);

private:
    // Waits until the program has taken every key typed and done with them, then until `divergir` finds
    // nothing wrong with the declaration's file; else fails the journey, showing what differs, the
    // elements named as the file holds them, and the boxes shown since the last check. A file read before
    // the last keys were done with could hold an earlier save that happened to match.
    void ConferirArquivo(const std::function<std::vector<std::string>(const std::string &)> &divergir,
                         const std::vector<std::string> &mostrar,
                         Documento documento = Documento::Declaracao);
    std::vector<CaixaMostrada> CaixasMostradas() const;
    // Waits for a box whose title or text holds `trecho` to show after those held already.
    void EsperarACaixa(const std::string &trecho);
    // Waits as long as `limite` for `condicao`; whether it came. A program that ended meanwhile, with no key
    // of the journey's asking it to (FimDoPrograma), fails the journey at once, naming the step and how it
    // ended: no later wait would see anything of it.
    bool Esperar(const std::function<bool()> &condicao, std::chrono::seconds limite);
    // The boxes shown from `primeira` on, as a failure tells them.
    std::string CaixasComoTexto(size_t primeira) const;
    // What is wrong with the boxes shown and expected since the last check; empty when nothing is.
    std::vector<std::string> DivergenciasDasCaixas(const std::vector<CaixaMostrada> &mostradas) const;
    // The keys typed for a box that never came that a box or a window took, each told once.
    std::vector<std::string> TeclasSemCaixaTomadas(const std::vector<CaixaMostrada> &mostradas);
    // The keys typed since the last check that the program never took, each told with the window the X
    // server sent it to (the keys still waiting in the program for their window are waited for).
    std::vector<std::string> TeclasNaoTomadas();
    // Waits (as long as a step may take) for every key typed to have been taken by the program, and for
    // the program to have done with them: it has answered two pings after the last was taken, the second
    // once what the first found waiting was handled.
    void EsperarAsTeclas();
    // The program has handled every event the server gave it until now: it has answered two pings, the
    // second once what the first found waiting was handled, and told nothing new between the last two.
    // Nothing when it has ended.
    void EsperarOPrograma();
    std::string NomesDasTeclas(const std::vector<TeclaDigitada> &teclas) const;

    std::unique_ptr<TelaX> m_tela;
    std::unique_ptr<Datilografo> m_datilografo;
    std::unique_ptr<ProgramaEmPasta> m_programa;
    Window m_principal = 0;
    // The program's end came from the journey's keys (FimDoPrograma).
    bool m_fimEsperado = false;
    std::string m_etapa = "start";
    std::string m_cpf;
    int m_fotos = 0;
    // The boxes, shown and expected, that a check has held already.
    size_t m_caixasConferidas = 0;
    size_t m_esperadasConferidas = 0;
    // The keys taken that were typed for no box, told already.
    size_t m_teclasSemCaixaAvisadas = 0;
    // The keys typed that a check has looked for in the program's output already.
    size_t m_enviadasConferidas = 0;
    // The Ctrl+C and Ctrl+X typed since another program last copied, each a copy in the program when
    // something was selected (the journeys copy only what is).
    int m_copiasNoPrograma = 0;
    // The Ctrl+V and Shift+Insert typed since, before the first of those copies: pastes of what another
    // program copied, when typed into a field; none before another program has copied.
    std::optional<int> m_colagensDoCopiado;
};

} // namespace zirk::caixapreta
