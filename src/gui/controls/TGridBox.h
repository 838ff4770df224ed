#pragma once

#include <QLineEdit>
#include <QStringList>
#include <QTableWidget>
#include <QToolButton>

#include <functional>
#include <string>
#include <vector>

namespace zirk {

// The code field of the sheets: an edit with a button that drops down a grid of reference-table
// rows (a code and its description). The user types a code or picks a row; a pick writes the row's
// first cell into the edit. Each row is given as a comma text whose values may be double-quoted
// ("\"01\",\"Casa, térrea\"" is two cells).
//
// Alterado is the change of the text: by typing (before ItemIndex follows the text) or by a row
// taken; ItemClicado follows every row picked (mouse, Enter, arrows, letter, SetItemIndex). A row the
// person picks is an edit of the text, which Ctrl+Z takes back as it takes back one typed; a code pasted
// loses the blanks around it (ColagemNaLinha::ComoCodigo).
class TGridBox : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr const char *ErroLinha = "Não é possível inserir uma linha";
    static constexpr const char *ForaDosLimites = "Propriedade ItemIndex fora dos limites";

    explicit TGridBox(QWidget *pai = nullptr);
    ~TGridBox() override;

    void SetDropDownCols(int colunas);
    void SetColWidth(int coluna, int largura);
    int ColWidth(int coluna) const;

    // The items: one row each.
    void Limpar();
    void Adicionar(const std::string &item);
    int Count() const { return static_cast<int>(m_linhas.size()); }
    // The cell of a row; a negative column gives the row's whole comma text.
    std::string GetCell(int linha, int coluna) const;
    // The first row whose cell in that column is exactly the value; -1 when none.
    int IndexOfCell(int coluna, const std::string &valor) const;

    int ItemIndex() const { return m_indice; }
    // As a pick of that row: the edit takes its code, Alterado and ItemClicado are sent once. The
    // current row sends nothing; a negative index empties the text; a row beyond raises EListError.
    void SetItemIndex(int indice);
    // The row whose first cell is the code, or none; the edit keeps the given text.
    void SelecionarCodigo(const std::string &codigo);
    // For a box filled by choice only: a letter typed takes the first row whose first cell begins
    // with it in upper case (none: nothing changes); the letter itself is not typed.
    void SetBuscaPelaInicial(bool buscar) { m_buscaPelaInicial = buscar; }

    // Asked before a row picked with the mouse is taken (row, column); false leaves it open.
    std::function<bool(int, int)> AoClicarItem;
    // As a row picked with the mouse: the row is taken, then ItemClicado follows.
    void EscolherLinha(int linha);

    // Alt+S, for users of screen readers: the column the selection list shows, and whether the row
    // chosen there is handled as a row picked with the mouse (EscolherLinha) or only taken.
    int ColunaSelecaoAcessivel = 1;
    bool SelecaoAcessivelComoClique = false;

    bool Aberto() const;
    void Abrir();
    void Fechar(bool aceitar);
    // The size the pop-up takes when it opens.
    QSize TamanhoPopup() const;
    QTableWidget *Grade() const { return m_grade; }

signals:
    void Alterado();
    void ItemClicado(int linha);

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    static QStringList Celulas(const std::string &item);
    void AoDigitar();
    // A row the person picks (the list, the arrows, a letter): taken as Tomar takes it, its code typed
    // over the text, so that Ctrl+Z gives the text back.
    void Escolher(int indice);
    // The letter typed, when the box searches by it; false for any other key.
    bool BuscarPelaInicial(const QKeyEvent &tecla);
    void Tomar(int indice, bool pelaPessoa = false);
    void PreencherGrade();
    void ClicarCelula(int linha, int coluna);
    // A key typed while the list is open, which the list's grid receives: true when it is handled.
    bool TeclaNaLista(const QKeyEvent &tecla);

    std::vector<QStringList> m_linhas;
    int m_indice = -1;
    bool m_buscaPelaInicial = false;
    int m_colunas = 5;
    int m_linhasVisiveis = 5;
    int m_alturaLinha = 20;
    std::vector<int> m_larguras;
    QToolButton *m_botao;
    QFrame *m_popup;
    QTableWidget *m_grade;
    bool m_gradeDesatualizada = true;
    // A text typed while the list is open that no row has: Enter takes no row over it.
    bool m_digitadoSemLinha = false;
    // A character was typed over the list since it opened.
    bool m_digitouNaLista = false;
};

} // namespace zirk
