#pragma once

#include "facade/IFachadaZirk.h"
#include "gui/operations/DialogoListaDeclaracoes.h"

#include <memory>
#include <optional>

namespace zirk {

class IJanelaComandos;

// The choice of the stored declaration to open, over the list of stored declarations.
class TfmAbrirDeclaracao : public DialogoListaDeclaracoes
{
    Q_OBJECT

public:
    static constexpr const char *Caption = "Abrir declaração";
    static constexpr const char *Cabecalho = "Selecione a declaração que deseja abrir:";
    static constexpr int ContextoAjuda = 11509;
    static constexpr const char *MensagemNenhumaSelecionada = "Nenhuma Declaração selecionada.";

    // The main window's command: the declaration chosen is opened.
    static void Comando(IJanelaComandos &janela);

    TfmAbrirDeclaracao(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
                       QWidget *pai = nullptr);

    // Shows the dialog modally; the key of the chosen row, or nothing.
    std::optional<IdDeclaracao> EscolherDeclaracao();

    void bOkClick() override;

private:
    QTreeWidgetItem *ItemEscolhido() const;
};

} // namespace zirk
