/*
 * Asks the person for one folder through a replaceable function. DoSistema wraps a function that
 * builds Qt's dialog with Montar, runs it modally and turns the selection into a path, while
 * Escolher forwards its arguments to whichever function the object holds. The file dialog of
 * TOpenDialogZirk takes its shared captions from Legendas too.
 */
#include "gui/common/EscolhaPasta.h"

#include <QFileDialog>

namespace zirk {

EscolhaPasta EscolhaPasta::DoSistema()
{
    return EscolhaPasta([](QWidget *pai, const std::string &titulo, const std::string &inicial,
                           const std::string &textoOK) -> std::optional<std::string> {
        const std::unique_ptr<QFileDialog> dialogo = Montar(pai, titulo, inicial, textoOK);
        // constFirst below needs a list with at least one entry, so an accepted dialog without a
        // selection counts as cancelled as well.
        if (dialogo->exec() != QDialog::Accepted || dialogo->selectedFiles().isEmpty())
            return std::nullopt;
        return dialogo->selectedFiles().constFirst().toStdString();
    });
}

std::unique_ptr<QFileDialog> EscolhaPasta::Montar(QWidget *pai, const std::string &titulo,
                                                  const std::string &inicial, const std::string &textoOK)
{
    auto dialogo
        = std::make_unique<QFileDialog>(pai, QString::fromStdString(titulo), QString::fromStdString(inicial));
    // Qt's own dialog, which takes the program's captions and the translation, on every desktop.
    dialogo->setOption(QFileDialog::DontUseNativeDialog);
    dialogo->setFileMode(QFileDialog::Directory);
    dialogo->setOption(QFileDialog::ShowDirsOnly);
    Legendas(*dialogo, textoOK);
    return dialogo;
}

void EscolhaPasta::Legendas(QFileDialog &dialogo, const std::string &textoOK)
{
    dialogo.setLabelText(QFileDialog::Accept, QString::fromStdString(textoOK));
    dialogo.setLabelText(QFileDialog::Reject, "&Cancelar");
    dialogo.setLabelText(QFileDialog::LookIn, "Procurar em");
}

std::optional<std::string> EscolhaPasta::Escolher(QWidget *pai, const std::string &titulo,
                                                  const std::string &inicial,
                                                  const std::string &textoOK) const
{
    // Calling an empty std::function would throw std::bad_function_call; a default-constructed
    // object answers as cancelled instead.
    if (!m_escolhedor)
        return std::nullopt;
    return m_escolhedor(pai, titulo, inicial, textoOK);
}

} // namespace zirk
