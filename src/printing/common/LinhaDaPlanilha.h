#pragma once

#include "printing/common/LinhaDeValor.h"

#include <string>
#include <vector>

namespace zirk {

class RendaVariavelPlanilha;

// One line of the real estate funds' sheet as both prints read it: the report sets the year's months
// in columns of the line, the text mode prints each month as lines of caption and value.
struct LinhaDaPlanilha
{
    // The report's caption and field (after the month's prefix, "FEV_").
    std::string rotulo;
    std::string chave;
    // The text mode's caption as it prints, padded to the values' column.
    std::string rotuloNoTexto;
    double (RendaVariavelPlanilha::*valor)() const;
    // A rate kept as a fraction: the report shows it as a whole percentage ("20 %"), the text mode as
    // a number (20,00).
    bool taxa = false;
};

// The sheet as both prints read it: its heading over the months (the report's with the money note at
// its right, the text mode's under a dashed rule before the first month) and its lines.
struct TabelaDaPlanilha
{
    LinhaDeValor cabeca;
    std::vector<LinhaDaPlanilha> linhas;
};

} // namespace zirk
