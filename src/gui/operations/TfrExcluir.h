#pragma once

#include "facade/IFachadaZirk.h"
#include "gui/operations/DialogoListaDeclaracoes.h"

#include <memory>

namespace zirk {

class IJanelaComandos;

// The deletion of stored declarations: the user selects one or several in the list and confirms each
// one (or all that remain at once) before it is deleted. The dialog closes after every deletion run.
class TfrExcluir : public DialogoListaDeclaracoes
{
    Q_OBJECT

public:
    static constexpr const char *Caption = "Exclusão de declaração";
    static constexpr const char *Cabecalho = "Selecione os contribuintes cujos dados deseja excluir:";
    static constexpr int ContextoAjuda = 15511;

    // The main window's command, run once the open declaration is closed, so that it is never deleted
    // under the window that shows it. The pending-issue window goes too: a choice in it would open its
    // declaration again, deleted or not.
    static void Comando(IJanelaComandos &janela);

    TfrExcluir(std::shared_ptr<IFachadaZirk> fachada, TIni configuracao, TMsgErro mensagens,
               QWidget *pai = nullptr);

    void bOkClick() override;
    void SelecionarTodas();

private:
    // Deletes one declaration; a failure is told and ends the run, keeping the row.
    bool Excluir(QTreeWidgetItem *item);

    std::shared_ptr<IFachadaZirk> m_fachada;
};

} // namespace zirk
