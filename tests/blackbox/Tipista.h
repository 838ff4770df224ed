#pragma once

#include "ConteudoEsperado.h"
#include "FichaDoTipista.h"
#include "Roteiro.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zirk::caixapreta {

// A typing session drawn for a sheet: what is typed, and what the declaration's file holds afterwards.
struct SessaoDigitada
{
    Roteiro roteiro;
    ConteudoEsperado esperado;
};

// A typist who is not the program's author: from a seed it draws a session on a sheet as a person types
// it (the order of the items, the keys between the fields, the mistakes and their corrections), knowing
// only the sheet's rules as its description (FichaDoTipista) gives them, and what the file must hold at
// the end.
class Tipista
{
public:
    static SessaoDigitada Sortear(const FichaDoTipista &ficha, uint64_t semente);

    // What the file holds of the items, rows or record typed, each field as the file writes it.
    static ConteudoEsperado Conteudo(const FichaDoTipista &ficha, const std::vector<Valores> &itens,
                                     bool emOrdem);
    static std::string Gravado(TipoDeCampo tipo, const std::string &digitado);
};

} // namespace zirk::caixapreta
