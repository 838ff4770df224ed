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

const std::vector<TFMPrincipal::Comando> &TFMPrincipal::Comandos()
{
    static const std::vector<Comando> comandos = {
        {{"tbtNova", "miNova"}, "criar uma nova declaração", Comando::Sempre, &TfmNovaDeclaracao::Comando},
        {{"tbtAbrir", "miAbrir"},
         "abrir uma declaração",
         Comando::ComDeclaracoes,
         &TfmAbrirDeclaracao::Comando},
        {{"miExcluir"}, "excluir uma declaração", Comando::ComDeclaracoes, &TfrExcluir::Comando},
        {{"tbtPreparar", "miPreparar"},
         "gravar uma declaração",
         Comando::ComDeclaracoes,
         &TfmGravarDeclaracao::Comando},
        {{"tbtFechar", "miFechar"}, nullptr, Comando::ComDeclaracaoAberta, &TFMPrincipal::tbtFecharClick},
        {{"tbtPendencias", "miPendencias"},
         nullptr,
         Comando::ComDeclaracaoAberta,
         &TFMPrincipal::tbtPendenciasClick},
        {{"miConverter"}, nullptr, Comando::ComDeclaracaoAberta, &TFMPrincipal::miConverterClick},
        {{"miComprovante"}, nullptr, Comando::ComDeclaracaoAberta, &TfrWizardComprovante::Comando},
        {{"miPrintDeclaracao", "popDeclaracao"},
         nullptr,
         Comando::ComDeclaracoes,
         [](TFMPrincipal &janela) {
             TfrImpressao::Comando(janela, TfrImpressao::Modo::Declaracao);
         }},
        {{"miPrintDarf", "popDarf"},
         nullptr,
         Comando::ComDeclaracoes,
         [](TFMPrincipal &janela) {
             TfrImpressao::Comando(janela, TfrImpressao::Modo::Darf);
         }},
        {{"miPrintDarfBarras", "popDarfBarras"},
         nullptr,
         Comando::ComDeclaracoes,
         [](TFMPrincipal &janela) {
             TfrImpressao::Comando(janela, TfrImpressao::Modo::DarfCodigoBarras);
         }},
        {{"miPrintRecibo", "popRecibo"}, nullptr, Comando::Sempre, &TfrImpressaoRecibo::Comando},
        {{"miDarfdemultaporentregaematraso", "popDarfdeMultaporAtrasonaEntrega"},
         nullptr,
         Comando::Sempre,
         &TfrImpressaoDarfMulta::Comando},
        {{"miTutorial", "tbTutorial"},
         nullptr,
         Comando::Sempre,
         [](TFMPrincipal &janela) {
             FmTutorialU::MostrarTutorial(janela.Mensagens());
         }},
        {{"miMurbinho", "tbMurbinho"},
         nullptr,
         Comando::Sempre,
         [](TFMPrincipal &janela) {
             fmMurbinho::MostrarMurbinho(&janela, janela.Escolhas().enderecos);
         }},
        {{"mi80Anos", "tb80Anos"},
         nullptr,
         Comando::Sempre,
         [](TFMPrincipal &janela) {
             fm80Anos::Mostrar80Anos(&janela, janela.Escolhas().enderecos);
         }},
        {{"MemriadaReceitaFederaldoBrasil1", "tbMemoria"},
         nullptr,
         Comando::Sempre,
         [](TFMPrincipal &janela) {
             FrPrincipalMemoria::MostrarMemoria(&janela, janela.Escolhas().enderecos);
         }},
        {{"miSobre"},
         nullptr,
         Comando::Sempre,
         [](TFMPrincipal &janela) {
             Sobreu::MostrarSobre("1.0", &janela);
         }},
        {{"miMostrarQuadroAberturaFicha"},
         nullptr,
         Comando::Sempre,
         &TFMPrincipal::miMostrarQuadroAberturaFichaClick},
        {{"miMostrarInformaesdeAcessibilidade"},
         nullptr,
         Comando::Sempre,
         &TFMPrincipal::miMostrarInformaesdeAcessibilidadeClick},
        {{"miMostrarAnimacaoAbertura"},
         nullptr,
         Comando::Sempre,
         &TFMPrincipal::miMostrarAnimacaoAberturaClick},
        {{"tbtCalculadora", "miCalculadora"}, nullptr, Comando::Sempre, &TFMPrincipal::tbtCalculadoraClick},
        {{"tbtInternet", "MiInternet"},
         "transmitir declaração via Internet",
         Comando::Sempre,
         &TfrTransmitirDeclaracao::Comando},
        {{"miImportarExercAnterior"},
         "Importar dados de uma declaração do ano anterior",
         Comando::Sempre,
         &TfrImpExercAnterior::Comando},
        {{"miGravar"}, "fazer a cópia de segurança", Comando::ComDeclaracoes, &TfmGravarCopia::Comando},
        {{"miRestaurar"}, "restaurar a cópia de segurança", Comando::Sempre, &RestauracaoDaCopia::Comando},
        {{"miCarneLeao"}, nullptr, Comando::ComDeclaracaoAberta, &FMImportacaoCarneLeao::Comando},
        {{"miImportarGC"},
         nullptr,
         Comando::ComDeclaracaoAberta,
         [](TFMPrincipal &janela) {
             FMImportacaoGanhoCapital::Comando(janela, FMImportacaoGanhoCapital::TipoGanhoCapital);
         }},
        {{"miImportarME"},
         nullptr,
         Comando::ComDeclaracaoAberta,
         [](TFMPrincipal &janela) {
             FMImportacaoGanhoCapital::Comando(janela, FMImportacaoGanhoCapital::TipoMoedaEstrangeira);
         }},
    };
    return comandos;
}

} // namespace zirk
