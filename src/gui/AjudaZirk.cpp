#include "gui/AjudaZirk.h"

#include "model/common/TIni.h"
#include "model/common/TMsgErro.h"

#include <QMenu>

#include <filesystem>

namespace zirk {

namespace {

constexpr const char *Propriedade = "contextoAjuda";

} // namespace

void AjudaZirk::DefinirContexto(QObject *controle, int contexto)
{
    controle->setProperty(Propriedade, contexto);
}

int AjudaZirk::ContextoDe(const QWidget *controle)
{
    for (const QWidget *atual = controle; atual; atual = atual->parentWidget()) {
        const int contexto = atual->property(Propriedade).toInt();
        if (contexto != 0)
            return contexto;
    }
    return Conteudo;
}

// A menu item belongs to its menu; a submenu to the menu above it, whose item it has.
int AjudaZirk::ContextoDoItem(const QAction *item)
{
    if (!item)
        return Conteudo;
    if (const int contexto = item->property(Propriedade).toInt(); contexto != 0)
        return contexto;
    for (auto *menu = qobject_cast<const QMenu *>(item->parent()); menu;
         menu = qobject_cast<const QMenu *>(menu->parent())) {
        if (const int contexto = menu->menuAction()->property(Propriedade).toInt(); contexto != 0)
            return contexto;
    }
    return Conteudo;
}

std::string AjudaZirk::CaminhoArquivo()
{
    return (std::filesystem::path(TIni::Create().GetDirAplicacao()) / Arquivo).string();
}

// The help file is a format of another system, which this program cannot show even when it is there.
void AjudaZirk::Abrir(int contexto)
{
    const std::string caminho = CaminhoArquivo();
    if (!std::filesystem::exists(caminho))
        TMsgErro::MostrarAviso(
            "A ajuda não está disponível: o arquivo \"%s\" não foi encontrado (tópico %d).",
            {caminho, contexto});
    else
        TMsgErro::MostrarAviso("A ajuda não está disponível nesta versão: o arquivo \"%s\" não pode ser "
                               "aberto (tópico %d).",
                               {caminho, contexto});
}

} // namespace zirk
