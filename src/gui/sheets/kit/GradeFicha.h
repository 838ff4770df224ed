#pragma once

#include "base/messages/TMsgErro.h"
#include "gui/sheets/kit/ColunaGrade.h"
#include "gui/sheets/kit/RecusasDaFicha.h"
#include "model/common/TClasseStr.h"

#include <QObject>
#include <QRect>
#include <QRegularExpression>
#include <QStringList>

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QKeyEvent;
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
    // Whether `caractere` may follow what comes before it in a cell's text: `produzido` is the text up to
    // it and ends with it. Every text an edit would leave in the cell (a key typed, a selection replaced,
    // a character taken away, a paste) is asked of each of its characters in turn, from its start. When
    // given it is the cells' only rule on the characters typed, a text of characters no money value is
    // written with ('#', two commas) refused when the cell is left; when not given, the characters a
    // money value is written with. How many digits a cell takes is never the rule's to say: 11 integer
    // and 2 decimal digits, whatever points and sign are written with them.
    std::function<bool(const QString &produzido, QChar caractere)> aceitaCaractere;
    // Tab on the last value cell and Shift+Tab on the first leave the grid for the sheet's next or
    // previous control, and the grid entered by them starts on its first or last value cell; otherwise
    // they wrap within the grid.
    bool tabSaiDaGrade = false;
    // The model's rows run across (the months as columns, under the title of the first label column)
    // and the value columns down, their titles in the first column.
    bool transposta = false;
    // Painted as a grid of the twelve months (TGUITools::DesenharCelulaMeses): the months centred on
    // button faces, the whole total row on button faces with its caption in bold.
    bool pintadaComoMeses = false;
};

// The grid of a sheet whose rows are the model's fixed rows and whose cells are the rows' fields.
// Row 0 holds the titles; rows 1 to n are the model's rows (columns 1 to n when `transposta`). While a
// cell is typed, a key that would leave more than 11 integer or 2 decimal digits is refused with
// "Valor Inválido!", and a paste is judged as its characters typed in turn would be. Every cell typed is
// converted and stored in its row before anything moves away from it (a key that leaves the cell, a click
// elsewhere, leaving the grid or the sheet): a text that is no money value is refused with "Valor
// Inválido!", a negative where the column holds none with "Valor negativo", a value the column's rule
// refuses with the rule's message; a refused cell shows its stored value again, no other cell is
// touched, and the cursor stays on it to be typed again, whatever key or click left it. Computed cells and
// the totals are read from the model after every stored value. The keys move as TeclasDaCelula::Destino
// says, within the value cells and passing over the computed ones; a key that reaches the grid while no
// cell is typed is typed into its current cell, so that it moves the same way. A number the calculator
// drops on a value cell is stored as if typed there.
class GradeFicha : public QObject
{
    Q_OBJECT

public:
    // Whether a money text being typed keeps within 11 integer and 2 decimal digits, its thousands
    // points and sign aside. A text that is no number yet passes: it is refused when the cell is left.
    static bool CabeNaCelula(const QString &texto);

    // `aoEditar` follows every stored value (the sheet marks itself modified); the refusals are told
    // through `mensagens`, the sheet's, and one told as the grid was left stands in `recusas`, the sheet's,
    // to hold that leaving.
    GradeFicha(TXStringGrid *grade, DescricaoGrade descricao, std::function<void()> aoEditar,
               TMsgErro mensagens, RecusasDaFicha &recusas);

    // Every cell written again from the model (another declaration, another set).
    void Mostrar();
    // Every cell written again from the same rows read anew; an editing under way keeps what was typed.
    void Atualizar();
    // Ends an editing under way: its text is stored as leaving the cell would; false when the value was
    // refused, the cursor staying on its cell.
    bool Concluir();
    // Every value of the model's row (from 1) that can be typed becomes 0, as if typed.
    void ZerarLinha(int linha);
    // Makes the value cell of the row (from 1) and the column current, to be edited when the grid
    // takes the focus.
    void Selecionar(int coluna, int linha);
    // The window's commands to a cell (Ctrl with Up, Down, Home or End): the cell being typed is stored
    // first, a refused one keeping the cursor, and the cell given the focus; to the cell being typed
    // itself, the editing goes on where it was, what was typed kept.
    void IrPara(int coluna, int linha);
    // Makes current the row's cell of the value column named `campo` among `nomes` (the value columns'
    // names, in order), as Selecionar does; false when `campo` names none of them.
    bool SelecionarCampo(std::span<const std::string_view> nomes, std::string_view campo, int linha);
    // The grid column of the value column (from 0), in a grid that is not transposed.
    int ColunaDoValor(int valor) const { return PrimeiraColuna() + valor; }
    // The grid cell of the value column (from 0) in the model's row (from 1).
    CelulaGrade Celula(int valor, int linha) const;

