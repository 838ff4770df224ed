#pragma once

#include <string>

namespace zirk {

// What the records of the rural activity share: the two sets of the demonstrative, Brasil (values
// in reais, month by month) and Exterior (per country, results in US dollars), and their money check.
class AtividadeRural
{
public:
    static constexpr const char *Brasil = "Brasil";
    static constexpr const char *Exterior = "Exterior";

    // The `Pais` text of the records of a set.
    static const char *Pais(bool exterior) { return exterior ? Exterior : Brasil; }
    static bool EhBrasil(const std::string &pais) { return pais == Brasil; }
    // The sheet title of a record: the Brasil sheet only for "Brasil", the Exterior one otherwise.
    static std::string Ficha(const std::string &titulo, const std::string &pais);

    // The money check on the value cut to cents, so that only the sign and the size can fail; raises
    // EErroZirk with the validator's message.
    static void ValidarValor(double valor);
};

} // namespace zirk
