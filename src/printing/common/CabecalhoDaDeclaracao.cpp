/*
 * Pairs the header's captions with functions that fetch the taxpayer's values later.
 */
#include "printing/common/CabecalhoDaDeclaracao.h"

#include "model/common/IdDeclaracao.h"

namespace zirk {

CabecalhoDaDeclaracao CabecalhoDaDeclaracao::De(const IdDeclaracao &id)
{
    using L = LinhaDeValor;
    // Designated initializers must keep the order in which the struct declares its fields. The
    // exercise has two wordings: one with a line break for the report, one on a single line for
    // the text mode.
    return {
        .imposto = {L::Tipo::Cabeca, "IMPOSTO DE RENDA - PESSOA FÍSICA"},
        .cpf = {L::Tipo::Valor,
                "CPF:",
                {},
                {},
                [&id] {
                    return id.GetCPFFormatado();
                }},
        .nome = {L::Tipo::Valor,
                 "NOME:",
                 {},
                 {},
                 [&id] {
                     return id.GetNome();
                 }},
        .exercicio
        = {L::Tipo::Cabeca, "EXERCÍCIO 2007\nAno-Calendário 2006", "EXERCÍCIO:2007   ANO BASE:2006"},
    };
}

} // namespace zirk
