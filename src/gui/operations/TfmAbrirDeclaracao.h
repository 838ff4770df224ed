#pragma once

#include "facade/IFachadaZirk.h"
#include "gui/operations/TfrListaIdDeclaracoes.h"

#include <QDialog>
#include <QPushButton>

#include <memory>
#include <optional>

namespace zirk {

// The choice of the stored declaration to open, over the list of stored declarations.
class TfmAbrirDeclaracao : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *Caption = "Abrir declaração";
    static constexpr const char *Cabecalho = "Selecione a declaração que deseja abrir:";
    static constexpr const char *MensagemNenhumaSelecionada = "Nenhuma Declaração selecionada.";
    static constexpr const char *TituloMensagem = "ZIRK 2007";

    // Over the process's facade.
    explicit TfmAbrirDeclaracao(QWidget *pai = nullptr);
    explicit TfmAbrirDeclaracao(std::shared_ptr<IFachadaZirk> fachada, QWidget *pai = nullptr);

    // Shows the dialog modally; the key of the chosen row, or nothing.
    std::optional<IdDeclaracao> EscolherDeclaracao();

    void bOkClick();

    TfrListaIdDeclaracoes *Lista() const { return m_lista; }
    QPushButton *bOk() const { return m_bOk; }
    QPushButton *bCancelar() const { return m_bCancelar; }

private:
    QWidget *MontarBotoes();
    QTreeWidgetItem *ItemEscolhido() const;

    TfrListaIdDeclaracoes *m_lista = nullptr;
    QPushButton *m_bOk = nullptr;
    QPushButton *m_bCancelar = nullptr;
};

} // namespace zirk
