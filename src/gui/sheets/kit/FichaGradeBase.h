#pragma once

#include "gui/controls/TCellEditor.h"
#include "gui/controls/TXStringGrid.h"
#include "gui/sheets/kit/GradeFicha.h"
#include "gui/sheets/kit/TFrameGenerico.h"

#include <QString>

#include <string_view>
#include <vector>

class QLayout;

namespace zirk {

// What every grid sheet has, whatever its rows: the grid, named for the tests and bound to the rows by
// a GradeFicha, drawn at the size of its columns and rows; an edit that marks the sheet modified; a
// pending issue that lands on the cell of its field and row. FichaGrade gives it the rows.
class FichaGradeBase : public TFrameGenerico
{
    Q_OBJECT

public:
    // How large the grid is drawn: the widths of its fixed columns, in order, the width of every value
    // column (widened to the widest value a cell takes, LarguraDeValor), the height of a row and of the
    // title row, counted in rows.
    struct Medidas
    {
        std::vector<int> largurasRotulos;
        int larguraValor;
        int alturaLinha;
        int linhasTitulo;
        // The widest text a value cell must show whole: the value columns widen to it in the grid's
        // font.
        QString valorMaisLargo = {};
        // The heights of the rows after the title row, when they differ.
        std::vector<int> alturasLinhas = {};
        // The fixed columns widen to show each row's label whole on the lines its row's height holds,
        // in the grid's font.
        bool rotulosInteiros = false;
        // The grid's whole width, its frame included, when it must keep to it: the value columns share
        // what the fixed columns leave of it, none wider than `larguraValor`.
        int larguraGrade = 0;
    };

    // The cell of the field (by its pending label) in the row; a label the sheet does
    // not know raises, naming the sheet.
    void CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia) override;

    GradeFicha &Grade() const { return *m_grade; }

protected:
    // `nomeGrade` names the grid the sheet reaches by a member of that name.
    FichaGradeBase(const ContextoFicha &contexto, const char *nomeGrade, QWidget *pai);

    // Binds the grid to the columns the sheet describes. `camposPendentes` are the pending-issue
    // labels of the value columns, in their order.
    void MontarGrade(DescricaoGrade descricao, const Medidas &medidas,
                     std::vector<std::string_view> camposPendentes = {});
    // Lays the grid out on `dono` (the sheet, or the page of a scroll area) at its own width, with
    // `acima` over it, `abaixo` under it, and the free room below them all.
    void Dispor(QWidget *dono, QWidget *acima = nullptr, QLayout *abaixo = nullptr);
    // Follows every value stored by the grid.
    virtual void Editado();

    TXStringGrid *Tabela() const { return m_tabela; }

private:
    void Dimensionar(const Medidas &medidas);
    int DimensionarLinhas(const Medidas &medidas);
    int LarguraDosRotulos(int coluna) const;

    TXStringGrid *m_tabela;
    GradeFicha *m_grade = nullptr;
    std::vector<std::string_view> m_camposPendentes;
};

} // namespace zirk
