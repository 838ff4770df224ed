#pragma once

#include "operations/imports/FormatoImportacao.h"

namespace zirk {

// The foreign-currency program's export file, "<8 digits of a CPF>.me6", one per person of the
// declaration: records "70" to "78" checked line by line, read into the four kinds of item.
class FormatoVariacaoCambial : public FormatoImportacao
{
public:
    static constexpr const char *Extensao = ".me";

    std::vector<std::string> Mascaras(IFachadaZirk &fachada, const IdDeclaracao &id) const override;
    std::unique_ptr<LoteImportacao> Ler(const std::string &caminho) const override;
};

} // namespace zirk
