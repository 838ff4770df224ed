#include "AmbienteJanela.h"

#include "model/common/Cp1252.h"

#include <QMenu>

#include <sstream>

namespace zirk::teste {

std::vector<std::string> AmbienteJanela::LinhasDoLog() const
{
    std::vector<std::string> linhas;
    if (!std::filesystem::exists(pasta / "ZIRK.TXT"))
        return linhas;
    // The log is written in the single-byte code page.
    std::istringstream entrada(Cp1252::ParaUtf8(pasta.Ler("ZIRK.TXT")));
    for (std::string linha; std::getline(entrada, linha);) {
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        // Each entry begins with its date and time.
        auto separador = linha.find(", ");
        linhas.push_back(separador == std::string::npos ? linha : linha.substr(separador + 2));
    }
    return linhas;
}

QTreeWidgetItem *JanelaAberta::NoDoGrupo(const std::string &grupo, const std::string &texto) const
{
    QTreeWidgetItem *pai = No(grupo);
    for (int i = 0; pai && i < pai->childCount(); ++i) {
        if (pai->child(i)->text(0).toStdString() == texto)
            return pai->child(i);
    }
    return nullptr;
}

std::vector<std::string> JanelaAberta::Itens(const QMenu *menu) const
{
    std::vector<std::string> itens;
    for (const QAction *acao : menu->actions())
        itens.push_back(acao->text().toStdString());
    return itens;
}

} // namespace zirk::teste
