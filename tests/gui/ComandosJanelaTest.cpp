/*
 * Holds a table of the main window's commands against the real window in four states, and triggers
 * those a user could reach to see where they lead. A row gives the caption, shortcut, help
 * context, state masks and outcome; the fixture walks the menus and tool bars, triggers one row at
 * a time and compares the dialogs, boxes, file choices, windows and sheet that follow. One window
 * serves all the states of a test, so each trigger first brings the wanted state back. Further
 * tests press the help key on open menus, choose the kind of backup copy and import last year's
 * file.
 */
#include "AmbienteJanela.h"
#include "CaixasDoPrograma.h"
#include "Teclado.h"
#include "base/settings/ArquivoIni.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/BotoesDialogo.h"
#include "gui/common/TOpenDialogZirk.h"
#include "gui/operations/TfmGravarCopia.h"
#include "gui/operations/TfrGravarQuadro_28_2.h"
#include "gui/operations/TfrImpExercAnterior.h"
#include "gui/operations/TfrListaIdDeclaracoes.h"
#include "operations/ArquivoAnoAnterior.h"
#include "operations/declarations/Conversao.h"
#include "operations/imports/RecuperarCopia.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <set>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

// The states of the window in which every command is looked at: nothing stored; a declaration stored
// and none open; a declaration of each model open.
enum Estado : int { SemNada = 1, SemAberta = 2, Completa = 4, Simplificada = 8 };
// The states are single bits, so a set of them is a mask tested with "mask & estado". ComGuardadas
// is 2 | 4 | 8 = 14: with SemNada (1) it gives 0, so the command is expected disabled, and with
// SemAberta (2) it gives 2, so it is expected enabled.
constexpr int Sempre = SemNada | SemAberta | Completa | Simplificada;
constexpr int ComGuardadas = SemAberta | Completa | Simplificada;
constexpr int ComAberta = Completa | Simplificada;
constexpr int Nunca = 0;

// A text of each model; the first serves both when the second is none.
struct PorModelo
{
    const char *completa = nullptr;
    const char *simplificada = nullptr;
    const char *Em(Estado estado) const
    {
        // A row whose outcome is the same in both models gives one text: "Dívidas e Ônus Reais"
        // follows the assets sheet in both, while the sheet before it is "Pagamentos e Doações
        // Efetuados" in one and "Transportes" in the other. With neither text the result is null,
        // which callers rule out by testing completa first.
        return estado == Simplificada && simplificada ? simplificada : completa;
    }
};

// Submenu and BotaoImpressao are checked in the loop of CadaComandoEmCadaEstado and do not reach
// Disparar; the other kinds do, and its closing switch tells them apart. A new kind that changes
// the session in its own way needs a case there, or the default rule is applied to it.
enum class Tipo {
    Comando, // runs its command
    Submenu, // opens a menu
    BotaoImpressao, // opens the print menu
    Fechar, // closes the open declaration
    Sair, // closes the window
    Preferencia, // turns its mark and the stored preference
};

// One command as the user sees it, and what triggering it leads to.
struct Linha
{
    // This is the key by which an action of the window finds its row, so it must be unique: of two
    // rows with the same name only the last would be compared.
    const char *nome; // the object name; the caption for a menu of the menu bar, which has none
    const char *legenda;
    // Compared with the portable text of the action's key sequence, such as "Ctrl+N"; empty means
    // that the action must have no shortcut.
    const char *atalho = "";
    // Compared only for actions found in a menu; a tool bar row leaves it at its default without
    // any effect.
    int contexto = AjudaZirk::Conteudo; // of the help key on the menu item
    // A mask of Estado. A hidden action counts as disabled whatever the mask says: miCompleta
    // keeps the default Sempre here and is still expected disabled while a simplified declaration
    // is open, because its visivel is Completa alone.
    int habilitado = Sempre;
    int visivel = Sempre;
    Tipo tipo = Tipo::Comando;
    // The words between "Para " and ", é necessário fechar a atual. Deseja fechar?". Setting it
    // also says that the declaration is closed after the command, even though the dialog that
    // follows is cancelled. It has no effect while none is open.
    const char *fecharPrimeiro = nullptr; // the action text of the close-first question
    // Each name is looked for in the class and object name of the dialog seen at the same
    // position. The number of dialogs must match too, so an empty list says that none may appear.
    std::vector<const char *> dialogos = {}; // the modal dialogs, in order, each closed
    // The DARF of the open declaration, which owes nothing, is not printed: only a message.
    const char *semDialogoComAberta = nullptr;
    std::vector<ResultadoModal> respostas = {}; // to the message boxes after the close-first question
    // It is enough that one of the boxes contains it, in whatever position. Null checks nothing,
    // so a box that the row does not mention goes unnoticed.
    const char *mensagem = nullptr; // part of a message box's text
    // Exactly one new window must appear when this is set, and none when it is null.
    const char *janela = nullptr; // a window shown without waiting
    const char *arquivos = nullptr; // the title of the file choice
    // Null in completa means that the sheet is not looked at. Rows whose dialog is cancelled name
    // the sheet they started from, which shows that cancelling moved nothing.
    PorModelo ficha = {}; // the sheet shown afterwards
    PorModelo legendaAberta = {}; // the caption while a declaration is open
};

// Unlike Linha::mensagem, this is compared with the whole text of a box, so it must be the
// complete message.
constexpr const char *SemDarf = "Não existe Darf a ser impresso";

// Preparar puts an open declaration on this sheet, which gives the commands a known starting
// point: the sheets expected of tbAnterior and tbProximo are the neighbours of this one.
constexpr const char *Bens = "Bens e Direitos";

