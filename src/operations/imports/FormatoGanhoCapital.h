#pragma once

#include "operations/imports/FormatoImportacao.h"

namespace zirk {

// The capital-gains program's export file, "<8 digits of a CPF>.ge6", one per person of the
// declaration: the header "ZENK2006", then records "16" and "60" to "68", each line closed by its
// check value; read into the person's transport totals and assets.
class FormatoGanhoCapital : public FormatoImportacao
{
public:
    static constexpr const char *Extensao = ".ge";

    std::vector<std::string> Mascaras(IFachadaZirk &fachada, const IdDeclaracao &id) const override;
    std::unique_ptr<LoteImportacao> Ler(const std::string &caminho) const override;
};

} // namespace zirk
