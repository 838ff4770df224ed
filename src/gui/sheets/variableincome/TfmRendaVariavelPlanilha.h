#pragma once

#include "gui/sheets/kit/FichaGrade.h"
#include "model/variableincome/FamiliaRendaVariavelPlanilha.h"

namespace zirk {

// The twelve-month worksheet of the gains and losses on real-estate investment-fund quotas, taxed at
// 20 %. Unlike the variable-income sheet it computes its lines itself: after every typed cell the
// loss rolls forward from January to December and each month's base, loss to compensate and tax are
// stored in the month, and the months are written, so the file holds every line the grid shows. The months
// run across and the seven lines down: Enter walks a line through the months and then the next line, Ctrl+Up
// and Ctrl+Down go to the first or the last line of the month.
class TfmRendaVariavelPlanilha : public FichaGrade<IIteratorRendaVariavelPlanilha>
{
    Q_OBJECT

public:
    static constexpr const char *Titulo = "Operações Fundos Investimento Imobiliário";
    static constexpr const char *ConfirmaExclusao = "Confirma a exclusão da linha?";
    static constexpr double Aliquota = 0.2;

    explicit TfmRendaVariavelPlanilha(const ContextoFicha &contexto, QWidget *pai = nullptr);

    void ExcluirLinha() override;
    void IrParaFim() override;
    void IrParaPrimeiraLinha() override;
    void IrParaUltimaLinha() override;

    // Base, loss to compensate and tax of a month's result after the loss carried, cut to cents.
    static double CalcularBase(double negativo, double resultado);
    static double CalcularPrejuizo(double negativo, double resultado);
    static double CalcularImposto(double base);

    TXStringGrid *sgRendimentos = Tabela();

protected:
    void MostrarLinhas() override;
    // Every value stored, a month cleared: the twelve months written at once, as computed again.
    void Editado() override;

private:
    RendaVariavelPlanilha *Mes(int mes) const { return Linhas()->BuscarPorMes(mes); }
    // The computed lines of every month, from January on.
    void Recalcular();
};

} // namespace zirk
