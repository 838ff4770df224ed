#pragma once

#include "base/settings/TIni.h"
#include "gui/common/GuardaExcecoes.h"
#include "gui/mainwindow/BarrasPrincipal.h"

#include <QAction>
#include <QEvent>
#include <QWidget>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>

namespace zirk {

// The actions of the main window's menus and tool bars that have a command: each runs through the
// exception guard, and an action without a command stays disabled whatever the window's state says.
// Besides the window's table of commands it connects the items that go to a part of the tree and
// the help items, and gives the items' captions of this exercise.
class ComandosPrincipal
{
public:
    // When a command of the window's table may run: always, with a declaration stored, with one open.
    enum class Quando { Sempre, ComDeclaracoes, ComDeclaracaoAberta };

    ComandosPrincipal(QWidget &janela, BarrasPrincipal &barras);

    template<class Acao> void Ligar(QAction *acao, Acao acaoProtegida)
    {
        m_ligadas.insert(acao);
        QObject::connect(acao, &QAction::triggered, &m_janela,
                         [acaoProtegida] { GuardaExcecoes::Executar(acaoProtegida); });
    }
    // A command of the window's table, enabled from now on by HabilitarQuando.
    template<class Acao> void Ligar(QAction *acao, Quando quando, Acao acaoProtegida)
    {
        m_quando[acao] = quando;
        Ligar(acao, std::move(acaoProtegida));
    }
    void Habilitar(QAction *acao, bool habilitado);
    // The commands that may run `quando`, as the declaration opens, closes and is stored.
    void HabilitarQuando(Quando quando, bool habilitado);

    // The print submenu and the print button open the print menu, whose receipt and fine DARF need no
    // stored declaration: both stay enabled.
    void LigarMenuImpressao();
    // The items of the "&Preenchimento" menu that go to a part of the tree, by the node's text.
    void LigarIdasAFichas(const std::function<void(const std::string &)> &irPara);
    // The help button (the help of the focused control) and the help menu's fixed topics.
    void LigarAjuda();
    void AjustarMenusExercicio();
    // Stores the opposite of the item's mark in the settings through `gravar`, then marks the item
    // from `ler`, so that the mark always says what is stored.
    static void AlternarPreferencia(TIni &ini, QAction &item, void (TIni::*gravar)(bool),
                                    bool (TIni::*ler)() const);

    // The commands' keys belong to the window everywhere in it: Ctrl+A opens a declaration, also in a
    // text field, which would otherwise take the key to select its text. True when the field is kept
    // from the key.
    bool AtalhoDaJanela(QObject *objeto, QEvent *evento) const;

private:
    QWidget &m_janela;
    BarrasPrincipal &m_barras;
    std::set<const QAction *> m_ligadas;
    std::map<QAction *, Quando> m_quando;
};

} // namespace zirk