    TXStringGrid *Grade() const { return m_grade; }
    TEditorCelula *Editor() const { return m_editor; }
    int Linhas() const { return static_cast<int>(m_descricao.rotulos.front().textos.size()); }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // The value cells' block, in grid cells.
    struct Bloco
    {
        int primeiraColuna, ultimaColuna, primeiraLinha, ultimaLinha;
    };

    void Montar();
    void MontarRotulos();
    void Pintar(QPainter &pintor, int coluna, int linha, const QRect &celula);
    void Escrever(int coluna, int linha, const QString &texto, bool editavel);
    void Gravar(int coluna, int linha, const QString &texto);
    void Recusar(int coluna, int linha, const ColunaGrade &valor, int modelo, const std::string &motivo,
                 bool atencao = false);
    void MostrarCalculados();
    void Avancar(int tecla, Qt::KeyboardModifiers modificadores);
    // A click on the grid while a cell is typed: the cell stored first; whether the click must go no
    // further (the value was refused, and the cursor stays).
    bool CliqueRetido();
    CelulaGrade Vizinha(CelulaGrade celula, int tecla, Qt::KeyboardModifiers modificadores) const;
    bool SairPeloTab(CelulaGrade atual, CelulaGrade destino, bool recuar) const;
    bool TeclaNaGrade(QEvent *evento);
    bool AceitaTecla(const QKeyEvent &tecla);
    bool PodeDigitar(const QString &produzido);
    bool PodeApagar(const QString &produzido);
    // Pastes `colado` when the rule takes it whole; otherwise the cell stays as it was, a paste by the keys
    // (`pelaTecla`) refused with a beep, or told as "Valor negativo".
    void Colar(const QString &colado, bool pelaTecla);
    bool ColagemAceita(const QString &colado) const;
    bool Aceita(const QString &produzido, QChar caractere) const;
    bool PodeFicar(const QString &texto) const;
    // Whether the text keeps the rule, each character after those before it, and fits a cell.
    bool TextoDaRegra(const QString &texto) const;
    bool SegueARegra(const QString &texto) const;
    void AvisarRecusa();
    void EntrarPeloTab(Qt::FocusReason razao);
    bool Editavel(int coluna, int linha) const;
    static bool Digitavel(const ColunaGrade &coluna, int linha);
    double Total(const ColunaGrade &coluna) const;
    // The value column and the model's row of a grid cell; nullptr for a title, a fixed text or a total.
    const ColunaGrade *ColunaDe(int coluna, int linha, int *linhaModelo = nullptr) const;
    int PrimeiraColuna() const
    {
        return m_descricao.transposta ? 1 : static_cast<int>(m_descricao.rotulos.size());
    }
    int Valores() const { return static_cast<int>(m_descricao.colunas.size()); }
    Bloco BlocoEditavel() const;
    int LinhaTotal() const { return m_descricao.rotuloTotal.isEmpty() ? -1 : Linhas() + 1; }

    TXStringGrid *m_grade;
    // The grid's viewport, kept as it was when its events were first watched: the grid's last events,
    // as it is destroyed, come when it is a scroll area no more, and can no longer be asked for it.
    const QObject *m_visor;
    DescricaoGrade m_descricao;
    std::function<void()> m_aoEditar;
    TMsgErro m_mensagens;
    RecusasDaFicha &m_recusas;
    TEditorCelula *m_editor;
    // The characters of a money value, and with its sign for a column that takes a loss: the rule of a
    // grid whose sheet gives none.
    QRegularExpression m_caracteres;
    QRegularExpression m_caracteresComSinal;
    // The value of the editing that just ended was refused: the cell is typed again.
    bool m_recusado = false;
    // The editing ended by the focus leaving the line, with its value refused: the click that took the
    // focus must not move the cursor away from the cell.
    bool m_recusadoAoSair = false;
    // Why the key being typed was refused, told as it is released; empty when it was not, or when it is
    // refused without a word.
    std::string m_aviso;
    // The cell line's text as the last edit left it, against which an edit without a key is judged.
    QString m_textoDaLinha;
};

} // namespace zirk
