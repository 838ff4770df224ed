#pragma once

namespace zirk {

// The year's progressive table of the income tax: the annual limits, rates and deductions, and the
// monthly limits and deductions that tax a year of residence shorter than twelve months. Every
// computation of the table reads its figures here, so that a new year changes them in one place.
struct TabelaProgressiva
{
    static constexpr double LimiteIsencao = 14992.32;
    static constexpr double LimiteFaixa15 = 29958.88;
    static constexpr double Aliquota15 = 0.15;
    static constexpr double Deducao15 = 2248.87;
    static constexpr double Aliquota275 = 0.275;
    static constexpr double Deducao275 = 5993.73;

    static constexpr double LimiteIsencaoMensal = 1249.36;
    static constexpr double LimiteFaixa15Mensal = LimiteFaixa15 / 12;
    static constexpr double Deducao15Mensal = 188.57;
    static constexpr double Deducao275Mensal = 502.58;
};

} // namespace zirk
