#pragma once

#include "printing/common/ColunaDaLista.h"
#include "printing/common/ColunaMensal.h"
#include "printing/common/Declarante.h"
#include "printing/common/TabelaDaLista.h"
#include "printing/common/TabelaMensal.h"

#include <array>
#include <optional>
#include <string>

namespace zirk {

class Bem;
class Dependente;
class Divida;
class Eleicao;
class IFachadaZirk;
class IdDeclaracao;
class Inventariante;
class Pagamento;
class RendLucrosDividendos;
class RendPJ;

// The titles and columns of the declaration's lists, one table each, in the text mode's order, and
// where each list's items come from and in which order; the report (printing/declaration) sets their
// grids and the text mode (printing/text) prints their items from them, so that the two cannot walk a
// list in different orders. The facade and the declaration they are given must outlive the table.
class TabelasDasListas
{
public:
    // The incomes from legal entities of the holder or of the dependants, in the layout of each model,
    // under the main payer.
    static TabelaDaLista<RendPJ> RendimentosPJ(IFachadaZirk &fachada, const IdDeclaracao &id, bool completa,
                                               bool dependentes);
    // The declarant's identification, a record the report sets as a card, two or three columns on a
    // line, with an address abroad or in Brasil and the receipt of the declaration it amends or of
    // last year's.
    static TabelaDaLista<Declarante> Identificacao(bool exterior, bool retificadora);
    static TabelaDaLista<Dependente> Dependentes(IFachadaZirk &fachada, const IdDeclaracao &id);
    static TabelaDaLista<Pagamento> Pagamentos(IFachadaZirk &fachada, const IdDeclaracao &id);
    static TabelaDaLista<Bem> Bens(IFachadaZirk &fachada, const IdDeclaracao &id);
    static TabelaDaLista<Divida> Dividas(IFachadaZirk &fachada, const IdDeclaracao &id);
    static TabelaDaLista<Eleicao> DoacoesCampanha(IFachadaZirk &fachada, const IdDeclaracao &id);
    // The estate's inventory taker, a record the report sets as a card.
    static TabelaDaLista<Inventariante> Espolio();
    // The profits and dividends among the exempt incomes, of any beneficiary: a list without a title
    // of its own, inside the exempt incomes' table.
    static TabelaDaLista<RendLucrosDividendos> LucrosEDividendos(IFachadaZirk &fachada,
                                                                 const IdDeclaracao &id);
    // The monthly incomes from individuals and from abroad, of the holder or of the dependants.
    static TabelaMensal Mensal(bool dependentes);

    // The person a payment is for: an alimentando for alimony (codes 05, 06), a dependant for
    // education (03, 04); none when the payment names nobody or its key matches no one.
    static std::optional<std::string> NomeDoBeneficiario(IFachadaZirk &fachada, const IdDeclaracao &id,
                                                         const Pagamento &pagamento);
};

} // namespace zirk
