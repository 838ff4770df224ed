#pragma once

#include "textformat/kit/LayoutRegistro.h"

namespace zirk {

// The columns of the capital-gain fields that the declaration file and the capital-gain program's
// export file both carry, under the same name and with the same meaning (the fields CamposGanhoCapital
// binds once): laid out once here, each file's record taking these pieces with its own fields around
// them (LayoutsZirk, TRegistroZenkTXT).
class LayoutsGanhoCapital
{
public:
    LayoutsGanhoCapital() = delete;

    // clang-format off
    // The totals carried to the declaration.
    static constexpr CampoLayout Transporte[] = {
        {"VR_EXCLUSIVO", "N13,2"},
        {"VR_PEQUENO", "N13,2"},
        {"VR_UNICOIMOVEL", "N13,2"},
        {"VR_REDUCAO", "N13,2"},
        {"VR_IMPOSTOPAGO", "N13,2"},
    };

    // A property's reductions under the provisional measures.
    static constexpr CampoLayout ReducoesMedidasProvisorias[] = {
        {"IN_MP252", "C1"},
        {"IN_REFORMA", "C1"},
        {"FT_REDUCMP60", "N5,2"},
        {"VR_REDUCMP60", "N13,2"},
        {"VR_RESULTREDMP60", "N13,2"},
        {"FT_REDUCMP35", "N5,2"},
        {"VR_REDUCMP35", "N13,2"},
        {"VR_RESULTREDMP35", "N13,2"},
    };

    // What was applied in another property, and the gain and the tax after it: of a property and of
    // each month of a sale on credit.
    static constexpr CampoLayout Reaplicacao[] = {
        {"VR_APLICA", "N13,2"},
        {"PC_APLICA", "N5,2"},
        {"VR_GANHOAPOSAPLICA", "N13,2"},
        {"VR_IMPDEVAPLICA", "N13,2"},
    };

    // A month of a sale on credit, up to the tax withheld.
    static constexpr CampoLayout MesAPrazo[] = {
        {"CD_NATUR", "N1"},
        {"NR_ITEM", "N2"},
        {"NR_MES", "N2"},
        {"VR_RECEB", "N13,2"},
        {"PC_DIFER", "N5,2"},
        {"VR_GANHO", "N13,2"},
        {"VR_IMPDEV", "N13,2"},
        {"VR_IMP_RENDA_FONTE", "N13,2"},
    };

    // A building, improvement or extension instalment of a property, after its year and month.
    static constexpr CampoLayout ParcelaReforma[] = {
        {"VR_PARCELA", "N13,2"},
        {"PC_PARC", "N5,2"},
        {"PC_RED_PAR", "N5,2"},
        {"PC_REDUC", "N5,2"},
    };

    // The cost of one kind of shares sold; the weighted cost keeps four decimals.
    static constexpr CampoLayout CustoDaEspecie[] = {
        {"QT_ALIEN", "N10"},
        {"VR_PONDER", "N13,4"},
        {"VR_CUSTO", "N13,2"},
    };
    // clang-format on
};

} // namespace zirk
