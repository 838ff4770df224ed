#pragma once

#include <string>

namespace zirk {

// How both declaration prints, the report and the text layout, show the parts of an address.
class EnderecoImpresso
{
public:
    // The street type as a word in a sentence: the table keeps it in capitals ("AVENIDA" prints
    // "Avenida").
    static std::string TipoLogradouro(const std::string &tipo);
};

} // namespace zirk
