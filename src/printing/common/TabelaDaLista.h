#pragma once

#include "model/kit/DeclaracaoFwd.h"
#include "printing/common/ColunaDaLista.h"
#include "printing/common/LinhaDeValor.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace zirk {

// A list of the declaration as both prints read it: the report's title over its grid, the text
// mode's title and the lines it prints between its title and the first item (the heads of its fixed
// columns and their rules), the columns of an item, and which items it prints in which order.
template<class T> struct TabelaDaLista
{
    // The report's title; the text mode's where it differs.
    std::string titulo;
    std::string tituloNoTexto;
    // The text mode's lines over the items; those before the place of the list (`Tipo::Lista`) print
    // also for an empty list.
    TabelaDeValores cabecalhoNoTexto;
    // The lines both prints set under the title, over the items: the report in the list's header,
    // the text mode after its title.
    TabelaDeValores cabecalho;
    ColunasDaLista<T> colunas;
    // The totals under the items: the report sets them in its footer, the text mode as lines of
    // caption and value after the last item, its captions padded to `larguraDoRodapeNoTexto` (0: the
    // value right after the caption).
    TabelaDeValores rodape;
    std::size_t larguraDoRodapeNoTexto = 55;
    // The items both prints walk, in the order the person left the list on its sheet: the sheet
    // shares the list, so a print that sorted it would also reorder the sheet. Empty for a record
    // set as a card.
    std::function<std::shared_ptr<IIteradorItens<T>>()> itens;

    const std::string &TituloNoTexto() const { return tituloNoTexto.empty() ? titulo : tituloNoTexto; }
};

} // namespace zirk
