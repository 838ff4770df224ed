#include "printing/common/EnderecoImpresso.h"

#include <cctype>

namespace zirk {

std::string EnderecoImpresso::TipoLogradouro(const std::string &tipo)
{
    std::string resultado = tipo;
    for (char &c : resultado)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (!resultado.empty())
        resultado[0] = char(std::toupper(static_cast<unsigned char>(resultado[0])));
    return resultado;
}

} // namespace zirk