// The table is built once and lives until the program ends, so the test may keep pointers to its
// rows. The order of the rows does not decide the order of triggering, which follows the walk of
// Acoes.
const std::vector<Linha> &Linhas()
{
    // Designated initialisers must follow the order in which Linha declares its members, and a
    // field left out takes its default: shown and enabled in every state, the general help
    // context, no dialog, no question.
    static const std::vector<Linha> linhas = {
        // The tool bars.
        {.nome = "tbtNova",
         .legenda = "Nova",
         .fecharPrimeiro = "criar uma nova declaração",
         .dialogos = {"TfrImpExercAnterior", "TfmNovaDeclaracao"}},
        {.nome = "tbtAbrir",
         .legenda = "Abrir",
         .habilitado = ComGuardadas,
         .fecharPrimeiro = "abrir uma declaração",
         .dialogos = {"TfmAbrirDeclaracao"}},
        {.nome = "tbtFechar", .legenda = "Fechar", .habilitado = ComAberta, .tipo = Tipo::Fechar},
        {.nome = "tbAnterior",
         .legenda = "Ficha anterior",
         .habilitado = ComAberta,
         .ficha = {"Pagamentos e Doações Efetuados", "Transportes"}},
        {.nome = "tbProximo",
         .legenda = "Próxima ficha",
         .habilitado = ComAberta,
         .ficha = {"Dívidas e Ônus Reais"}},
        {.nome = "tbTreeView",
         .legenda = "Mostrar relação de fichas",
         .habilitado = ComAberta,
         .respostas = {ResultadoModal::Cancelar},
         .mensagem = "Essa opção esconde a relação das fichas"},
        {.nome = "tbtImprimir", .legenda = "Imprimir", .tipo = Tipo::BotaoImpressao},
        {.nome = "tbtPendencias",
         .legenda = "Verificar pendências (F5)",
         .habilitado = ComAberta,
         .janela = "TfmPendencia"},
        {.nome = "tbtCalculadora", .legenda = "Calculadora", .janela = "TfrmCalculadora"},
        {.nome = "tbtPreparar",
         .legenda = "Gravar declaração para entrega à DVN",
         .habilitado = ComGuardadas,
         .fecharPrimeiro = "gravar uma declaração",
         .dialogos = {"TfmGravarDeclaracao"}},
        {.nome = "tbtInternet",
         .legenda = "Transmitir via Internet",
         .fecharPrimeiro = "transmitir declaração via Internet",
         .dialogos = {"TFmNaoExisteVelixa"}},
        {.nome = "tbtHelp", .legenda = "Ajuda", .atalho = "F1", .mensagem = "A ajuda não está disponível"},
        {.nome = "tbTutorial", .legenda = "Tutorial", .mensagem = "requer o Macromedia Flash Player"},
        {.nome = "tb80Anos", .legenda = "80 anos Imposto de Renda", .visivel = Nunca},
        {.nome = "tbMurbinho", .legenda = "Murbinho", .dialogos = {"TFmMurbinho"}},
        {.nome = "tbMemoria", .legenda = "Memória da Dravona", .janela = "TfrPrincipalMemoria"},
        {.nome = "tbMostrarPendencia",
         .legenda = "Mostrar pendências nesta janela",
         .habilitado = Nunca,
         .visivel = Nunca},

        // Menu "&Declaração".
        {.nome = "&Declaração", .legenda = "&Declaração", .tipo = Tipo::Submenu},
        {.nome = "miNova",
         .legenda = "&Nova...",
         .atalho = "Ctrl+N",
         .contexto = 16020,
         .fecharPrimeiro = "criar uma nova declaração",
         .dialogos = {"TfrImpExercAnterior", "TfmNovaDeclaracao"}},
        {.nome = "miAbrir",
         .legenda = "&Abrir...",
         .atalho = "Ctrl+A",
         .contexto = 16010,
         .habilitado = ComGuardadas,
         .fecharPrimeiro = "abrir uma declaração",
         .dialogos = {"TfmAbrirDeclaracao"}},
        {.nome = "miFechar", .legenda = "&Fechar...", .habilitado = ComAberta, .tipo = Tipo::Fechar},
        {.nome = "miExcluir",
         .legenda = "&Excluir...",
         .contexto = 16060,
         .habilitado = ComGuardadas,
         .fecharPrimeiro = "excluir uma declaração",
         .dialogos = {"TfrExcluir"}},
        {.nome = "miImprimir", .legenda = "&Imprimir ...", .contexto = 16070, .tipo = Tipo::Submenu},
        {.nome = "miPrintDeclaracao",
         .legenda = "&Declaração",
         .atalho = "Ctrl+P",
         .contexto = 16070,
         .habilitado = ComGuardadas,
         .dialogos = {"TfrImpressao"}},
        {.nome = "miPrintRecibo",
         .legenda = "Reci&bo",
         .contexto = 16070,
         .dialogos = {"TfrImpressaoRecibo"}},
        {.nome = "miPrintDarf",
         .legenda = "Dar&f",
         .contexto = 16070,
         .habilitado = ComGuardadas,
         .dialogos = {"TfrImpressao"},
         .semDialogoComAberta = SemDarf},
        {.nome = "miPrintDarfBarras",
         .legenda = "Darf com Código de Barras",
         .contexto = 16070,
         .habilitado = ComGuardadas,
         .dialogos = {"TfrImpressao"},
         .semDialogoComAberta = SemDarf,
         .mensagem = "O Darf com código de barras somente poderá ser impresso"},
        {.nome = "miDarfdemultaporentregaematraso",
         .legenda = "Darf de Multa por Entrega em Atraso",
         .contexto = 16070,
         .dialogos = {"TfrImpressaoDarfMulta"}},
        {.nome = "miImportarExercAnterior",
         .legenda = "Importar Dados da Declaração de 2006",
         .atalho = "Ctrl+M",
         .contexto = 16080,
         .fecharPrimeiro = "Importar dados de uma declaração do ano anterior",
         .dialogos = {"TfrImpExercAnterior"}},
        {.nome = "miPendencias",
         .legenda = "&Verificar Pendências ...",
         .atalho = "F5",
         .contexto = 16100,
         .habilitado = ComAberta,
         .janela = "TfmPendencia"},
        {.nome = "miPreparar",
         .legenda = "&Gravar Declaração para Entrega à DVN...",
         .atalho = "Ctrl+G",
         .contexto = 16050,
         .habilitado = ComGuardadas,
         .fecharPrimeiro = "gravar uma declaração",
         .dialogos = {"TfmGravarDeclaracao"}},
        {.nome = "MiInternet",
         .legenda = "&Transmitir via Internet",
         .atalho = "Ctrl+I",
         .contexto = 17010,
         .fecharPrimeiro = "transmitir declaração via Internet",
         .dialogos = {"TFmNaoExisteVelixa"}},
        {.nome = "Sairdoprograma1",
         .legenda = "&Sair do Programa",
         .atalho = "Alt+F4",
         .contexto = 16040,
         .tipo = Tipo::Sair},

        // Menu "&Preenchimento", shown while a declaration is open.
        {.nome = "&Preenchimento", .legenda = "&Preenchimento", .visivel = ComAberta, .tipo = Tipo::Submenu},
        {.nome = "miCompleta",
         .legenda = "Declaração &Completa",
         .visivel = Completa,
         .ficha = {"Identificação do Contribuinte"}},
        {.nome = "miSimplificada",
         .legenda = "Declaração &Simplificada",
         .visivel = Simplificada,
         .ficha = {"Identificação do Contribuinte"}},
        {.nome = "miResumo",
         .legenda = "Resumo da &Declaração",
         .visivel = ComAberta,
         .ficha = {"Rendimentos Tributáveis e Deduções", "Resumo da Declaração"}},
        {.nome = "miComprovante",
         .legenda = "&Preencher via Assistente Comprovante de Rendimentos",
         .habilitado = ComAberta,
         .visivel = ComAberta,
         .dialogos = {"TfrWizardComprovante"},
         .ficha = {Bens}},
        {.nome = "miCarneLeao",
         .legenda = "Importar Dados de Carnê-&Leão 2006",
         .habilitado = Completa,
         .visivel = ComAberta,
         .dialogos = {"TFMImportacaoTelaInicialGenerica"},
         .ficha = {Bens}},
        {.nome = "miRural", .legenda = "Atividade &Rural", .visivel = ComAberta, .tipo = Tipo::Submenu},
        {.nome = "miRuralBrasil",
         .legenda = "Propriedades no &Brasil",
         .visivel = ComAberta,
         .ficha = {"Dados e Identificação do Imóvel Explorado - Brasil"}},
        {.nome = "miRuralExterior",
         .legenda = "Propriedades no &Exterior",
         .visivel = ComAberta,
         .ficha = {"Dados e Identificação do Imóvel Explorado - Exterior"}},
        {.nome = "miImportarGC",
         .legenda = "&Importar Dados de Ganhos de Capital 2006",
         .contexto = 17000,
         .habilitado = ComAberta,
         .visivel = ComAberta,
         .dialogos = {"TFMImportacaoTelaInicialGenerica"},
         .ficha = {Bens}},
        {.nome = "miGC",
         .legenda = "&Ganhos de Capital",
         .visivel = ComAberta,
         .ficha = {"Ganhos de Capital - Bens Imóveis"}},
        {.nome = "miImportarME",
         .legenda = "Importar Dados de Ganhos de Capital &Quenvix 2006",
         .habilitado = ComAberta,
         .visivel = ComAberta,
         .dialogos = {"TFMImportacaoTelaInicialGenerica"},
         .ficha = {Bens}},
        {.nome = "miTALV",
         .legenda = "Ganhos de Capital - Moeda &Estrangeira",
         .visivel = ComAberta,
         .ficha = {"Moeda Estrangeira - Bens, Direitos e Aplicações Financeiras"}},
        {.nome = "MiRendaVar",
         .legenda = "Renda &Variável",
         .visivel = ComAberta,
         .ficha = {"Renda Variável"}},

        // Menu "&Fichas": the sheets of the current group, looked at apart.
        {.nome = "&Fichas", .legenda = "&Fichas", .visivel = ComAberta, .tipo = Tipo::Submenu},

        // Menu "Ferramen&tas".
        {.nome = "Ferramen&tas", .legenda = "Ferramen&tas", .tipo = Tipo::Submenu},
        {.nome = "miConverter",
         .legenda = "Con&verter Declaração",
         .habilitado = ComAberta,
         .respostas = {ResultadoModal::Cancelar},
         .mensagem = Conversao::PerguntaConverter,
         .ficha = {"Identificação do Contribuinte"},
         .legendaAberta
         = {"Con&verter Declaração para Simplificada", "Con&verter Declaração  para Completa"}},
        {.nome = "miCalculadora", .legenda = "&Calculadora", .contexto = 16090, .janela = "TfrmCalculadora"},
        {.nome = "miCopiaSeguranca", .legenda = "Có&pia de Segurança ", .tipo = Tipo::Submenu},
        {.nome = "miGravar",
         .legenda = "&Gravar ...",
         .atalho = "Ctrl+B",
         .contexto = 16110,
         .habilitado = ComGuardadas,
         .fecharPrimeiro = "fazer a cópia de segurança",
         .dialogos = {"TfrGravarQuadro_28_2"}},
        {.nome = "miRestaurar",
         .legenda = "&Restaurar...",
         .atalho = "Ctrl+T",
         .contexto = 16110,
         .fecharPrimeiro = "restaurar a cópia de segurança",
         .arquivos = RecuperarCopia::Titulo},
        {.nome = "miMostrarInformaesdeAcessibilidade",
         .legenda = "Mostrar Informações de Acessibilidade",
         .tipo = Tipo::Preferencia},
        {.nome = "miMostrarAnimacaoAbertura",
         .legenda = "Mostrar Animação de Abertura",
         .tipo = Tipo::Preferencia},
        {.nome = "miMostrarQuadroAberturaFicha",
         .legenda = "Mostrar Quadro de Abertura de Ficha",
         .janela = "TfmMostraQuadroAberturaFicha"},
        {.nome = "miMostrarTreeView",
         .legenda = "Mostrar Relação de Fichas",
         .habilitado = ComAberta,
         .respostas = {ResultadoModal::Cancelar},
         .mensagem = "Essa opção esconde a relação das fichas"},
        {.nome = "miMostrarPendencias",
         .legenda = "Mostrar Pendências nesta Janela",
         .habilitado = Nunca,
         .visivel = Nunca},

        // Menu "&Ajuda": each item's own help context, and the topic its command opens.
        {.nome = "&Ajuda", .legenda = "&Ajuda", .tipo = Tipo::Submenu},
        {.nome = "miHelpConteudo", .legenda = "&Conteúdo", .contexto = 10000, .mensagem = "(tópico 501)"},
        {.nome = "miTutorial", .legenda = "&Tutorial", .mensagem = "requer o Macromedia Flash Player"},
        {.nome = "miHelpInstrucoes",
         .legenda = "&Instruções de Preenchimento",
         .contexto = 10010,
         .mensagem = "(tópico 502)"},
        {.nome = "Comofazerpara2",
         .legenda = "Como &Fazer para",
         .contexto = 15501,
         .mensagem = "(tópico 15501)"},
        {.nome = "miErrosFrequentes",
         .legenda = "Erros mais Freqüentes no Preenchimento da Declaração",
         .mensagem = "(tópico 17000)"},
        {.nome = "miFaq",
         .legenda = "Perguntas mais Fr&eqüentes",
         .contexto = 16503,
         .mensagem = "(tópico 16503)"},
        {.nome = "InformaessobreAcessibilidade1",
         .legenda = "Informações sobre &Acessibilidade",
         .mensagem = "(tópico 69)"},
        {.nome = "miOutros",
         .legenda = "&Programas de ZIRK Disponibilizados pela DVN",
         .contexto = 503,
         .mensagem = "(tópico 503)"},
        {.nome = "mi80Anos", .legenda = "&80 Anos de Imposto de Renda", .visivel = Nunca},
        {.nome = "miMurbinho", .legenda = "Murbinho", .dialogos = {"TFmMurbinho"}},
        {.nome = "MemriadaReceitaFederaldoBrasil1",
         .legenda = "Memória da Dravona",
         .janela = "TfrPrincipalMemoria"},
        {.nome = "miSobre", .legenda = "Sobre o ZIRK 2007", .dialogos = {"TfmSobre"}},

        // The print menu of the print button.
        {.nome = "popDeclaracao",
         .legenda = "&Declaração",
         .habilitado = ComGuardadas,
         .dialogos = {"TfrImpressao"}},
        {.nome = "popRecibo", .legenda = "Reci&bo", .dialogos = {"TfrImpressaoRecibo"}},
        {.nome = "popDarf",
         .legenda = "Dar&f",
         .habilitado = ComGuardadas,
         .dialogos = {"TfrImpressao"},
         .semDialogoComAberta = SemDarf},
        {.nome = "popDarfBarras",
         .legenda = "Darf com código de barras",
         .habilitado = ComGuardadas,
         .dialogos = {"TfrImpressao"},
         .semDialogoComAberta = SemDarf,
         .mensagem = "O Darf com código de barras somente poderá ser impresso"},
        {.nome = "popDarfdeMultaporAtrasonaEntrega",
         .legenda = "Darf de multa por atraso na entrega",
         .dialogos = {"TfrImpressaoDarfMulta"}},
    };
    return linhas;
}

