#pragma once

#include "facade/IFachadaZirk.h"
#include "gui/operations/TfrListaIdDeclaracoes.h"

#include <QDialog>
#include <QPushButton>

#include <memory>

namespace zirk {

// A dialog over the list of stored declarations: a heading, the list in its panel and the row of two
// buttons, the first of which is enabled only while some row is selected. What the confirmation does,
// and when the list is read, is the dialog's own.
class DialogoListaDeclaracoes : public QDialog
{
    Q_OBJECT

public:
    // What sets one such dialog apart from another; texts in UTF-8.
    struct Aparencia
    {
        const char *nome;
        const char *caption;
        const char *cabecalho;
        const char *textoOk;
        const char *textoCancelar;
        bool multiSelecao;
        // The dialog's help, opened by its "&Ajuda" button (none without it).
        int contextoAjuda = 0;
    };

    // The first button runs it.
    virtual void bOkClick() = 0;

    TfrListaIdDeclaracoes *Lista() const { return m_lista; }
    QPushButton *bOk() const { return m_bOk; }
    QPushButton *bCancelar() const { return m_bCancelar; }
    QPushButton *bAjuda() const { return m_bAjuda; }

protected:
    // The dialog and its list show their boxes through `mensagens`.
    DialogoListaDeclaracoes(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
                            const Aparencia &aparencia, QWidget *pai);

    const TMsgErro &Mensagens() const { return m_lista->Mensagens(); }
    void showEvent(QShowEvent *evento) override;

    // The panel that holds the list, where it is activated.
    QWidget *Fundo() const { return m_pFundo; }
    // Reads the stored declarations into the list and chooses its first row, so that Enter takes it
    // without a click. Called before the dialog is shown: it is placed with the list it will show.
    void AtivarLista();
    void AtualizarBotaoOk();

private:
    QWidget *MontarBotoes(const Aparencia &aparencia);

    QWidget *m_pFundo = nullptr;
    TfrListaIdDeclaracoes *m_lista = nullptr;
    QPushButton *m_bOk = nullptr;
    QPushButton *m_bCancelar = nullptr;
    QPushButton *m_bAjuda = nullptr;
};

} // namespace zirk
