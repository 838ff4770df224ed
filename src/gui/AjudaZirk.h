#pragma once

#include <QAction>
#include <QWidget>

#include <string>

namespace zirk {

// The program's context help: each sheet, and some controls, carry a help context; the help asked
// from a control opens the context of the nearest control that has one, else the contents. The help
// file "zirk.hlp" is not part of this version: asking for help tells which file and context were
// asked for.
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
    // The context of the control or of its nearest parent that has one; the contents without any.
    static int ContextoDe(const QWidget *controle);
    // The context of a menu item or of the nearest submenu holding it that has one; the contents
    // without any.
    static int ContextoDoItem(const QAction *item);
    // The help file in the application folder.
    static std::string CaminhoArquivo();
    // Opens the help at that context.
    static void Abrir(int contexto);
};

} // namespace zirk
