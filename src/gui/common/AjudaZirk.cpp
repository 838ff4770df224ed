#include "gui/common/AjudaZirk.h"

#include "base/messages/TMsgErro.h"
#include "gui/common/GuardaExcecoes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>

#include <filesystem>

namespace zirk {

namespace {

constexpr const char *Propriedade = "contextoAjuda";

} // namespace

void AjudaZirk::DefinirContexto(QObject *controle, int contexto)
{
    if (controle)
        controle->setProperty(Propriedade, contexto);
}

void AjudaZirk::DefinirContexto(std::initializer_list<QWidget *> controles, int contexto)
{
    for (QWidget *controle : controles)
        DefinirContexto(controle, contexto);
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

std::string AjudaZirk::CaminhoArquivo(const TIni &configuracao)
{
    return (std::filesystem::path(configuracao.GetDirAplicacao()) / Arquivo).string();
}

void AjudaZirk::Abrir(int contexto)
{
    EventoAjuda evento(contexto);
    if (QCoreApplication *aplicacao = QCoreApplication::instance())
        QCoreApplication::sendEvent(aplicacao, &evento);
    if (!evento.isAccepted())
        AbrirArquivo(Arquivo, contexto, TMsgErro());
}

// The help file is a format of another system, which this program cannot show even when it is there.
void AjudaZirk::AbrirArquivo(const std::string &caminho, int contexto, const TMsgErro &mensagens)
{
    if (!std::filesystem::exists(caminho))
        mensagens.MostrarAviso(
            "A ajuda não está disponível: o arquivo \"%s\" não foi encontrado (tópico %d).",
            {caminho, contexto});
    else
        mensagens.MostrarAviso("A ajuda não está disponível nesta versão: o arquivo \"%s\" não pode ser "
                               "aberto (tópico %d).",
                               {caminho, contexto});
}

void AjudaZirk::AbrirDe(const QWidget *controle)
{
    Abrir(ContextoDe(controle));
}

bool AjudaZirk::AbrirPedida(QEvent &evento, const std::string &caminho, const TMsgErro &mensagens)
{
    if (evento.type() != EventoAjuda::Tipo)
        return false;
    evento.accept();
    AbrirArquivo(caminho, static_cast<EventoAjuda &>(evento).Contexto(), mensagens);
    return true;
}

QPushButton *AjudaZirk::Botao(QWidget *janela, int contexto, const char *legenda)
{
    DefinirContexto(janela, contexto);
    auto *botao = new QPushButton(QString::fromUtf8(legenda), janela);
    botao->setObjectName("bAjuda");
    // Enter confirms the window, it never asks for help.
    botao->setAutoDefault(false);
    LigarBotao(botao, contexto);
    return botao;
}

void AjudaZirk::LigarBotao(QAbstractButton *botao, int contexto)
{
    DefinirContexto(botao, contexto);
    QObject::connect(botao, &QAbstractButton::clicked, botao, [botao] { AbrirDe(botao); });
}

// The window system gives the key to the window under the menu, offering it to the shortcuts first:
// while a menu of the window is open the key is the menu's, never the help button's shortcut nor the
// help of the control that keeps the window's focus.
bool AjudaZirk::AjudaDoMenu(QWidget &janela, QEvent *evento)
{
    if ((evento->type() != QEvent::KeyPress && evento->type() != QEvent::ShortcutOverride)
        || static_cast<QKeyEvent *>(evento)->key() != Qt::Key_F1)
        return false;
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    const QObject *dono = menu;
    while (dono && dono != &janela)
        dono = dono->parent();
    if (!dono)
        return false;
    if (evento->type() == QEvent::ShortcutOverride) {
        evento->accept();
        return true;
    }
    const int contexto = ContextoDoItem(menu->activeAction());
    while (QWidget *aberto = QApplication::activePopupWidget())
        aberto->close();
    QTimer::singleShot(0, &janela, [contexto] { GuardaExcecoes::Executar([contexto] { Abrir(contexto); }); });
    return true;
}

} // namespace zirk
