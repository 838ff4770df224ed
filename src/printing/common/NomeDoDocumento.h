#pragma once

#include <string>

namespace zirk {

// The name a printout of one declaration goes by: its print job's, the PDF file's Qt's print dialog
// proposes for it, and the text file's the text mode proposes: "<CPF>-<what it is>-ZIRK 2007". Every
// printout of a CPF says what it is in its name, so that none takes another's place in the person's folder
// (the receipt, each quota's DARF and the one with bar code, the late delivery's fine DARF, the
// declaration, the demonstratives, the pending list). The demonstratives and the pending list join the
// program and its year ("ZIRK2007"), as their forms always named them.
class NomeDoDocumento
{
public:
    NomeDoDocumento() = delete;

    enum class Programa { ComEspaco, Junto };

    static constexpr const char *Recibo = "Recibo";
    static constexpr const char *Declaracao = "Declaração";
    static constexpr const char *DarfMulta = "Darf-Multa por atraso";
    static constexpr const char *AtividadeRural = "Atividade Rural";
    static constexpr const char *RendaVariavel = "Renda Variável";
    static constexpr const char *Pendencias = "Relação de Pendências";

    // `cpf` as it is printed (masked).
    static std::string De(const std::string &cpf, const std::string &impresso,
                          Programa programa = Programa::ComEspaco);
    // "Darf-<n>ª quota".
    static std::string DarfDaQuota(int quota);
    // "Darf com código de barras-<n>ª quota".
    static std::string DarfCodigoBarras(int quota);
};

} // namespace zirk
