/*
 * Turns the month grid of the base sheet to the dependants' values and adds a button for their
 * CPFs. The dialog edits a copy of the list, which reaches the collection only on OK and the store
 * with the base's Salvar.
 */
#include "gui/sheets/incomes/TfmRendPFDependente.h"

#include "base/messages/TMsgErro.h"
#include "base/settings/TIni.h"
#include "gui/sheets/incomes/TfmRendPFCpfDependentes.h"
#include "model/declaration/ColecaoRendimentosPF.h"

#include <QLayout>

namespace zirk {

TfmRendPFDependente::TfmRendPFDependente(const ContextoFicha &contexto, QWidget *pai)
    : TfmRendPF(contexto, true, pai)
{
    lInformacao->setText(
        "Devem ser relacionados nessa ficha os rendimentos mensais recebidos de pessoas físicas e "
        "do exterior  de todos os dependentes, mesmo aqueles com valores menores do que o limite "
        "mensal de isenção.");
    btCpfDependente->setObjectName("btCpfDependente");
    layout()->addWidget(btCpfDependente);
    connect(btCpfDependente, &QPushButton::clicked, this, [this] { InformarCpfDependentes(); });
}

void TfmRendPFDependente::Carregar(const IdDeclaracao &id)
{
    TfmRendPF::Carregar(id);
    if (Configuracao().GetMostraTelasMensagens())
        Mensagens().MostrarInformacao(InformacaoDependentes);
}

void TfmRendPFDependente::InformarCpfDependentes()
{
    // Before the first loading there is no collection to edit.
    if (!Colecao())
        return;
    TfmRendPFCpfDependentes dialogo(Colecao()->GetCPFDependentes(), Mensagens(), this);
    if (dialogo.exec() != QDialog::Accepted)
        return;
    // The whole list is replaced, not merged, so CPFs removed in the dialog also leave the
    // collection.
    Colecao()->GetCPFDependentes() = dialogo.Cpfs();
    SetModificado(true);
}

} // namespace zirk