// Only labels the traces of a failure. The default branch stands for Simplificada and gives the
// function a result on every path.
const char *NomeDoEstado(Estado estado)
{
    switch (estado) {
    case SemNada:
        return "nada guardado";
    case SemAberta:
        return "nenhuma aberta";
    case Completa:
        return "completa aberta";
    default:
        return "simplificada aberta";
    }
}

// Where an action was found, and whether the user can see it there.
struct Encontrada
{
    QAction *acao;
    // Tells a menu item from a tool bar action, because only the former has its help context
    // compared.
    bool noMenu;
    // Takes in the menus or the bar around the action: an item that is itself visible inside a
    // hidden menu is recorded as not visible.
    bool visivel;
};

// Every command of the main window in every state: caption, shortcut, help context, enabling and
// visibility as the table says, and each command that the user can reach leads to its dialog,
// window, message or sheet. No command the user can reach is missing from the table.
class ComandosJanelaTest : public JanelaAberta
{
protected:
    // Runs before any window exists, so the settings and the file chooser are in place when
    // Preparar or a test makes one.
    ComandosJanelaTest()
    {
        // No transmission program on this computer: the settings name an empty Windows folder.
        ArquivoIni arquivo(configuracao.GetNomeArquivo());
        arquivo.Carregar();
        // With this folder empty, the rows tbtInternet and MiInternet can expect the
        // TFmNaoExisteVelixa dialog whatever is installed on the computer that runs the tests.
        arquivo.Gravar("Dir", "DirWindows", semVelixa.Texto());
        arquivo.Salvar();
        // Stands in for the file dialog: it notes the title asked for and answers at once. The
        // answer is read when the dialog is asked for, so a test may fill arquivosEscolhidos just
        // before triggering; left empty, it means that no file was chosen.
        escolhedores.arquivos = TOpenDialogZirk([this](QWidget *, const TOpenDialogZirk::Pedido &pedido) {
            escolhas.push_back(pedido.titulo);
            return arquivosEscolhidos;
        });
    }

