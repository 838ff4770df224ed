#pragma once

#include <string>

namespace zirk {

// The name a printout of one declaration goes by: its print job's, and the PDF file's Qt's print dialog
// proposes for it: "<CPF>-<what it is>-ZIRK 2007". Every printout of a CPF says what it is in its name, so
// that none takes another's place in the person's folder (the receipt, each quota's DARF, the late
// delivery's fine DARF, the declaration).
class NomeDoDocumento
{
public:
    NomeDoDocumento() = delete;

    static constexpr const char *Recibo = "Recibo";
    static constexpr const char *Declaracao = "Declaração";
    static constexpr const char *DarfMulta = "Darf-Multa por atraso";

    // `cpf` as it is printed (masked).
    static std::string De(const std::string &cpf, const std::string &impresso);
    // "Darf-<n>ª quota".
    static std::string DarfDaQuota(int quota);
};

} // namespace zirk
