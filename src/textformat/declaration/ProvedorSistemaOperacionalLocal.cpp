/*
 * Parses the release text uname reports into a version, or returns nothing.
 */
#include "textformat/declaration/ProvedorSistemaOperacionalLocal.h"

#include <sys/utsname.h>

#include <cstdio>

namespace zirk {

std::optional<VersaoSistemaOperacional> ProvedorSistemaOperacionalLocal::ObterVersao() const
{
    utsname sistema {};
    if (uname(&sistema) != 0)
        return std::nullopt;
    VersaoSistemaOperacional versao;
    // Both numbers must convert: "6" alone yields one, so the result is nullopt.
    if (std::sscanf(sistema.release, "%d.%d", &versao.maior, &versao.menor) != 2)
        return std::nullopt;
    return versao;
}

} // namespace zirk
