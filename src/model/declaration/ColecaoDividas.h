/*
 * Gives the collection of debts a search by code, supplying the key to compare and the message
 * that names a code not found.
 */
#pragma once

#include "model/declaration/Divida.h"
#include "model/declaration/IteradorItens.h"

namespace zirk {

struct BuscaDivida
{
    static const std::string &Chave(const Divida &divida) { return divida.GetCodigo(); }
    static std::string NaoEncontrado(const std::string &codigo)
    {
        return "Divida com código " + codigo + " não encontrada.";
    }
};

using IIteratorDivida = IIteradorBusca<Divida>;
using ColecaoDividas = ColecaoComBusca<Divida, BuscaDivida>;

} // namespace zirk
