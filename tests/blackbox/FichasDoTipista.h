#pragma once

#include "FichaDoTipista.h"

#include <string>
#include <vector>

namespace zirk::caixapreta {

// The sheets the typist types, each described by the rules a person meets there: four kinds of sheet
// (lists, records, month grids and the herd), on a complete declaration just made.
namespace FichasDoTipista {

// Lists: the debts, the assets, the dependants, the payments (ordered by code, as on a fresh install) and the
// holder's incomes from legal entities.
FichaDoTipista Dividas();
FichaDoTipista Bens();
FichaDoTipista Dependentes();
FichaDoTipista Pagamentos();
FichaDoTipista RendimentosPJ();
// Records: the exempt incomes, the exclusively taxed incomes, the tax paid.
FichaDoTipista Isentos();
FichaDoTipista Exclusivos();
FichaDoTipista ImpostoPago();
// Month grids: the incomes from individuals, the rural receipts and expenses in Brazil.
FichaDoTipista RendimentosPF();
FichaDoTipista ReceitasRurais();
// The herd.
FichaDoTipista Rebanho();

const std::vector<FichaDoTipista> &Todas();
// The sheet of that name; throws when there is none.
const FichaDoTipista &PorNome(const std::string &nome);

} // namespace FichasDoTipista

} // namespace zirk::caixapreta
