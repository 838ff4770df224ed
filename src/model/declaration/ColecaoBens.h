/*
 * Gives the collection of assets a search by code, supplying the key to compare and the message
 * for a failed search.
 */
#pragma once

#include "model/declaration/Bem.h"
#include "model/declaration/IteradorItens.h"

namespace zirk {

struct BuscaBem
{
    static const std::string &Chave(const Bem &bem) { return bem.GetCodigo(); }
    static std::string NaoEncontrado(const std::string &codigo) { return "Bem com código " + codigo + " não encontrado."; }
};

using IIteratorBem = IIteradorBusca<Bem>;
using ColecaoBens = ColecaoComBusca<Bem, BuscaBem>;

} // namespace zirk
