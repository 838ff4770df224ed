#pragma once

#include "gui/fichas/kit/ColunaGrade.h"
#include "gui/fichas/kit/ModeloMeses.h"

#include <QObject>
#include <QRect>
#include <QStringList>

#include <functional>
#include <span>
#include <string_view>
#include <vector>

class QPainter;

namespace zirk {

class TEditorCelula;
class TXStringGrid;

// A column of fixed texts at the left of a grid sheet (the months, the species' codes and names).
struct ColunaRotulos
{
    QString titulo;
    QStringList textos;
    Qt::Alignment alinhamento = Qt::AlignHCenter;

    // The twelve months, "Jan" to "Dez".
    static ColunaRotulos Meses(QString titulo = QStringLiteral("Mês"));
};

// What a grid sheet shows: its fixed columns, its value columns over the rows of the model and, with
// `rotuloTotal`, a last row of the columns' totals.
struct DescricaoGrade
{
    std::vector<ColunaRotulos> rotulos;
    std::vector<ColunaGrade> colunas;
    QString rotuloTotal;
    // Whether a character typed (Backspace as '\b') may enter a cell that holds `celula`; when not
    // given, any character a money value is written with.
    std::function<bool(const QString &celula, QChar caractere)> aceitaCaractere;
    // A refused value keeps the selection on its cell, to be typed again, instead of moving on.
    bool recusadoFicaNaCelula = false;
};

// The grid of a sheet whose rows are the model's fixed rows and whose cells are the rows' fields.
// Row 0 holds the titles; rows 1 to n are the model's rows. Every cell typed is converted and stored
// in its row when its editing ends (Enter, Tab, an arrow, a click elsewhere, leaving the grid or the
// sheet): a text that is no money value is refused with "Valor Inválido!", a value the column's rule
// refuses with the rule's message; a refused cell shows its stored value again and no other cell is
// touched (with `recusadoFicaNaCelula` the editing starts again on that cell). Computed columns and the
// totals are read from the model after every stored value. Enter and Tab move to the next value cell to the
// right, Shift+Tab to the left, Up and Down up and down, all wrapping within the value cells.
class GradeFicha : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *ValorInvalido = ModeloMeses::ValorInvalido;

    // `aoEditar` follows every stored value (the sheet marks itself modified).
    GradeFicha(TXStringGrid *grade, DescricaoGrade descricao, std::function<void()> aoEditar);

    // Every cell written again from the model (another declaration, another set).
    void Mostrar();
    // Ends an editing under way: its text is stored as leaving the cell would.
    void Concluir();
    // Makes the value cell of the row (from 1) and the column current, to be edited when the grid
    // takes the focus.
    void Selecionar(int coluna, int linha);
    // Makes current the row's cell of the value column named `campo` among `nomes` (the value columns'
    // names, in order), as Selecionar does; false when `campo` names none of them.
    bool SelecionarCampo(std::span<const std::string_view> nomes, std::string_view campo, int linha);
    // The grid column of the value column (from 0).
    int ColunaDoValor(int valor) const { return PrimeiraColuna() + valor; }

    TXStringGrid *Grade() const { return m_grade; }
    TEditorCelula *Editor() const { return m_editor; }
    int Linhas() const { return static_cast<int>(m_descricao.rotulos.front().textos.size()); }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Montar();
    void Pintar(QPainter &pintor, int coluna, int linha, const QRect &celula);
    void Escrever(int coluna, int linha, const QString &texto, bool editavel);
    void Gravar(int coluna, int linha, const QString &texto);
    void MostrarCalculados();
    void Avancar(int tecla, Qt::KeyboardModifiers modificadores);
    bool Editavel(int coluna, int linha) const;
    static bool Digitavel(const ColunaGrade &coluna, int linha);
    double Total(const ColunaGrade &coluna) const;
    const ColunaGrade *ColunaDe(int coluna) const;
    int PrimeiraColuna() const { return static_cast<int>(m_descricao.rotulos.size()); }
    int UltimaColunaEditavel() const;
    int LinhaTotal() const { return m_descricao.rotuloTotal.isEmpty() ? -1 : Linhas() + 1; }

    TXStringGrid *m_grade;
    DescricaoGrade m_descricao;
    std::function<void()> m_aoEditar;
    TEditorCelula *m_editor;
    // The value of the editing that just ended was refused: the cell is typed again.
    bool m_recusado = false;
};

} // namespace zirk
