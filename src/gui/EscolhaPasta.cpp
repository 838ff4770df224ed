/*
 * Asks for a folder through a stored function, which DoSistema fills with Qt's directory dialog.
 */
#include "gui/EscolhaPasta.h"

#include <QFileDialog>

namespace zirk {

EscolhaPasta EscolhaPasta::DoSistema()
{
    return EscolhaPasta([](QWidget *pai, const std::string &titulo,
                           const std::string &inicial) -> std::optional<std::string> {
        const QString pasta = QFileDialog::getExistingDirectory(pai, QString::fromStdString(titulo),
                                                                QString::fromStdString(inicial));
        // Qt reports a cancelled dialog as an empty string, turned here into no value.
        if (pasta.isEmpty())
            return std::nullopt;
        return pasta.toStdString();
    });
}

std::optional<std::string> EscolhaPasta::Escolher(QWidget *pai, const std::string &titulo,
                                                  const std::string &inicial) const
{
    // Calling an empty std::function would throw.
    if (!m_escolhedor)
        return std::nullopt;
    return m_escolhedor(pai, titulo, inicial);
}

} // namespace zirk
