#pragma once

#include "gui/calculator/Calculadora.h"

#include <QDialog>

#include <functional>

class QAbstractItemView;
class QDragMoveEvent;
class QDropEvent;
class QFrame;
class QLabel;
class QMimeData;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace zirk {

class TLCD;

// The desk calculator, shown without waiting and on top of the program's windows while the sheets
// are used: the buttons and the keyboard work the numbers of a Calculadora that outlives the window;
// the display shows them on seven-segment cells, the tape lists the operations. The number on the
// display is carried by dragging it (from the display, or with "&Transportar" and a click) onto a
// money field or a cell of a grid that takes it.
class TfrmCalculadora : public QDialog
{
    Q_OBJECT

public:
    // The kind of data a drag of the display carries, beside its plain text.
    static constexpr const char *FormatoArrasto = "application/x-zirk-calculadora";
    static constexpr const char *DicaTransportar
        = "Após acionar este botão, clique no campo para onde o valor do visor deve ser transportado.";
    static constexpr const char *DicaPainel
        = "Clique e arraste com mouse o valor do visor para o campo onde se deseja transportar o valor.";

    TfrmCalculadora(Calculadora &numeros, QWidget *dono);

    // What a drag of the display carries: the display's text as it stands.
    QMimeData *DadosDoVisor() const;
    // Carries the data away; a real drag unless replaced (nothing drags on the offscreen platform).
    std::function<void(QMimeData *)> Arrastar;

    // The drag handlers a grid's drag events call: a cell that can be edited takes the display's
    // text as it stands, and becomes the grid's current cell.
    static void StringGridDragOver(QAbstractItemView *grade, QDragMoveEvent *evento);
    static void StringGridDragDrop(QAbstractItemView *grade, QDropEvent *evento);
    // Makes the cells of the grid take the calculator's number.
    static void AceitarArrasto(QAbstractItemView *grade);

    TLCD *LlDisplay;
    QFrame *PaDisplay;
    QLabel *LbMemoria, *LbSom, *LbSub, *LbMult, *LbDiv;
    QTextEdit *MeFita;
    QRadioButton *RbFixa2, *RbFixa4, *RbLivre;
    QPushButton *BtTransportar;

protected:
    void keyPressEvent(QKeyEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    QWidget *MontarVisor();
    QWidget *MontarCasas();
    QWidget *MontarTeclado();
    QPushButton *Botao(const char *nome, const char *texto, std::function<void()> acao);
    void Executar(const std::function<void()> &acao);
    void Atualizar();
    void IniciarArrasto();

    Calculadora &m_numeros;
    size_t m_linhasNaFita = 0;
};

} // namespace zirk
