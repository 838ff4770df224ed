#pragma once

#include "base/messages/TMsgErro.h"
#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>

#include <optional>
#include <string>
#include <vector>

namespace zirk {

// The frame of the dialogs that itemise one line of a sheet ("Quadro auxiliar para transporte de
// valor"): a grid of the lines of a stored list with their total, the buttons that add, edit and
// delete a line, and "&Transportar", which closes the dialog so that the sheet takes the total. Every
// change reaches the store through the facade at once, so the list survives a cancel. A subclass says
// which list, what a row shows and how a line is edited; the grid is rebuilt from the store after
// every change, so it holds exactly the list's lines, however many.
class QuadroAuxiliar : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *Titulo = "Quadro auxiliar para transporte de valor";
    static constexpr const char *PerguntaZero = "Deseja que seja transportado valor ZERO?";
    static constexpr int TamanhoDescricoes = 60;

    QTableWidget *gridEspecificacao;
    QPushButton *btAdicionar;
    QPushButton *btExcluir;
    QPushButton *btEditar;
    QPushButton *bOk;
    QLabel *PanTotal;

    // The button that opens a line's list is no tab stop: Alt+Down in the line's field presses it, so
    // that the list opens from the keyboard too.
    static void AbrirPeloCampo(QWidget *campo, QAbstractButton *botao);

    // The sum of the values of the lines shown.
    double Total() const;
    // The texts of the lines joined by ", ", at most TamanhoDescricoes characters.
    std::string Descricoes() const;

protected:
    // One row of the grid: the line's key, its cells (after the hidden key column) and its value.
    struct Linha
    {
        int chave = 0;
        QStringList celulas;
        double valor = 0;
    };

    // `colunas` are the headings after the key column; `colunaTexto` is the one whose texts make the
    // descriptions. The dialog's questions show through `mensagens`.
    QuadroAuxiliar(const QString &texto, const QStringList &colunas, int colunaTexto, bool cancelar,
                   TMsgErro mensagens, QWidget *pai);

    const TMsgErro &Mensagens() const { return m_mensagens; }

    // Shows the dialog and gives what the sheet's line becomes: the current value when the dialog is
    // not closed by "&Transportar"; else the total, unless it is zero over a value the user keeps.
    // `descricoes` takes the lines' texts only when the total is carried.
    double Executar(std::string &descricoes, double atual);

    // The lines of the list as the store holds them, in order.
    virtual std::vector<Linha> Linhas() const = 0;
    // Opens the line editor for a new line and stores what it gives; whether a line was added.
    virtual bool Adicionar() = 0;
    virtual void Editar(int chave) = 0;
    virtual void Excluir(int chave) = 0;

    // Rebuilds the grid and the total from the store.
    void Recarregar();

private:
    std::optional<int> ChaveSelecionada() const;
    void Habilitar();

    int m_colunaTexto;
    TMsgErro m_mensagens;
};

} // namespace zirk