    // Gives the same key as Linha::nome. The caption keeps its "&", so a menu of the menu bar is
    // found as "&Ajuda" and not as "Ajuda".
    static std::string Nome(const QAction *acao)
    {
        return acao->objectName().isEmpty() ? acao->text().toStdString() : acao->objectName().toStdString();
    }

    // The menu bar (submenus within), the print menu and the tool bars; the sheets of the "&Fichas"
    // menu change with the group shown and are looked at apart.
    std::vector<Encontrada> Acoes() const
    {
        std::vector<Encontrada> acoes;
        // A lambda cannot call itself by name, so a std::function holds it for the walk into
        // submenus. The flag carries the visibility of the menus above: once one of them is
        // hidden, everything below it counts as hidden.
        std::function<void(QMenu *, bool)> percorrer = [&](QMenu *menu, bool visivel) {
            for (QAction *acao : menu->actions()) {
                if (acao->isSeparator())
                    continue;
                // The item is added before its submenu is entered, so a submenu has an entry of
                // its own to be held against its row.
                acoes.push_back({acao, true, visivel && acao->isVisible()});
                if (acao->menu())
                    percorrer(acao->menu(), visivel && acao->isVisible());
            }
        };
        // The entry of "&Fichas" itself is recorded, and only its items are left out. Every entry
        // of the menu bar is taken to open a menu, since the walk uses that menu without testing
        // it.
        for (QAction *menu : janela->menuBar()->actions()) {
            acoes.push_back({menu, true, menu->isVisible()});
            if (menu->menu() != janela->Barras().menuFichas)
                percorrer(menu->menu(), menu->isVisible());
        }
        // The print menu is walked apart from the menu bar and has no entry above it, so its items
        // start as visible.
        percorrer(janela->Barras().menuImpressao, true);
        // The test is isHidden and not isVisible because it tells whether the bar itself was put
        // away, independently of the window around it being on screen.
        for (QToolBar *barra : janela->findChildren<QToolBar *>()) {
            for (QAction *acao : barra->actions())
                acoes.push_back({acao, false, !barra->isHidden() && acao->isVisible()});
        }
        return acoes;
    }

