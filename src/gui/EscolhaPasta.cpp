#include "gui/EscolhaPasta.h"

#include <QFileDialog>

namespace zirk {

EscolhaPasta::Escolhedor &EscolhaPasta::Instalado()
{
    static Escolhedor escolhedor;
    return escolhedor;
}

std::optional<std::string> EscolhaPasta::Escolher(QWidget *pai, const std::string &titulo,
                                                  const std::string &inicial)
{
    if (Instalado())
        return Instalado()(pai, titulo, inicial);
    const QString pasta = QFileDialog::getExistingDirectory(pai, QString::fromStdString(titulo),
                                                            QString::fromStdString(inicial));
    if (pasta.isEmpty())
        return std::nullopt;
    return pasta.toStdString();
}

EscolhaPasta::Escolhedor EscolhaPasta::Instalar(Escolhedor escolhedor)
{
    return std::exchange(Instalado(), std::move(escolhedor));
}

} // namespace zirk
