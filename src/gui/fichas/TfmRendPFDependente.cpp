/*
 * Sets up the base monthly grid for the dependants by passing true, and replaces the holder's
 * notice with one for them.
 */
#include "gui/fichas/TfmRendPFDependente.h"

namespace zirk {

TfmRendPFDependente::TfmRendPFDependente(QWidget *pai)
    : TfmRendPF(true, pai)
{
    lInformacao->setText(
        "Devem ser relacionados nessa ficha os rendimentos mensais recebidos de pessoas físicas e "
        "do exterior  de todos os dependentes, mesmo aqueles com valores menores do que o limite "
        "mensal de isenção.");
}

} // namespace zirk
