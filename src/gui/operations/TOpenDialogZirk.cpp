/*
 * Asks the user for existing files through a Qt dialog filled from the request, unless a chooser
 * has been installed, which then answers instead. Both share one process-wide slot, looked up at
 * each call. A cancelled dialog yields an empty vector.
 */
#include "gui/operations/TOpenDialogZirk.h"

#include <QFileDialog>
#include <QStringList>

#include <utility>

namespace zirk {

TOpenDialogZirk::Escolhedor &TOpenDialogZirk::Instalado()
{
    // Starts empty, and an empty function tests false in Executar, which means the Qt dialog is
    // used.
    static Escolhedor escolhedor;
    return escolhedor;
}

TOpenDialogZirk::Escolhedor TOpenDialogZirk::Instalar(Escolhedor escolhedor)
{
    return std::exchange(Instalado(), std::move(escolhedor));
}

std::vector<std::string> TOpenDialogZirk::Executar(QWidget *pai, const Pedido &pedido)
{
    if (Instalado())
        return Instalado()(pai, pedido);
    QStringList mascaras;
    for (const std::string &mascara : pedido.mascaras)
        mascaras << QString::fromStdString(mascara);
    QFileDialog dialogo(pai, QString::fromStdString(pedido.titulo),
                        QString::fromStdString(pedido.pastaInicial));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setFileMode(pedido.multiplos ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    // Qt expects the patterns in parentheses, separated by spaces: "Textos" with "*.a" and "*.b"
    // becomes "Textos (*.a *.b)".
    dialogo.setNameFilter(QString::fromStdString(pedido.filtro) + " (" + mascaras.join(' ') + ")");
    dialogo.setLabelText(QFileDialog::Accept, QString::fromStdString(pedido.textoOK));
    dialogo.setLabelText(QFileDialog::Reject, "&Cancelar");
    dialogo.setLabelText(QFileDialog::LookIn, "Procurar em");
    dialogo.setLabelText(QFileDialog::FileName, "Nome do Arquivo");
    dialogo.setLabelText(QFileDialog::FileType, "Tipo do arquivo");
    std::vector<std::string> escolhidos;
    if (dialogo.exec() == QDialog::Accepted)
        for (const QString &arquivo : dialogo.selectedFiles())
            escolhidos.push_back(arquivo.toStdString());
    return escolhidos;
}

} // namespace zirk
