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
}

const std::vector<TFMPrincipal::Comando> &TFMPrincipal::Comandos()
{
    static const std::vector<Comando> comandos = {
        {{&Barras::tbtNova, &Barras::miNova},
         "criar uma nova declaração",
         Comando::Sempre,
         &TfmNovaDeclaracao::Comando},
        {{&Barras::tbtAbrir, &Barras::miAbrir},
         "abrir uma declaração",
         Comando::ComDeclaracoes,
         &TfmAbrirDeclaracao::Comando},
        {{&Barras::miExcluir}, "excluir uma declaração", Comando::ComDeclaracoes, &TfrExcluir::Comando},
        {{&Barras::tbtPreparar, &Barras::miPreparar},
         "gravar uma declaração",
         Comando::ComDeclaracoes,
         &TfmGravarDeclaracao::Comando},
        {{&Barras::tbtFechar, &Barras::miFechar},
         nullptr,
         Comando::ComDeclaracaoAberta,
         &TFMPrincipal::tbtFecharClick},
        {{&Barras::tbtPendencias, &Barras::miPendencias},
         nullptr,
         Comando::ComDeclaracaoAberta,
         &TFMPrincipal::tbtPendenciasClick,
         Comando::Guardada},
        {{&Barras::miConverter}, nullptr, Comando::ComDeclaracaoAberta, &TFMPrincipal::miConverterClick},
        {{&Barras::miComprovante}, nullptr, Comando::ComDeclaracaoAberta, &TfrWizardComprovante::Comando},
        {{&Barras::miPrintDeclaracao, &Barras::popDeclaracao},
         nullptr,
         Comando::ComDeclaracoes,
         [](TFMPrincipal &janela) { TfrImpressao::Comando(janela, TfrImpressao::Modo::Declaracao); },
         Comando::Guardada},
        {{&Barras::miPrintDarf, &Barras::popDarf},
         nullptr,
         Comando::ComDeclaracoes,
         [](TFMPrincipal &janela) { TfrImpressao::Comando(janela, TfrImpressao::Modo::Darf); },
         Comando::Guardada},
        {{&Barras::miPrintDarfBarras, &Barras::popDarfBarras},
         nullptr,
         Comando::ComDeclaracoes,
         [](TFMPrincipal &janela) { TfrImpressao::Comando(janela, TfrImpressao::Modo::DarfCodigoBarras); },
         Comando::Guardada},
        {{&Barras::miPrintRecibo, &Barras::popRecibo},
         nullptr,
         Comando::Sempre,
         &TfrImpressaoRecibo::Comando},
        {{&Barras::miDarfdemultaporentregaematraso, &Barras::popDarfdeMultaporAtrasonaEntrega},
         nullptr,
         Comando::Sempre,
         &TfrImpressaoDarfMulta::Comando},
        {{&Barras::miTutorial, &Barras::tbTutorial},
         nullptr,
         Comando::Sempre,
         [](TFMPrincipal &janela) {
             FmTutorialU::MostrarTutorial(janela.Mensagens());
         }},
        {{&Barras::miMurbinho, &Barras::tbMurbinho},
         nullptr,
         Comando::Sempre,
         [](TFMPrincipal &janela) {
             fmMurbinho::MostrarMurbinho(&janela, janela.Escolhas().enderecos);
         }},
        {{&Barras::mi80Anos, &Barras::tb80Anos},
         nullptr,
         Comando::Sempre,
         [](TFMPrincipal &janela) {
             fm80Anos::Mostrar80Anos(&janela, janela.Escolhas().enderecos);
         }},
        {{&Barras::MemriadaReceitaFederaldoBrasil1, &Barras::tbMemoria},
         nullptr,
         Comando::Sempre,
         [](TFMPrincipal &janela) {
             FrPrincipalMemoria::MostrarMemoria(&janela, janela.Escolhas().enderecos);
         }},
        {{&Barras::miSobre},
         nullptr,
         Comando::Sempre,
         [](TFMPrincipal &janela) {
             Sobreu::MostrarSobre("1.0", &janela);
         }},
        {{&Barras::miMostrarQuadroAberturaFicha},
         nullptr,
         Comando::Sempre,
         &TFMPrincipal::miMostrarQuadroAberturaFichaClick},
        {{&Barras::miMostrarInformaesdeAcessibilidade},
         nullptr,
         Comando::Sempre,
         &TFMPrincipal::miMostrarInformaesdeAcessibilidadeClick},
        {{&Barras::miMostrarAnimacaoAbertura},
         nullptr,
         Comando::Sempre,
         &TFMPrincipal::miMostrarAnimacaoAberturaClick},
        {{&Barras::tbtCalculadora, &Barras::miCalculadora},
         nullptr,
         Comando::Sempre,
         &TFMPrincipal::tbtCalculadoraClick},
        {{&Barras::tbtInternet, &Barras::MiInternet},
         "transmitir declaração via Internet",
         Comando::Sempre,
         &TfrTransmitirDeclaracao::Comando},
        {{&Barras::miImportarExercAnterior},
         "Importar dados de uma declaração do ano anterior",
         Comando::Sempre,
         &TfrImpExercAnterior::Comando},
        {{&Barras::miGravar},
         "fazer a cópia de segurança",
         Comando::ComDeclaracoes,
         &TfmGravarCopia::Comando},
        {{&Barras::miRestaurar},
         "restaurar a cópia de segurança",
         Comando::Sempre,
         &RestauracaoDaCopia::Comando},
        {{&Barras::miCarneLeao},
         nullptr,
         Comando::ComDeclaracaoAberta,
         &FMImportacaoCarneLeao::Comando,
         Comando::Guardada},
        {{&Barras::miImportarGC},
         nullptr,
         Comando::ComDeclaracaoAberta,
         [](TFMPrincipal &janela) {
             FMImportacaoGanhoCapital::Comando(janela, FMImportacaoGanhoCapital::TipoGanhoCapital);
         },
         Comando::Guardada},
        {{&Barras::miImportarME},
         nullptr,
         Comando::ComDeclaracaoAberta,
         [](TFMPrincipal &janela) {
             FMImportacaoGanhoCapital::Comando(janela, FMImportacaoGanhoCapital::TipoMoedaEstrangeira);
         },
         Comando::Guardada},
    };
    return comandos;
}

} // namespace zirk
