#pragma once

#include "gui/mainwindow/CatalogoFichas.h"
#include "gui/sheets/kit/ContextoFicha.h"
#include "gui/sheets/kit/TFrameGenerico.h"

#include <QTreeWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zirk {

// The main window's tree of the open declaration's sheets, built from the model's description
// (ArvoreFichas) with a sheet of the catalogue at each sheet node: its nodes in tree order and the
// walks between them. The tree owns the sheets.
class ArvoreDaJanela
{
public:
    // The control is made with the tree; the window places it when it first shows a declaration.
    ArvoreDaJanela();
    ~ArvoreDaJanela();
    ArvoreDaJanela(const ArvoreDaJanela &) = delete;
    ArvoreDaJanela &operator=(const ArvoreDaJanela &) = delete;

    // The tree control, for the window to place.
    QTreeWidget *Controle() const { return m_controle; }

    // The tree of one model with the catalogue's sheets, made with `contexto`; each sheet is handed to
    // `ligar`. The first node is made current.
    void Montar(bool completa, CatalogoFichas &catalogo, const ContextoFicha &contexto,
                const std::function<void(TFrameGenerico &)> &ligar);
    // The sheets leave the sheet area and go with their last holder.
    void Limpar();

    const std::vector<QTreeWidgetItem *> &Ordem() const { return m_ordem; }
    // The node's place in tree order; -1 for none.
    int Indice(const QTreeWidgetItem *no) const;
    TFrameGenerico *FichaDoNo(const QTreeWidgetItem *no) const;
    // The class of the node's sheet; none for a group node.
    std::optional<ClasseFicha> ClasseDoNo(const QTreeWidgetItem *no) const;
    QTreeWidgetItem *LocalizarNo(const std::string &texto) const;
    // The first sheet node in tree order with that title, or none.
    QTreeWidgetItem *LocalizarFicha(const std::string &titulo) const;
    // The node itself when it holds a sheet, else the first sheet node after it; none.
    QTreeWidgetItem *FichaDesde(const QTreeWidgetItem *no) const;
    // The node itself when it holds a sheet, else the last sheet node before it; none.
    QTreeWidgetItem *FichaAte(const QTreeWidgetItem *no) const;
    // The sheet node before (after) the current node; none at either end of the tree.
    QTreeWidgetItem *FichaAnterior() const;
    QTreeWidgetItem *FichaSeguinte() const;
    // From the current node up to the top level: the siblings before (or after) it, nearest first,
    // then those of its parent, and so on.
    std::vector<QTreeWidgetItem *> NosDeNavegacao(bool anteriores) const;
    // The place a rural sheet serves at a node: the text of the node's parent ("Brasil" or
    // "Exterior"); "Brasil" when there is none.
    static std::string LocalDoNo(const QTreeWidgetItem *no);

private:
    struct NoComFicha
    {
        std::shared_ptr<TFrameGenerico> ficha;
        ClasseFicha classe;
        // As the tree gave it; the sheet may retitle itself.
        std::string titulo;
    };

    QTreeWidgetItem *NovoNo(QTreeWidgetItem *pai, const std::string &texto);
    QTreeWidgetItem *NoAtual() const { return m_controle->currentItem(); }

    QTreeWidget *m_controle;
    std::map<const QTreeWidgetItem *, NoComFicha> m_fichas;
    std::vector<QTreeWidgetItem *> m_ordem; // every node in tree order
};

} // namespace zirk
