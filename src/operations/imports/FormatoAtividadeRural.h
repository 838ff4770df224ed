#pragma once

#include "operations/imports/FormatoImportacao.h"

namespace zirk {

// The rural cash-book program's export file: "<8 digits of the CPF>.ae6"; its lines "04" are the
// Brazilian months in order (country "105") and the foreign receipts and expenses of each country;
// every other line is ignored; no header, no check value.
class FormatoAtividadeRural : public FormatoImportacao
{
public:
    static constexpr const char *Extensao = ".ae";
    static constexpr const char *CodigoBrasil = "105";
    static constexpr const char *SemRegistros
        = "O arquivo da Atividade Rural não traz nenhum registro de receitas e despesas. Nenhum dado foi "
          "importado.";
    static constexpr const char *MaisDeDozeMeses
        = "O arquivo da Atividade Rural traz %d meses do Brasil; o ano tem 12. Nenhum dado foi importado.";

    std::vector<std::string> Mascaras(IFachadaZirk &fachada, const IdDeclaracao &id) const override;
    // More than twelve Brazilian months are refused whole. A country whose records stand in two runs
    // ends with the sums of its last run; it is never listed twice.
    std::unique_ptr<LoteImportacao> Ler(const std::string &caminho) const override;
};

} // namespace zirk