    // Opens the window in a state, on the assets sheet while a declaration is open.
    void Preparar(Estado estado)
    {
        // The two declarations are stored the first time a state needs them and are not removed
        // afterwards. SemNada is therefore true only before any other state has been prepared in
        // the same test, and must come first in a list of states.
        if (estado != SemNada && guardadas.empty()) {
            guardadas[Completa] = Guardar("11144477735", "ANA DE SOUZA", true);
            guardadas[Simplificada] = Guardar("52998224725", "BIA DE SOUZA", false);
        }
        // The window is made once and kept. The actions collected by CadaComandoEmCadaEstado
        // belong to it, so making another one between two triggers would leave those pointers
        // dangling.
        if (!janela) {
            janela = std::make_unique<TFMPrincipal>(Servicos());
            MostrarAtiva(*janela);
        }
        // The exit command hides the window without destroying the object, so the rows after it
        // need it shown again.
        if (!janela->isVisible())
            MostrarAtiva(*janela);
        const bool aberta = estado == Completa || estado == Simplificada;
        if (!aberta) {
            // Closes whatever the previous row left open, without the question that the close
            // command may ask.
            janela->AtivarDeclaracao(std::nullopt);
        } else if (!janela->Sessao().Aberta()
                   || janela->DeclaracaoAtual()->GetCPF() != guardadas[estado].GetCPF()) {
            // Reached only when nothing is open or the other declaration is; the CPF is enough to
            // tell, since the two stored ones differ in it. When the right one is already open it
            // stays as it is.
            janela->AtivarDeclaracao(guardadas[estado]);
        }
        if (aberta && Selecionado() != Bens)
            janela->Navegacao().IrParaFicha(Bens);
        // Comes last, when the stored declarations, the open one and the sheet are all settled.
        // Going from SemNada to SemAberta, the declarations are stored while the window already
        // exists.
        janela->FormActivate();
    }

    std::string Descrever(const QWidget &janelaVista) const
    {
        std::string classe = janelaVista.metaObject()->className();
        // Drops the namespaces: "zirk::TfmSobre" becomes "TfmSobre". For a name without a colon,
        // rfind gives npos and npos + 1 wraps to 0, so the whole name is kept. The object name is
        // added so that a row may match either of the two.
        return classe.substr(classe.rfind(':') + 1) + " " + janelaVista.objectName().toStdString();
    }

    // The modal dialogs are closed as a person who changed their mind would; last year's data is
    // declined, so that the new-declaration form follows.
    void Responder(QWidget &dialogo)
    {
        // Noted before the dialog is answered, because the answer may bring up the next one and
        // the order of vistos is compared with the row.
        vistos.push_back(Descrever(dialogo));
        // Must be tried before the general QDialog case, since this question needs its own button:
        // "Não" leads on to TfmNovaDeclaracao, the second dialog in the rows of tbtNova and
        // miNova.
        if (auto *pergunta = qobject_cast<TfrImpExercAnterior *>(&dialogo))
            pergunta->bNao()->click();
        else if (auto *modal = qobject_cast<QDialog *>(&dialogo))
            modal->reject();
        else
            dialogo.close();
    }

    // Leaves out the main window and the menus, so that comparing two of these sets shows just the
    // windows a command opened. The pointers serve only that comparison and are not kept from one
    // command to the next.
    std::set<QWidget *> JanelasVisiveis() const
    {
        std::set<QWidget *> visiveis;
        for (QWidget *topo : QApplication::topLevelWidgets())
            if (topo->isVisible() && topo != janela.get() && !qobject_cast<QMenu *>(topo))
                visiveis.insert(topo);
        return visiveis;
    }

    void Disparar(const Linha &linha, QAction *acao, Estado estado);
    void VerificarMenuFichas(Estado estado);

    // Being a member, the folder named in the settings exists for as long as the fixture does.
    PastaTemporaria semVelixa;
    // Keyed by Estado, with entries for Completa and Simplificada alone; an empty map also tells
    // Preparar that nothing has been stored yet.
    std::map<int, IdDeclaracao> guardadas;
    // The modal dialogs answered by Responder since the last trigger, in the order they appeared.
    std::vector<std::string> vistos;
    std::vector<std::string> escolhas;
    // What the file dialogs answer.
    std::vector<std::string> arquivosEscolhidos;
};

