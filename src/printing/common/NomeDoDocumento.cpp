/*
 * Joins the parts of a printout's name with hyphens: "Recibo" gives "<CPF>-Recibo-ZIRK 2007",
 * while Programa::Junto drops the blank before the year. The quota names are passed in as the
 * middle part.
 */
#include "printing/common/NomeDoDocumento.h"

#include "base/text/NumeroTexto.h"

namespace zirk {

std::string NomeDoDocumento::De(const std::string &cpf, const std::string &impresso, Programa programa)
{
    return cpf + "-" + impresso + "-" + "ZIRK" + (programa == Programa::ComEspaco ? " " : "") + "2007";
}

std::string NomeDoDocumento::DarfDaQuota(int quota)
{
    return "Darf-" + NumeroTexto::InteiroParaTexto(quota) + "ª quota";
}

std::string NomeDoDocumento::DarfCodigoBarras(int quota)
{
    return "Darf com código de barras-" + NumeroTexto::InteiroParaTexto(quota) + "ª quota";
}

} // namespace zirk
