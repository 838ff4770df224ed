#pragma once

#include <optional>
#include <string>

namespace zirk {

// The version of the operating system as the header of a declaration file records it, in the terms
// of the tax authority's table: the platform family, the major and minor version and the service
// text whose second character tells the editions of the older systems apart.
struct VersaoSistemaOperacional
{
    enum class Plataforma { Win32s, Windows9x, WindowsNT, Outra };

    Plataforma plataforma = Plataforma::Outra;
    int maior = 0;
    int menor = 0;
    std::string servico;
};

// Where the version comes from; tests hand in the versions of the table.
class IProvedorSistemaOperacional
{
public:
    virtual ~IProvedorSistemaOperacional() = default;
    // Empty when the system does not tell its version.
    virtual std::optional<VersaoSistemaOperacional> ObterVersao() const = 0;
};

} // namespace zirk