// Runs one row: prepares the state, queues the answers, triggers the action and compares what
// happened. The answers must be queued before the trigger, since modal dialogs and boxes are
// answered while it is still running. A failed ASSERT leaves only this function, and the test goes
// on with the next row.
void ComandosJanelaTest::Disparar(const Linha &linha, QAction *acao, Estado estado)
{
    Preparar(estado);
    const bool aberta = estado == Completa || estado == Simplificada;
    // Taken after Preparar, so that a window already on screen is not put down to the command.
    const std::set<QWidget *> antes = JanelasVisiveis();
    mensagens->pedidos.clear();
    mensagens->respostas.clear();
    vistos.clear();
    escolhas.clear();
    // The close-first question comes before any other box, so its answer goes to the front of the
    // queue, ahead of the row's own answers.
    if (aberta && linha.fecharPrimeiro)
        mensagens->respostas.push_back(ResultadoModal::Sim);
    for (ResultadoModal resposta : linha.respostas)
        mensagens->respostas.push_back(resposta);
    // With a declaration open, the DARF rows expect the message instead of their dialog, so no
    // answer is queued and esperados stays empty; in SemAberta the same rows expect TfrImpressao.
    const bool semDialogo = aberta && linha.semDialogoComAberta;
    // One answer per expected dialog. QWidget accepts any class, so a wrong dialog is still closed
    // and then reported by its name.
    for (std::size_t i = 0; i < (semDialogo ? 0 : linha.dialogos.size()); ++i)
        respostas.Quando<QWidget>([this](QWidget &dialogo) { Responder(dialogo); });
    const bool marcada = acao->isChecked();

    acao->trigger();
    // Delivers the events that the command left in the queue before the windows are looked at.
    QApplication::processEvents();

    const std::vector<std::string> textos = Mensagens();
    std::vector<std::string> esperados;
    if (semDialogo)
        EXPECT_NE(std::find(textos.begin(), textos.end(), linha.semDialogoComAberta), textos.end());
    else
        esperados.assign(linha.dialogos.begin(), linha.dialogos.end());
    // The loop below indexes both lists by the same position, so the sizes must agree before it
    // runs.
    ASSERT_EQ(vistos.size(), esperados.size());
    for (std::size_t i = 0; i < vistos.size(); ++i)
        EXPECT_NE(vistos[i].find(esperados[i]), std::string::npos) << vistos[i];
    // Drops the answers nobody used, which would otherwise be given to the dialogs of the next
    // row.
    respostas.Esquecer();
    if (aberta && linha.fecharPrimeiro) {
        // Guards front() below, which needs at least one text. With "abrir uma declaração" the
        // first box must read "Para abrir uma declaração, é necessário fechar a atual. Deseja
        // fechar?".
        ASSERT_FALSE(textos.empty());
        EXPECT_EQ(textos.front(),
                  "Para " + std::string(linha.fecharPrimeiro)
                      + ", é necessário fechar a atual. Deseja fechar?");
        EXPECT_FALSE(janela->Sessao().Aberta()) << "closed first";
    }
    if (linha.mensagem) {
        bool achada = false;
        for (const std::string &texto : textos)
            achada = achada || texto.find(linha.mensagem) != std::string::npos;
        EXPECT_TRUE(achada) << linha.mensagem;
    }
    if (linha.arquivos) {
        EXPECT_EQ(escolhas, std::vector<std::string> {linha.arquivos});
    }
    // Each new window is described first and then closed, so that it is not still standing when
    // the next row takes its "before" set.
    std::vector<std::string> novas;
    for (QWidget *topo : JanelasVisiveis()) {
        if (antes.count(topo))
            continue;
        novas.push_back(Descrever(*topo));
        topo->close();
    }
    if (linha.janela) {
        ASSERT_EQ(novas.size(), 1u);
        EXPECT_NE(novas[0].find(linha.janela), std::string::npos) << novas[0];
    } else {
        // The text after << is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(novas.empty()) << novas.front();
    }
    if (linha.ficha.completa) {
        ASSERT_TRUE(janela->Sessao().Aberta());
        EXPECT_EQ(janela->Regioes().TituloMostrado().toStdString(), linha.ficha.Em(estado));
    }
    switch (linha.tipo) {
    case Tipo::Fechar:
        EXPECT_FALSE(janela->Sessao().Aberta());
        break;
    case Tipo::Sair:
        EXPECT_FALSE(janela->isVisible());
        EXPECT_FALSE(janela->Sessao().Aberta());
        break;
    // The second trigger checks the way back and also leaves the preference as it was for the rows
    // that follow. The end of the "&Fichas" menu depends on accessibility, and the test ends by
    // checking that it is off.
    case Tipo::Preferencia:
        EXPECT_NE(acao->isChecked(), marcada);
        acao->trigger();
        EXPECT_EQ(acao->isChecked(), marcada);
        break;
    default:
        // Cancelled, a command on stored declarations opens none; a command on the open one leaves it.
        EXPECT_EQ(janela->Sessao().Aberta(), aberta && !linha.fecharPrimeiro);
        break;
    }
    // The variable aberta holds the state before the trigger, so the tree must still be showing
    // after a command that closed the declaration. The two commands that would hide it are
    // answered Cancelar.
    EXPECT_TRUE(janela->Regioes().PainelVisivel(RegioesPrincipal::Painel::Arvore) || !aberta);
}

// Each item goes to the node it lists in the group of the sheet shown, or to the first sheet of a
// group it lists. An item may rebuild the menu, which is read again for each.
void ComandosJanelaTest::VerificarMenuFichas(Estado estado)
{
    Preparar(estado);
    // The sheet that Preparar selects lies inside a group, and the children of that group
    // correspond, position by position, to the first items of the menu.
    QTreeWidgetItem *grupo = janela->Navegacao().Arvore()->currentItem()->parent();
    ASSERT_NE(grupo, nullptr);
    // The menu may have more items than the group has children but not fewer, which keeps at(i)
    // below within range.
    ASSERT_GE(janela->Barras().menuFichas->actions().size(), grupo->childCount());
    for (int i = 0; i < grupo->childCount(); ++i) {
        // The item triggered in the previous round moved to another sheet, perhaps of another
        // group. Going back to the starting sheet makes the menu list the same group again.
        Preparar(estado);
        QAction *item = janela->Barras().menuFichas->actions().at(i);
        EXPECT_EQ(item->text(), grupo->child(i)->text(0));
        EXPECT_TRUE(item->isEnabled());
        QTreeWidgetItem *destino = grupo->child(i);
        // Follows the first child down to a node without children, which is the sheet that opens
        // when the item stands for a group. A plain sheet has no children and is its own
        // destination.
        while (destino->childCount() > 0)
            destino = destino->child(0);
        item->trigger();
        EXPECT_EQ(janela->Navegacao().Arvore()->currentItem(), destino) << destino->text(0).toStdString();
    }
    // "Voltar para o início" ends the list only while accessibility is on.
    Preparar(estado);
    const QList<QAction *> itens = janela->Barras().menuFichas->actions();
    // Starts after the items of the group; when the menu has no more than those, nothing is
    // checked here.
    for (int i = grupo->childCount(); i < itens.size(); ++i)
        EXPECT_EQ(itens[i]->text().toStdString(), "Voltar para o início");
}

