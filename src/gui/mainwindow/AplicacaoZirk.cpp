#include "gui/mainwindow/AplicacaoZirk.h"

#include "base/settings/TIni.h"
#include "facade/FabricaZirk.h"
#include "gui/common/AjudaZirk.h"
#include "gui/common/ApresentadorMensagensQt.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/controls/DesfazerPeloAlt.h"
#include "gui/controls/PalavraApagada.h"
#include "gui/mainwindow/EstiloDoPrograma.h"
#include "gui/mainwindow/FiguraAdiada.h"
#include "gui/mainwindow/InstanciaAnterior.h"
#include "gui/mainwindow/ServicosPrograma.h"
#include "gui/mainwindow/TFMPrincipal.h"
#include "gui/mainwindow/TraducaoDoQt.h"
#include "model/common/TClasseStr.h"

#include <QDir>
#include <QIcon>
#include <QSettings>
#include <QTimer>

#include <string>

namespace zirk {

AplicacaoZirk::AplicacaoZirk(int &argc, char **argv)
    : QApplication(argc, argv)
    , m_configuracao(TIni::PastaAtual())
    , m_mensagens(std::make_shared<ApresentadorMensagensQt>())
    , m_teclado(*this, [](const QWidget *controle) { AjudaZirk::AbrirDe(controle); },
                {[](QObject &objeto, QEvent &evento) { return DesfazerPeloAlt(objeto, evento); },
                 [](QObject &objeto, QEvent &evento) { return PalavraSobreASelecao(objeto, evento); },
                 [this](QObject &, QEvent &evento) {
                     return AjudaZirk::AbrirPedida(evento, AjudaZirk::CaminhoArquivo(m_configuracao),
                                                   m_mensagens);
                 }})
{
    PreferenciasDoQtEmLugarNenhum();
    setStyle(new EstiloDoPrograma);
    TraducaoDoQt::Instalar(*this);
}

// Qt's own dialogs keep what they remember (the file chooser's recent folders, its sizes) in a settings
// file of the toolkit's, by default one in the user's configuration that every Qt program shares. The
// program changes no file it did not make, and its folder holds its own files only: Qt's file is looked
// for under a device, which is no folder and where no file can be made, so that its dialogs remember
// nothing from one run to the next (the program's dialogs name the folders they open on).
void AplicacaoZirk::PreferenciasDoQtEmLugarNenhum()
{
    for (const QSettings::Format formato : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(formato, QSettings::UserScope, QStringLiteral("/dev/null"));
}

int AplicacaoZirk::Executar()
{
    InstanciaAnterior instancia;
    // Another copy runs: it has been asked to come to the front, and this one ends unseen.
    if (!instancia.VerificarInstanciaAnterior())
        return 0;
    // Read from its file when a window first shows it, and not before the main window is built: the
    // format's plugin is found and loaded for it.
    setWindowIcon(QIcon(new FiguraAdiada(
        [arquivo = QDir(applicationDirPath()).filePath("dvn.ico")] { return QIcon(arquivo); })));
    setApplicationName(TFMPrincipal::Titulo);
    // The windows never reach the program's facade themselves: the main window is told where it
    // comes from and hands it to each sheet, dialog and pending-issue window.
    TFMPrincipal janela(ServicosPrograma::DoPrograma(FabricaZirk::FonteDoPrograma(m_configuracao),
                                                     m_configuracao, m_mensagens, m_teclado));
    connect(&instancia, &InstanciaAnterior::RestaurarSolicitado, &janela, &TFMPrincipal::RestaurarJanela);
    janela.show();
    // For the start-up measurement: end as soon as the window has been shown.
    if (arguments().contains("--sair-apos-mostrar"))
        QTimer::singleShot(0, &janela, &QWidget::close);
    return exec();
}

bool AplicacaoZirk::notify(QObject *destino, QEvent *evento)
{
    bool tratado = false;
    GuardaExcecoes::Executar([&] { tratado = QApplication::notify(destino, evento); });
    return tratado;
}

// An exception no window took on its way here.
bool AplicacaoZirk::event(QEvent *evento)
{
    if (evento->type() != EventoExcecao::Tipo)
        return QApplication::event(evento);
    evento->accept();
    const std::exception &excecao = static_cast<EventoExcecao *>(evento)->Excecao();
    if (!GuardaExcecoes::DoPrograma(excecao))
        GuardaExcecoes::AnunciarFalha(excecao);
    TClasseStr::GravarLog(m_configuracao,
                          std::string("EXCEÇÃO ---> ")
                              + static_cast<EventoExcecao *>(evento)->Excecao().what());
    return true;
}

} // namespace zirk
