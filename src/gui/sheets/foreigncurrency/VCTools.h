#pragma once

#include "gui/sheets/kit/VisorItensImportados.h"

namespace zirk {

class ApuracaoVC;
class ApuracaoVCEstrangeira;
class ApuracaoVCReal;
class IdentificacaoVC;

// What the foreign-currency sheets share: the identification of an item and the tables of its
// instalments, in reais or in US$ and reais, each closed by the assessment's "TOTAL".
class VCTools
{
public:
    // The identification tab; `prestacao` is the caption of the instalment question.
    static AbaVista Identificacao(const IdentificacaoVC *identificacao, const char *prestacao);
    // The instalments in reais; with the adjustment block the last one shows only date, amount and cost.
    static GradeVista GradePrazoReais(const ApuracaoVCReal &apuracao);
    static GradeVista GradePrazoDolar(const ApuracaoVCEstrangeira &apuracao);
    // The assessment of a sale not in instalments, in reais.
    static void ApuracaoReais(AbaVista &aba, const ApuracaoVC &apuracao);
    // The adjustment of the last instalment.
    static AbaVista Ajuste(const ApuracaoVCReal &apuracao, const char *titulo);
    // The assessment in foreign currency of a sale not in instalments.
    static void ApuracaoDolar(AbaVista &aba, const ApuracaoVCEstrangeira &apuracao);
};

} // namespace zirk
