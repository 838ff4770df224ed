#include "gui/AplicacaoZirk.h"
#include "gui/ApresentadorMensagensQt.h"
#include "gui/InstanciaAnterior.h"
#include "gui/TFMPrincipal.h"
#include "model/common/TAcessibilidade.h"
#include "model/common/TIni.h"
#include "model/common/TMsgErro.h"
#include "printing/text/ImpTexto.h"
#include "printing/text/SistemaImpressaoQt.h"

#include <QDir>
#include <QIcon>
#include <QTimer>

#include <memory>

using namespace zirk;

int main(int argc, char **argv)
{
    AplicacaoZirk aplicacao(argc, argv);
    InstanciaAnterior instancia;
    // Another copy runs: it has been asked to come to the front, and this one ends unseen.
    if (!instancia.VerificarInstanciaAnterior())
        return 0;
    aplicacao.setWindowIcon(QIcon(QDir(QCoreApplication::applicationDirPath()).filePath("dvn.ico")));
    QCoreApplication::setApplicationName(TFMPrincipal::Titulo);
    TIni::Create();
    TAcessibilidade::Create();
    TMsgErro::InstalarApresentador(std::make_shared<ApresentadorMensagensQt>());
    ImpTexto::InstalarSistema(std::make_shared<SistemaImpressaoQt>());

    TFMPrincipal janela;
    QObject::connect(&instancia, &InstanciaAnterior::RestaurarSolicitado, &janela,
                     &TFMPrincipal::RestaurarJanela);
    janela.show();
    // For the start-up measurement: end as soon as the window has been shown.
    if (QCoreApplication::arguments().contains("--sair-apos-mostrar"))
        QTimer::singleShot(0, &janela, &QWidget::close);
    return QApplication::exec();
}
