#pragma once

#include "model/common/IdDeclaracao.h"

#include <filesystem>

namespace zirk {

class IFachadaZirk;

namespace bench {

// The files of a declaration with nothing in it yet, complete model, under the data folder `dados`;
// the key's CPF and name go into its key element.
void EscreverDeclaracaoVazia(const std::filesystem::path &dados, const IdDeclaracao &id);

// The heavy declaration the figures are measured on: 1,000 assets, 500 payments, 100 dependants,
// every month of every monthly sheet and of the demonstratives, stored through the facade.
void PreencherDeclaracaoPesada(IFachadaZirk &fachada, const IdDeclaracao &pesada);

} // namespace bench
} // namespace zirk
