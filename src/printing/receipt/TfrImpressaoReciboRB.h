#pragma once

#include "printing/kit/IVisualizacaoImpressao.h"
#include "printing/kit/Relatorio.h"

#include <string>

namespace zirk {

class GravacaoSegura;
class TRegistroTXT;

// The delivery receipt of a transmitted declaration as a report on A4: everything it prints comes
// from the delivery file and the receipt file the transmission left beside it, never from the
// declaration store. A receipt with a late-delivery fine carries the fine notice at its foot.
class TfrImpressaoReciboRB
{
public:
    // `pasta` ends in the path separator (or is the delivery file's full path, `arquivo` its bare
    // name: both lead to the same files). The CPF (masked) names the print job. Errors of the text
    // format (a missing file, a damaged line) reach the caller and nothing is printed.
    static relatorio::Relatorio Montar(const std::string &cpf, const std::string &pasta,
                                       const std::string &arquivo);
    static bool ImprimirRecibo(const std::string &cpf, const std::string &pasta, const std::string &arquivo,
                               relatorio::IVisualizacaoImpressao &visualizacao);
    static int GravarPdf(const std::string &cpf, const std::string &pasta, const std::string &arquivo,
                         const std::string &caminho, const GravacaoSegura &disco);

    // A fine notice is present when the first "NC" line has something after its fiscal-action digit.
    static bool TemNotificacaoMulta(const std::string &pasta, const std::string &arquivo);

    static constexpr double MultaMinima = 165.74;
    static constexpr int MesesMaximos = 20;
};

} // namespace zirk
