#pragma once

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>
#include <QWidget>

#include <initializer_list>
#include <string>

namespace zirk {

// The program's context help: each sheet, and some controls, carry a help context; the help asked
// from a control opens the context of the nearest control that has one, else the contents. The help
// file "zirk.hlp" is not part of this version: asking for help tells which file and context were
// asked for. The help is asked of the application object as an EventoAjuda, which the composition root,
// seeing the application's events through the program's keyboard, opens from the program's folder in
// its settings and tells through the program's boxes (AbrirPedida); with nothing to take it, the notice
// names the file alone, on the error output. F1 anywhere asks for the help of the focused control (AbrirDe):
// the program's keyboard hears the key.
class AjudaZirk
{
public:
    static constexpr const char *Arquivo = "zirk.hlp";
    static constexpr int Conteudo = 501;
    static constexpr int Instrucoes = 502;
    static constexpr int OutrosProgramas = 503;
    static constexpr int ComoFazer = 15501;
    static constexpr int PerguntasFrequentes = 16503;
    static constexpr int ErrosFrequentes = 17000;
    static constexpr int Acessibilidade = 69;

    // Of a control or of a menu item.
    static void DefinirContexto(QObject *controle, int contexto);
    // One context for several controls: a sheet's table of its controls' help.
    static void DefinirContexto(std::initializer_list<QWidget *> controles, int contexto);
    // The context of the control or of its nearest parent that has one; the contents without any.
    static int ContextoDe(const QWidget *controle);
    // The context of a menu item or of the nearest submenu holding it that has one; the contents
    // without any.
    static int ContextoDoItem(const QAction *item);
    // The help file in the application folder of those settings.
    static std::string CaminhoArquivo(const TIni &configuracao);
    // Asks for the help at that context.
    static void Abrir(int contexto);
    // Opens the help file at that context; what stands in the way is told through `mensagens`.
    static void AbrirArquivo(const std::string &caminho, int contexto, const TMsgErro &mensagens);
    // Opens the help of the control (its context, else its nearest parent's, else the contents).
    static void AbrirDe(const QWidget *controle);
    // The help asked of the application (an EventoAjuda) opens from that file; true when the event was
    // such a request, then taken.
    static bool AbrirPedida(QEvent &evento, const std::string &caminho, const TMsgErro &mensagens);

    // A window's "&Ajuda" button: the window takes the context, and the button opens it. A sheet shown in
    // the main window gives its button another letter: Alt+A there is the help menu's.
    static QPushButton *Botao(QWidget *janela, int contexto, const char *legenda = "&Ajuda");
    // A help button already in its window opens its own context.
    static void LigarBotao(QAbstractButton *botao, int contexto);
    // F1 on an item of an open menu of the window opens the item's help once the menus have closed;
    // true when the event was that key (KeyPress or ShortcutOverride) and is taken.
    static bool AjudaDoMenu(QWidget &janela, QEvent *evento);
};

// A request for the help at a context, on its way to whoever opens it. The one that opens it accepts
// the event.
class EventoAjuda : public QEvent
{
public:
    static constexpr QEvent::Type Tipo = static_cast<QEvent::Type>(QEvent::User + 101);

    explicit EventoAjuda(int contexto)
        : QEvent(Tipo)
        , m_contexto(contexto)
    {
        setAccepted(false);
    }

    int Contexto() const { return m_contexto; }

private:
    int m_contexto;
};

} // namespace zirk
