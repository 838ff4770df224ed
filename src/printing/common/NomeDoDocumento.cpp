#include "printing/common/NomeDoDocumento.h"

#include "base/text/NumeroTexto.h"

namespace zirk {

std::string NomeDoDocumento::De(const std::string &cpf, const std::string &impresso)
{
    return cpf + "-" + impresso + "-" + "ZIRK" + " " + "2007";
}

std::string NomeDoDocumento::DarfDaQuota(int quota)
{
    return "Darf-" + NumeroTexto::InteiroParaTexto(quota) + "ª quota";
}

} // namespace zirk
