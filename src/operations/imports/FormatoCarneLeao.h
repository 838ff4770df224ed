#pragma once

#include "operations/imports/FormatoImportacao.h"

namespace zirk {

// The carnê-leão program's export file: the holder's file, "<8 digits of the CPF>.le6"; its lines
// "02" are the months in order, every other line is ignored; no header, no check value.
class FormatoCarneLeao : public FormatoImportacao
{
public:
    static constexpr const char *Extensao = ".le";
    static constexpr const char *SemMeses
        = "O arquivo do Carnê-leão não traz nenhum mês. Nenhum dado foi importado.";
    static constexpr const char *MaisDeDozeMeses
        = "O arquivo do Carnê-leão traz %d meses; o ano tem 12. Nenhum dado foi importado.";

    std::vector<std::string> Mascaras(IFachadaZirk &fachada, const IdDeclaracao &id) const override;
    // A file with more than twelve months is refused whole.
    std::unique_ptr<LoteImportacao> Ler(const std::string &caminho) const override;
};

} // namespace zirk