TEST_F(ComandosJanelaTest, CadaComandoEmCadaEstado)
{
    std::map<std::string, const Linha *> porNome;
    for (const Linha &linha : Linhas())
        porNome[linha.nome] = &linha;
    // SemNada must stay first, because the declarations stored for the later states remain until
    // the end of the test.
    for (Estado estado : {SemNada, SemAberta, Completa, Simplificada}) {
        SCOPED_TRACE(NomeDoEstado(estado));
        Preparar(estado);
        const bool aberta = estado == Completa || estado == Simplificada;
        std::set<std::string> vistas;
        // The reachable commands are gathered here and triggered only after every action has been
        // compared, since a trigger may close the declaration or change the sheet and so alter the
        // rest of the comparison.
        std::vector<std::pair<const Linha *, QAction *>> disparar;
        for (const Encontrada &encontrada : Acoes()) {
            const std::string nome = Nome(encontrada.acao);
            SCOPED_TRACE(nome);
            auto linha = porNome.find(nome);
            if (linha == porNome.end()) {
                // An action without a row is accepted only while it is hidden or disabled; a new
                // command added to the window fails here until it gets its row.
                EXPECT_FALSE(encontrada.acao->isEnabled() && encontrada.visivel)
                    << "a command the table lacks";
                continue;
            }
            const Linha &esperada = *linha->second;
            vistas.insert(nome);
            const char *legenda = aberta && esperada.legendaAberta.completa
                ? esperada.legendaAberta.Em(estado)
                : esperada.legenda;
            EXPECT_EQ(encontrada.acao->text().toStdString(), legenda);
            EXPECT_EQ(encontrada.acao->shortcut().toString().toStdString(), esperada.atalho);
            if (encontrada.noMenu) {
                EXPECT_EQ(AjudaZirk::ContextoDoItem(encontrada.acao), esperada.contexto);
            }
            EXPECT_EQ(encontrada.visivel, (esperada.visivel & estado) != 0);
            if (esperada.tipo != Tipo::Submenu) {
                // Uses the action's own visibility and not encontrada.visivel: a hidden menu above
                // an item does not disable the item, whereas hiding the item itself does.
                EXPECT_EQ(encontrada.acao->isEnabled(),
                          (esperada.habilitado & estado) != 0 && encontrada.acao->isVisible());
            }
            if (encontrada.visivel && encontrada.acao->isEnabled())
                disparar.emplace_back(&esperada, encontrada.acao);
        }
        // The opposite check: a row whose action was removed or renamed fails here. Hidden actions
        // count as found, since the walk records them too.
        for (const Linha &linha : Linhas())
            EXPECT_TRUE(vistas.count(linha.nome)) << linha.nome << " is not in the window";

        for (const auto &[linha, acao] : disparar) {
            SCOPED_TRACE(linha->nome);
            if (linha->tipo == Tipo::Submenu) {
                EXPECT_NE(acao->menu(), nullptr);
                continue;
            }
            if (linha->tipo == Tipo::BotaoImpressao) {
                EXPECT_EQ(acao->menu(), janela->Barras().menuImpressao);
                // The action and its button on the tool bar go by the same name; asking for a
                // QWidget finds the button, because a QAction is not a widget.
                auto *botao = qobject_cast<QToolButton *>(janela->findChild<QWidget *>(linha->nome));
                ASSERT_NE(botao, nullptr);
                // The button's click opens the menu without a loop of its own, as the menu bar does.
                EXPECT_EQ(botao->popupMode(), QToolButton::DelayedPopup);
                acao->trigger();
                EXPECT_TRUE(janela->Barras().menuImpressao->isVisible());
                // Closes the popup before the next row, since an open menu holds the mouse and the
                // keyboard.
                janela->Barras().menuImpressao->hide();
                continue;
            }
            Disparar(*linha, acao, estado);
        }
        if (aberta)
            VerificarMenuFichas(estado);
    }
    EXPECT_FALSE(configuracao.GetMostraAcessibilidade());
}

// The window's commands reached by keys pressed on the X server.
class ComandosJanelaTeclado : public ComandosJanelaTest
{
};

// The help key on an item of an open menu opens the item's context, or that of its submenu.
TEST_F(ComandosJanelaTeclado, TeclaDeAjudaNoItemDoMenu)
{
    // With nothing stored miFechar is disabled, and the help key must still answer for it. Its row
    // gives no context, so the general topic 501 is expected.
    Preparar(SemNada);
    struct Caso
    {
        QMenu *menu;
        const char *item;
        const char *topico;
    };
    // The print submenu is opened by itself and not through its parent menu, so the key reaches
    // its item directly.
    QMenu *impressao = Acao("miImprimir")->menu();
    for (const Caso &caso : {Caso {janela->Barras().menuDeclaracao, "miNova", "(tópico 16020)"},
                             Caso {impressao, "miPrintRecibo", "(tópico 16070)"},
                             Caso {janela->Barras().menuDeclaracao, "miFechar", "(tópico 501)"}}) {
        SCOPED_TRACE(caso.item);
        // The boxes of the previous case are dropped because exactly one is expected for each key
        // press.
        mensagens->pedidos.clear();
        caso.menu->popup(QPoint(0, 0));
        caso.menu->setActiveAction(Acao(caso.item));
        // The open menu holds the keyboard.
        teclado::Pressionar(Qt::Key_F1);
        teclado::Esperar();
        EXPECT_FALSE(caso.menu->isVisible());
        ASSERT_EQ(Mensagens().size(), 1u);
        EXPECT_NE(Mensagens()[0].find(caso.topico), std::string::npos) << Mensagens()[0];
    }
}

