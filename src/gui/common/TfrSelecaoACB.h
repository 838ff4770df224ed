#pragma once

#include "base/settings/TIni.h"
#include "model/common/Pendencia.h"

#include <QAbstractButton>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

#include <optional>

namespace zirk {

class TGridBox;

// The simple list that, for users of screen readers, stands in for the drop-down list of a code box
// and for the pending-issue list (Alt+S, while the accessibility preference is on). The main window
// owns one list, which serves the whole run; each use fills it again. The list keeps the lines it was filled
// with, so that a choice is applied only to the source that still gives those lines: a source that changed
// while the list was open takes no choice.
class TfrSelecaoACB : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *Titulo = "Selecione";
    static constexpr const char *SemPendencias
        = "Não há erro nem aviso para esta declaração, de acordo com as informações fornecidas até o "
          "momento.";
    // Between the sheet title and the message of a pending issue.
    static constexpr const char *SeparadorPendencia = ":  ";

    explicit TfrSelecaoACB(QWidget *pai = nullptr);

    // Alt+S with the accessibility preference of those settings on.
    static bool PedidoDeSelecao(const TIni &configuracao, int tecla, Qt::KeyboardModifiers modificadores);
    // Alt+S on a code box: the column the box names (its descriptions unless told) in the list,
    // shown modally in the list the box's window owns (CaixaDaJanela); the row chosen is taken by the
    // box as the box says (TGridBox). On a control
    // given a button (AcionarBotao), Alt+S clicks the button. Returns whether the key was taken (the
    // focus was on such a control and it can be used).
    static bool SelecionarNaCaixa(const TIni &configuracao, QWidget *foco, int tecla,
                                  Qt::KeyboardModifiers modificadores);
    // Alt+S on `controle` acts as a click of `botao`: the field whose choice a button makes (a
    // button out of the tab order is so reached), or the button itself.
    static void AcionarBotao(QWidget &controle, QAbstractButton &botao);

    // The texts of a column of the box, one line per row.
    static QStringList LinhasDe(const TGridBox &caixa, int coluna);
    // One line per issue, its sheet title and its message; the notice that there is none for none.
    static QStringList LinhasDe(const ListaPendencias &pendencias);

    void PreencherLista(const TGridBox &caixa, int coluna);
    void PreencherPendencias(const ListaPendencias &pendencias);
    // After the list ended with OK: the position chosen, when the source still gives the lines the
    // list was filled with (`linhasAtuais`); none otherwise.
    std::optional<int> Escolha(const QStringList &linhasAtuais) const;

    QListWidget *lbSelecao;
    QPushButton *btOk;
    QPushButton *btCancel;

protected:
    void showEvent(QShowEvent *evento) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void Preencher(const QStringList &linhas);

    QStringList m_linhas;
};

} // namespace zirk
