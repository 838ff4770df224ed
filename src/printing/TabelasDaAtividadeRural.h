#pragma once

#include "printing/EspecieDoRebanho.h"
#include "printing/MesDaAtividadeRural.h"
#include "printing/TabelaDaLista.h"

#include <string>

namespace zirk {

class BemAR;
class DividaAR;
class IFachadaZirk;
class IdentificacaoAR;
class ReceitaDespesaExteriorAR;

// The lists of the rural activity in Brasil or abroad, one table each, which the rural demonstrative
// (printing/statements) and the text mode (printing/text) both print: the report places the columns
// of its grids itself, by their fields; the text mode prints each item from the columns, most of them
// in the form's fixed columns. The facade must outlive the table.
class TabelasDaAtividadeRural
{
public:
    // The place's title, over the demonstrative's pages and the text mode's parts.
    static std::string Local(bool exterior);

    static TabelaDaLista<IdentificacaoAR> Imoveis(bool exterior);
    static TabelaDaLista<MesDaAtividadeRural> ReceitasDespesas();
    static TabelaDaLista<ReceitaDespesaExteriorAR> ReceitasDespesasExterior(IFachadaZirk &fachada);
    static TabelaDaLista<EspecieDoRebanho> Rebanho(bool exterior);
    static TabelaDaLista<BemAR> Bens(IFachadaZirk &fachada, bool exterior);
    static TabelaDaLista<DividaAR> Dividas(bool exterior);
};

} // namespace zirk