// The same from the keyboard, as a user asks it: the menu opened by its Alt key, the item highlighted
// by the arrows, F1 pressed on the open menu; a declaration is open, with the focus in a sheet's field.
TEST_F(ComandosJanelaTest, TeclaDeAjudaNoItemRealcadoPeloTeclado)
{
    const CaixasDoPrograma caixas;
    // Set before Preparar makes the window, so that the window takes these boxes and not the
    // recording ones. The assignment goes through the conversion to TMsgErro.
    mensagensDaJanela = caixas;
    Preparar(Completa);
    struct Caso
    {
        const char *menu;
        // How many times Down is pressed. The Alt key opens the menu with its first item
        // highlighted, so 0 stays on miNova (16020) in "&Declaração", and 1 passes miConverter to
        // reach miCalculadora (16090) in "Ferramen&tas".
        int descidas;
        const char *topico;
    };
    for (const Caso &caso : {Caso {"Alt+D", 0, "(tópico 16020)"}, Caso {"Alt+T", 1, "(tópico 16090)"}}) {
        SCOPED_TRACE(caso.topico);
        // The texts pile up over the cases, so each one looks only for the single text added after
        // this count.
        const std::size_t antes = caixas.Textos().size();
        teclado::Pressionar(QKeySequence(caso.menu));
        ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the menu opens";
        teclado::Seta(Qt::Key_Down, caso.descidas);
        // Queued before F1 is pressed, so that the answer is waiting when the help box opens.
        // Restantes() at zero afterwards proves that a box did appear and was answered.
        teclado::ResponderComTeclas<QMessageBox>(respostas, {Qt::Key_Return});
        teclado::Pressionar(Qt::Key_F1);
        teclado::Esperar();
        EXPECT_EQ(respostas.Restantes(), 0u) << "the help box is answered";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu closes";
        ASSERT_EQ(caixas.Textos().size(), antes + 1);
        EXPECT_NE(caixas.Textos().back().find(caso.topico), std::string::npos) << caixas.Textos().back();
    }
}

// The backup copy takes the kind chosen: the current data lists every stored declaration, the last
// transmitted copy only those with a transmitted pair; cancelled, no backup dialog.
TEST_F(ComandosJanelaTest, TipoDaCopiaDeSegurancaChegaAoDialogo)
{
    Preparar(Completa);
    struct Caso
    {
        bool dadosAtuais;
        int listadas;
    };
    // Preparar stores two declarations, so the current data lists 2; neither has a transmitted
    // copy, so the other kind lists 0.
    for (const Caso caso : {Caso {true, 2}, Caso {false, 0}}) {
        // Needed in every round, because the command closes the open declaration and the
        // close-first question would not be asked again without one.
        Preparar(Completa);
        mensagens->respostas = {ResultadoModal::Sim};
        // Starts at -1 so that a backup dialog that never opened is not taken for one that listed
        // 0 declarations, the number expected in the second case.
        int vistas = -1;
        // The two answers are queued in the order of the dialogs: confirming the choice of kind is
        // what brings up the copy dialog.
        respostas.Quando<TfrGravarQuadro_28_2>([&caso](TfrGravarQuadro_28_2 &escolha) {
            (caso.dadosAtuais ? escolha.rbCopiaDadosAtuais() : escolha.rbCopiaTransmitida())
                ->setChecked(true);
            escolha.Botoes()->Confirmar()->click();
        });
        respostas.Quando<TfmGravarCopia>([&vistas](TfmGravarCopia &copia) {
            vistas = copia.Lista()->ListView()->topLevelItemCount();
            copia.reject();
        });
        Acao("miGravar")->trigger();
        EXPECT_EQ(respostas.Restantes(), 0u);
        EXPECT_EQ(vistas, caso.listadas);
        EXPECT_FALSE(janela->Sessao().Aberta());
    }
}

// Last year's file through the menu, with nothing stored: the declaration made is stored, not
// opened, and the commands on stored declarations are enabled at once.
TEST_F(ComandosJanelaTest, AnoAnteriorGuardaSemAbrirEHabilitaOsComandos)
{
    Preparar(SemNada);
    // Proves the starting point; without it, the enabled commands at the end would say nothing
    // about the import.
    ASSERT_FALSE(Acao("miAbrir")->isEnabled());
    PastaTemporaria anterior;
    const std::string arquivo = (anterior / "11144477735-ZIRK-2006-2005-ORIGI.DEC").string();
    EscreverAnoAnterior(arquivo, "11144477735", "ANA DO ANO PASSADO");
    // Must be filled before the trigger, since the chooser set in the constructor answers with
    // whatever is here at that moment.
    arquivosEscolhidos = {arquivo};
    // Answers "Sim" itself instead of using Responder, which would decline last year's data.
    respostas.Quando<TfrImpExercAnterior>([](TfrImpExercAnterior &pergunta) { pergunta.bSim()->click(); });
    Acao("miImportarExercAnterior")->trigger();
    arquivosEscolhidos.clear();
    EXPECT_EQ(respostas.Restantes(), 0u);
    EXPECT_EQ(Guardadas(), std::vector<std::string> {"11144477735"});
    EXPECT_FALSE(janela->Sessao().Aberta());
    // Preparar is not called between the import and this check: it calls FormActivate, and the
    // commands could then owe their new state to that call and not to the import.
    for (const char *nome :
         {"miAbrir", "tbtAbrir", "miExcluir", "miGravar", "miPreparar", "miPrintDeclaracao"})
        EXPECT_TRUE(Acao(nome)->isEnabled()) << nome;
}

} // namespace
} // namespace zirk::teste
