// The main window's table of commands: which actions run each one, when it may run and what it does.
// It lives apart from the window's behaviour because it is the one place that knows every dialog.
#include "gui/mainwindow/TFMPrincipal.h"

#include "gui/imports/FMImportacaoCarneLeao.h"
#include "gui/imports/FMImportacaoGanhoCapital.h"
#include "gui/notices/AvisosPrograma.h"
#include "gui/notices/TfmSobre.h"
#include "gui/operations/RestauracaoDaCopia.h"
#include "gui/operations/TfmAbrirDeclaracao.h"
#include "gui/operations/TfmGravarCopia.h"
#include "gui/operations/TfmGravarDeclaracao.h"
#include "gui/operations/TfmNovaDeclaracao.h"
#include "gui/operations/TfrExcluir.h"
#include "gui/operations/TfrImpExercAnterior.h"
#include "gui/operations/TfrImpressaoDarfMulta.h"
#include "gui/operations/TfrImpressaoRecibo.h"
#include "gui/operations/TfrTransmitirDeclaracao.h"
#include "gui/printing/TfrImpressao.h"
#include "gui/sheets/incomes/TfrWizardComprovante.h"

namespace zirk {

namespace {
using Barras = BarrasPrincipal;
using Quando = ComandosPrincipal::Quando;
} // namespace

// LigarComandos walks this table once per window and binds each listed action to its row; a click
// then hands the row to ExecutarComando. Clicking tbtAbrir, for example, stores no sheet, since
// the row leaves ficha at Intocada, then calls FecharPrimeiro with "abrir uma declaração"; if that
// returns false the command stops there, otherwise TfmAbrirDeclaracao::Comando runs. Clicking
// tbtPendencias goes the other way: Guardada makes the sheet store first, the null text skips the
// closing, and the check runs on the declaration still open.
const std::vector<TFMPrincipal::Comando> &TFMPrincipal::Comandos()
{
    // Built on the first call and shared by later windows, so no handler may capture a window:
    // each gets the one it acts on as its argument, and a member function such as miConverterClick
    // is called on that argument. The values follow the field order of Comando, and a row that
    // ends at its handler gets Intocada. miConverter does so although it works on the open
    // declaration, because miConverterClick stores the sheet itself through GuardarParaFechar.
    static const std::vector<Comando> comandos = {
        {{&Barras::tbtNova, &Barras::miNova},
         "criar uma nova declaração",
         Quando::Sempre,
         &TfmNovaDeclaracao::Comando},
        {{&Barras::tbtAbrir, &Barras::miAbrir},
         "abrir uma declaração",
         Quando::ComDeclaracoes,
         &TfmAbrirDeclaracao::Comando},
        {{&Barras::miExcluir}, "excluir uma declaração", Quando::ComDeclaracoes, &TfrExcluir::Comando},
        {{&Barras::tbtPreparar, &Barras::miPreparar},
         "gravar uma declaração",
         Quando::ComDeclaracoes,
         &TfmGravarDeclaracao::Comando},
        {{&Barras::tbtFechar, &Barras::miFechar},
         nullptr,
         Quando::ComDeclaracaoAberta,
         [](TFMPrincipal &janela) {
             // Closing is the command itself, so the row carries no question text; with one,
             // FecharPrimeiro would already have run before this call.
             janela.Fechamento().Fechar();
         }},
        {{&Barras::tbtPendencias, &Barras::miPendencias},
         nullptr,
         Quando::ComDeclaracaoAberta,
         [](TFMPrincipal &janela) { janela.AcompanhamentoDePendencias().Verificar(); },
         Comando::Guardada},
        {{&Barras::miConverter}, nullptr, Quando::ComDeclaracaoAberta, &TFMPrincipal::miConverterClick},
        {{&Barras::miComprovante}, nullptr, Quando::ComDeclaracaoAberta, &TfrWizardComprovante::Comando},
        {{&Barras::miPrintDeclaracao, &Barras::popDeclaracao},
         nullptr,
         Quando::ComDeclaracoes,
         [](TFMPrincipal &janela) { TfrImpressao::Comando(janela, TfrImpressao::Modo::Declaracao); },
         Comando::Guardada},
        {{&Barras::miPrintDarf, &Barras::popDarf},
         nullptr,
         Quando::ComDeclaracoes,
         [](TFMPrincipal &janela) { TfrImpressao::Comando(janela, TfrImpressao::Modo::Darf); },
         Comando::Guardada},
        {{&Barras::miPrintDarfBarras, &Barras::popDarfBarras},
         nullptr,
         Quando::ComDeclaracoes,
         [](TFMPrincipal &janela) { TfrImpressao::Comando(janela, TfrImpressao::Modo::DarfCodigoBarras); },
         Comando::Guardada},
        {{&Barras::miPrintRecibo, &Barras::popRecibo}, nullptr, Quando::Sempre, &TfrImpressaoRecibo::Comando},
        {{&Barras::miDarfdemultaporentregaematraso, &Barras::popDarfdeMultaporAtrasonaEntrega},
         nullptr,
         Quando::Sempre,
         &TfrImpressaoDarfMulta::Comando},
        {{&Barras::miTutorial, &Barras::tbTutorial},
         nullptr,
         Quando::Sempre,
         [](TFMPrincipal &janela) {
             // Takes the window's message service rather than the window, hence the lambda instead
             // of a plain function pointer.
             FmTutorialU::MostrarTutorial(janela.Mensagens());
         }},
        {{&Barras::miMurbinho, &Barras::tbMurbinho},
         nullptr,
         Quando::Sempre,
         [](TFMPrincipal &janela) {
             // The addresses are read from the window's services at the click, not when the table
             // is built, so each window uses its own.
             fmMurbinho::MostrarMurbinho(&janela, janela.Escolhas().enderecos);
         }},
        {{&Barras::mi80Anos, &Barras::tb80Anos},
         nullptr,
         Quando::Sempre,
         [](TFMPrincipal &janela) {
             // Needs no declaration: the window and its services are enough, which is why the row
             // can be enabled with Sempre.
             fm80Anos::Mostrar80Anos(&janela, janela.Escolhas().enderecos);
         }},
        {{&Barras::MemriadaReceitaFederaldoBrasil1, &Barras::tbMemoria},
         nullptr,
         Quando::Sempre,
         [](TFMPrincipal &janela) {
             // The menu item and the tool button share this one handler, so a change here reaches
             // both.
             FrPrincipalMemoria::MostrarMemoria(&janela, janela.Escolhas().enderecos);
         }},
        {{&Barras::miSobre},
         nullptr,
         Quando::Sempre,
         [](TFMPrincipal &janela) {
             // The version shown is this literal; it is not read from the settings or the
             // services.
             Sobreu::MostrarSobre("1.0", &janela);
         }},
        {{&Barras::miMostrarQuadroAberturaFicha},
         nullptr,
         Quando::Sempre,
         &TFMPrincipal::miMostrarQuadroAberturaFichaClick},
        {{&Barras::miMostrarInformaesdeAcessibilidade},
         nullptr,
         Quando::Sempre,
         &TFMPrincipal::miMostrarInformaesdeAcessibilidadeClick},
        {{&Barras::miMostrarAnimacaoAbertura},
         nullptr,
         Quando::Sempre,
         &TFMPrincipal::miMostrarAnimacaoAberturaClick},
        {{&Barras::tbtCalculadora, &Barras::miCalculadora},
         nullptr,
         Quando::Sempre,
         &TFMPrincipal::tbtCalculadoraClick},
        {{&Barras::tbtInternet, &Barras::MiInternet},
         "transmitir declaração via Internet",
         Quando::Sempre,
         &TfrTransmitirDeclaracao::Comando},
        {{&Barras::miImportarExercAnterior},
         "Importar dados de uma declaração do ano anterior",
         Quando::Sempre,
         &TfrImpExercAnterior::Comando},
        {{&Barras::miGravar}, "fazer a cópia de segurança", Quando::ComDeclaracoes, &TfmGravarCopia::Comando},
        {{&Barras::miRestaurar},
         "restaurar a cópia de segurança",
         Quando::Sempre,
         &RestauracaoDaCopia::Comando},
        {{&Barras::miCarneLeao},
         nullptr,
         Quando::ComDeclaracaoAberta,
         &FMImportacaoCarneLeao::Comando,
         Comando::Guardada},
        {{&Barras::miImportarGC},
         nullptr,
         Quando::ComDeclaracaoAberta,
         [](TFMPrincipal &janela) {
             // The type argument is all that separates this import from the next row's. Neither
             // row names a closing text, because the declaration must still be open when the
             // handler starts.
             FMImportacaoGanhoCapital::Comando(janela, FMImportacaoGanhoCapital::TipoGanhoCapital);
         },
         Comando::Guardada},
        {{&Barras::miImportarME},
         nullptr,
         Quando::ComDeclaracaoAberta,
         [](TFMPrincipal &janela) {
             // Guardada matters here as in the row above: what was typed on the current sheet is
             // stored before the import begins.
             FMImportacaoGanhoCapital::Comando(janela, FMImportacaoGanhoCapital::TipoMoedaEstrangeira);
         },
         Comando::Guardada},
    };
    // Returned by reference on purpose: the lambdas made in LigarComandos keep references to these
    // rows for as long as the actions live, and a copy would die at the end of its loop and leave
    // them dangling.
    return comandos;
}

} // namespace zirk
