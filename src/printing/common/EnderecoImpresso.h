#pragma once

#include <string>

namespace zirk {

class IFachadaZirk;

// How the printouts, the report and the text layout, show the parts of an address and the country
// of a place.
class EnderecoImpresso
{
public:
    // The street type as a word in a sentence: the table keeps it in capitals ("AVENIDA" prints
    // "Avenida").
    static std::string TipoLogradouro(const std::string &tipo);
    // The CEP as the text layout and the receipts print it: a "-" before the 6th character and then a
    // "." before the 3rd, so that eight digits print "NN.NNN-NNN"; empty stays empty. A shorter code
    // (a ZIP of an address abroad) takes each mark its length reaches, even as its last character.
    static std::string FormatarCep(const std::string &cep);
    // The CEP as the declaration's report prints it: "." after the second and "-" after the fifth
    // character, each only when a character follows it; empty stays empty.
    static std::string FormatarCepNoRelatorio(const std::string &cep);
    // The description of the first row of the country table whose code, read as a number, is the
    // country's; empty when none is.
    static std::string DescricaoPais(IFachadaZirk &fachada, int codigoPais);
};

} // namespace zirk
