/*
 * Finds the mnemonic letters that more than one caption claims, in a window or in a single menu.
 * Both entry points first gather captions, from the window's controls or from the menu's items,
 * then hand them to the same grouping by letter, which gives one line of text per shared letter.
 */
#include "gui/keyboard/LetrasDeAlt.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QWidget>

namespace zirk {

namespace {

// The texts of the items shown of a menu or a menu bar.
QStringList TextosDosItens(const QWidget &menu)
{
    QStringList textos;
    for (const QAction *item : menu.actions())
        if (item->isVisible() && !item->isSeparator())
            textos << item->text();
    return textos;
}

// The captions of the controls shown in `janela` that answer an Alt letter.
QStringList Legendas(const QWidget &janela)
{
    QStringList legendas;
    for (const QWidget *controle : janela.findChildren<QWidget *>()) {
        // Visibility is asked relative to the window, so a window not yet on the screen can be
        // examined too.
        if (!controle->isVisibleTo(&janela))
            continue;
        if (const auto *botao = qobject_cast<const QAbstractButton *>(controle))
            legendas << botao->text();
        else if (const auto *rotulo = qobject_cast<const QLabel *>(controle); rotulo && rotulo->buddy())
            legendas << rotulo->text();
        else if (const auto *grupo = qobject_cast<const QGroupBox *>(controle))
            legendas << grupo->title();
        else if (const auto *barra = qobject_cast<const QMenuBar *>(controle))
            legendas << TextosDosItens(*barra);
        else if (const auto *abas = qobject_cast<const QTabBar *>(controle))
            for (int aba = 0; aba < abas->count(); ++aba)
                if (abas->isTabVisible(aba))
                    legendas << abas->tabText(aba);
    }
    return legendas;
}

QStringList RepetidasEntre(const QStringList &legendas)
{
    // The map is sorted by letter, so the result does not follow the order of the captions.
    QMap<QString, QStringList> porLetra;
    for (const QString &legenda : legendas) {
        // "&Visualizar" gives Alt+V, and the part after the last plus, "V", becomes the key. A
        // caption with no marked letter gives an empty sequence and is passed over.
        const QKeySequence letra = QKeySequence::mnemonic(legenda);
        if (!letra.isEmpty())
            porLetra[letra.toString().section('+', -1)] << legenda;
    }
    QStringList repetidas;
    for (auto letra = porLetra.cbegin(); letra != porLetra.cend(); ++letra)
        if (letra.value().size() > 1)
            repetidas << letra.key() + ": " + letra.value().join(", ");
    return repetidas;
}

} // namespace

QStringList LetrasDeAlt::Repetidas(const QWidget &janela)
{
    return RepetidasEntre(Legendas(janela));
}

QStringList LetrasDeAlt::RepetidasNoMenu(const QMenu &menu)
{
    return RepetidasEntre(TextosDosItens(menu));
}

} // namespace zirk
