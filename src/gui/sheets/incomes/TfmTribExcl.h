/*
 * Declares a record sheet whose controls are public members created with the object, with labels
 * for the carried figures and edits for the typed ones. Ligar ties them to the record and Dispor
 * places them, both once from the constructor, while MostrarTotal runs again at loads and after
 * changes.
 */
#pragma once

#include "gui/controls/NovosControles.h"
#include "gui/sheets/kit/FichaRegistro.h"
#include "model/declaration/RendTribExclusiva.h"

#include <QToolButton>

namespace zirk {

// The incomes taxed exclusively at source: six lines carried from other sheets and demonstratives,
// three typed lines that may be itemised, and the total. Leaving the sheet always saves it.
class TfmTribExcl : public FichaRegistro<RendTribExclusiva>
{
    Q_OBJECT

public:
    // Serves twice: as the name under which the dependants' line is bound, and as the text an
    // issue's field is compared with in CarregarPendencia. Both must go on using this one
    // constant.
    static constexpr const char *CampoDependentes
        = "Rendimento Tributação Exclusiva Recebido pelos Dependentes";

    explicit TfmTribExcl(const ContextoFicha &contexto, QWidget *pai = nullptr);

    void Carregar(const IdDeclaracao &id) override;
    void CarregarPendencia(const IdDeclaracao &id, const Pendencia &pendencia) override;

    TBevelLabel *bl13Salario = NovosControles::Valor("bl13Salario");
    TBevelLabel *blGanhosCapital = NovosControles::Valor("blGanhosCapital");
    TBevelLabel *blMoedaEstrangeira = NovosControles::Valor("blMoedaEstrangeira");
    TBevelLabel *blMoedaEspecie = NovosControles::Valor("blMoedaEspecie");
    TBevelLabel *blRendaVariavel = NovosControles::Valor("blRendaVariavel");
    // Mensagens() can be called in this initialiser because the base class is fully built before
    // the members are.
    TCurrencyEdit *eAplicacoesFinanc = NovosControles::Moeda("eAplicacoesFinanc", Mensagens());
    QToolButton *BtQuadroAuxiliarAplicacoes = NovosControles::Quadro("BtQuadroAuxiliarAplicacoes");
    QLineEdit *eDescOutros = NovosControles::Linha("eDescOutros", 60);
    TCurrencyEdit *eValorOutros = NovosControles::Moeda("eValorOutros", Mensagens());
    QToolButton *BtQuadroAuxiliarOutros = NovosControles::Quadro("BtQuadroAuxiliarOutros");
    TBevelLabel *bl13salarioDep = NovosControles::Valor("bl13salarioDep");
    TCurrencyEdit *eRendDependentes = NovosControles::Moeda("eRendDependentes", Mensagens());
    QToolButton *BtQuadroAuxiliarRendTribExc = NovosControles::Quadro("BtQuadroAuxiliarRendTribExc");
    TBevelLabel *blTotal = NovosControles::Valor("blTotal");

private:
    void Ligar();
    void Dispor();
    void MostrarTotal();
};

} // namespace zirk
