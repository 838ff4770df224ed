#pragma once

#include "model/common/IdDeclaracao.h"

#include <QWidget>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QListWidget;

namespace zirk {

// The delivered declarations the print dialogs of receipts and fine DARFs list: one entry per file, its
// CPF, whether it is the original or a rectifying declaration, and the name, several of which may be
// chosen; under them the legend of the letter, shown once a source was listed.
class ListaDeRecibos : public QWidget
{
    Q_OBJECT

public:
    static constexpr const char *LegendaOriginal = "O - Original";
    static constexpr const char *LegendaRetificadora = "R - Retificadora";

    explicit ListaDeRecibos(QWidget *pai = nullptr);

    // The masked CPF, three blanks, "R" for a rectifying declaration or "O", three blanks and the name.
    static std::string Entrada(const IdDeclaracao &id);

    // One entry per key, in the order given; the legend shows from the first listing on.
    void Carregar(const std::vector<IdDeclaracaoPtr> &chaves);
    void Limpar();
    // The rows chosen, top to bottom.
    std::vector<std::size_t> LinhasSelecionadas() const;
    void Desmarcar(std::size_t linha);

    QListWidget *ListBox() const { return m_lista; }

signals:
    void SelecaoMudou();

private:
    QListWidget *m_lista;
    QLabel *m_original;
    QLabel *m_retificadora;
};

} // namespace zirk
