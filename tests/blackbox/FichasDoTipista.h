#pragma once

#include "FichaDoTipista.h"
#include "Tipista.h"

#include <string>
#include <vector>

namespace zirk::caixapreta {

// The sheets the typist types, each described by the rules a person meets there, in a declaration of
// the taxpayer and model given: lists, records, grids and the income-statement wizard. Each area's
// descriptions are in a source of their own (FichasDeIdentificacao, FichasDeRendimentos,
// FichasDePatrimonio, FichasRurais, FichasDeRendaVariavel), the pieces they share in PecasDasFichas.
namespace FichasDoTipista {

// Lists: the debts, the assets, the dependants, the payments (ordered by code, as on a fresh install) and the
// holder's incomes from legal entities.
FichaDoTipista Dividas(const Declarante &declarante);
FichaDoTipista Bens(const Declarante &declarante);
FichaDoTipista Dependentes(const Declarante &declarante);
FichaDoTipista Pagamentos(const Declarante &declarante);
FichaDoTipista RendimentosPJ(const Declarante &declarante);
FichaDoTipista RendimentosPJDependentes(const Declarante &declarante);
FichaDoTipista Doacoes(const Declarante &declarante);
// Records: the exempt incomes, the exclusively taxed incomes, the tax paid.
FichaDoTipista Isentos(const Declarante &declarante);
FichaDoTipista Exclusivos(const Declarante &declarante);
FichaDoTipista ImpostoPago(const Declarante &declarante);
FichaDoTipista Espolio(const Declarante &declarante);
FichaDoTipista Conjuge(const Declarante &declarante);
FichaDoTipista Identificacao(const Declarante &declarante);
// The income-statement wizard of the holder.
FichaDoTipista Assistente(const Declarante &declarante);
// The refund's bank account on the summary.
FichaDoTipista ContaDaRestituicao(const Declarante &declarante);
// Month grids: the incomes from individuals, the rural receipts and expenses in Brazil.
FichaDoTipista RendimentosPF(const Declarante &declarante);
FichaDoTipista ReceitasRurais(const Declarante &declarante);
// The herd.
FichaDoTipista Rebanho(const Declarante &declarante);
// The rural activity's lists and result, in Brazil and abroad.
FichaDoTipista ImoveisRuraisBrasil(const Declarante &declarante);
FichaDoTipista ImoveisRuraisExterior(const Declarante &declarante);
FichaDoTipista ReceitasRuraisExterior(const Declarante &declarante);
FichaDoTipista ApuracaoRuralBrasil(const Declarante &declarante);
FichaDoTipista ApuracaoRuralExterior(const Declarante &declarante);
FichaDoTipista BensRuraisBrasil(const Declarante &declarante);
FichaDoTipista BensRuraisExterior(const Declarante &declarante);
FichaDoTipista DividasRuraisBrasil(const Declarante &declarante);
FichaDoTipista DividasRuraisExterior(const Declarante &declarante);
// Variable income: the markets of each month, and the funds' worksheet.
FichaDoTipista RendaVariavel(const Declarante &declarante);
FichaDoTipista Fundos(const Declarante &declarante);
// The simplified model's other incomes and tax paid, of the holder and of the dependants.
FichaDoTipista DemaisRendimentosTitular(const Declarante &declarante);
FichaDoTipista DemaisRendimentosDependentes(const Declarante &declarante);

const std::vector<FichaConhecida> &Todas();
// The sheet a bare seed draws, each as often as a person meets it (FichaConhecida::vezes).
const FichaConhecida &Sorteada(uint64_t semente);
// The sheet of that name; throws when there is none.
const FichaConhecida &PorNome(const std::string &nome);

} // namespace FichasDoTipista

} // namespace zirk::caixapreta
