#pragma once

#include "gui/sheets/kit/VisorItensImportados.h"

#include <memory>

namespace zirk {

class BemGanhoCapital;

// What the capital-gains sheets share: the month names and the monthly table of an instalment sale,
// twelve months in calendar order and the asset's totals.
class GCTools
{
public:
    static QString NomeMes(int mes);
    // The 6-column table of real estate and movable goods; the totals' gain is `ganhoTotal`.
    static GradeVista GradeMeses(const BemGanhoCapital &bem, const QString &tituloGanho,
                                 const QString &tituloImposto, double ganhoTotal);
    // The 8-column table of company shares, with the tax withheld at source.
    static GradeVista GradeMesesParticipacoes(const BemGanhoCapital &bem);
    // The identification values every asset has: the buyer, in its group "Adquirente".
    static void Adquirente(AbaVista &aba, const BemGanhoCapital &bem);
    // The assessment tab shared by movable goods and shares: the sale value, the cost and result 1.
    static AbaVista Apuracao(const BemGanhoCapital &bem);
    // The cash-sale or instalment-sale values of the tax tab shared by movable goods and shares.
    static void Isentos(AbaVista &aba, const BemGanhoCapital &bem);
};

} // namespace zirk
