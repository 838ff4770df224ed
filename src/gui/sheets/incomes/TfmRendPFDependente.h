#pragma once

#include "gui/sheets/incomes/TfmRendPF.h"

#include <QPushButton>

namespace zirk {

// The months of the incomes of all dependants from individuals and from abroad, summed in one grid,
// with the list of the dependants' CPFs.
class TfmRendPFDependente : public TfmRendPF
{
    Q_OBJECT

public:
    static constexpr const char *InformacaoDependentes
        = "Nesta ficha, devem ser informados os rendimentos tributáveis recebidos de Pessoas Físicas e/ou "
          "do Exterior de todos os dependentes. Após clicar no botão OK abaixo, selecione o botão \"Informe "
          "CPF dos dependentes\" na parte superior à direita do quadro. Digite os CPF dos dependentes que "
          "tiveram rendimentos de PF/Exterior. Em seguida, informe mensalmente os rendimentos de "
          "PF/Exterior, deduções e carnê-leão pago relativos a todos os dependentes.";

    explicit TfmRendPFDependente(const ContextoFicha &contexto, QWidget *pai = nullptr);

    // Each loading shows how the sheet is filled in, while the preference asks for such notes.
    void Carregar(const IdDeclaracao &id) override;

    QPushButton *btCpfDependente = new QPushButton("Informe CPF dos dependentes");

private:
    // The list is written with the months when the sheet is left.
    void InformarCpfDependentes();
};

} // namespace zirk
