#pragma once

#include "printing/common/EspecieDoRebanho.h"
#include "printing/common/MesDaAtividadeRural.h"
#include "printing/common/TabelaDaLista.h"

#include <string>

namespace zirk {

class BemAR;
class DividaAR;
class IFachadaZirk;
class IdDeclaracao;
class IdentificacaoAR;
class ReceitaDespesaExteriorAR;

// The lists of the rural activity in Brasil or abroad, one table each, which the rural demonstrative
// (printing/statements) and the text mode (printing/text) both print, with the items of each in the
// one order both walk: the report places the columns of its grids itself, by their fields; the text
// mode prints each item from the columns, most of them in the form's fixed columns. The facade must
// outlive the table.
class TabelasDaAtividadeRural
{
public:
    // The place's title, over the demonstrative's pages and the text mode's parts.
    static std::string Local(bool exterior);

    static TabelaDaLista<IdentificacaoAR> Imoveis(IFachadaZirk &fachada, const IdDeclaracao &id,
                                                  bool exterior);
    // The revenue and expenses, with their totals as the facade works them out for the key, which
    // must outlive the table too.
    static TabelaDaLista<MesDaAtividadeRural> ReceitasDespesas(IFachadaZirk &fachada, const IdDeclaracao &id);
    static TabelaDaLista<ReceitaDespesaExteriorAR> ReceitasDespesasExterior(IFachadaZirk &fachada,
                                                                            const IdDeclaracao &id);
    static TabelaDaLista<EspecieDoRebanho> Rebanho(bool exterior);
    static TabelaDaLista<BemAR> Bens(IFachadaZirk &fachada, const IdDeclaracao &id, bool exterior);
    static TabelaDaLista<DividaAR> Dividas(IFachadaZirk &fachada, const IdDeclaracao &id, bool exterior);
};

} // namespace zirk
