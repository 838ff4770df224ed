#include "gui/mainwindow/BarrasPrincipal.h"

#include <QFile>
#include <QImage>
#include <QStyle>

#include <gtest/gtest.h>

namespace zirk::teste {
namespace {

QImage Imagem(const QPixmap &figura)
{
    return figura.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// The bar reads its own copies of the pictures; each must be the style's built-in picture exactly as the
// bar drew it from the style, in both states, so that a copy made wrong or a Qt whose pictures changed
// shows here.
TEST(BarrasPrincipalTest, CadaBotaoMostraAFiguraDoEstiloLidaDaCopiaDoPrograma)
{
    QMainWindow janela;
    const BarrasPrincipal barras(janela);
    const std::pair<QAction *, QStyle::StandardPixmap> botoes[] = {
        {barras.tbtNova, QStyle::SP_FileIcon},
        {barras.tbtAbrir, QStyle::SP_DialogOpenButton},
        {barras.tbtFechar, QStyle::SP_DialogCloseButton},
        {barras.tbAnterior, QStyle::SP_ArrowBack},
        {barras.tbProximo, QStyle::SP_ArrowForward},
        {barras.tbTreeView, QStyle::SP_FileDialogListView},
        {barras.tbtImprimir, QStyle::SP_FileDialogDetailedView},
        {barras.tbtPendencias, QStyle::SP_MessageBoxWarning},
        {barras.tbtCalculadora, QStyle::SP_ComputerIcon},
        {barras.tbtPreparar, QStyle::SP_DialogSaveButton},
        {barras.tbtInternet, QStyle::SP_DriveNetIcon},
        {barras.tbtHelp, QStyle::SP_DialogHelpButton},
        {barras.tbTutorial, QStyle::SP_MediaPlay},
        {barras.tb80Anos, QStyle::SP_FileDialogInfoView},
        {barras.tbMurbinho, QStyle::SP_DesktopIcon},
        {barras.tbMemoria, QStyle::SP_DirIcon},
        {barras.tbMostrarPendencia, QStyle::SP_MessageBoxInformation},
    };
    for (const auto &[acao, padrao] : botoes) {
        SCOPED_TRACE(acao->objectName().toStdString());
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/barras/%1.png").arg(acao->objectName())));
        const QImage esperada = Imagem(janela.style()->standardIcon(padrao).pixmap(20));
        const QImage normal = Imagem(acao->icon().pixmap(20));
        EXPECT_EQ(normal, esperada);
        // The disabled state is the same picture faded, not the picture itself.
        const QImage apagada = Imagem(acao->icon().pixmap(20, QIcon::Disabled));
        EXPECT_EQ(apagada.size(), esperada.size());
        EXPECT_NE(apagada, esperada);
    }
}

} // namespace
} // namespace zirk::teste
