/*
 * Tells the generic collection and repository templates how debts are found and sorted, both by
 * their code.
 */
#pragma once

#include "model/declaration/Divida.h"
#include "model/kit/ColecaoFamilia.h"
#include "model/kit/DeclaracaoFwd.h"
#include "model/kit/IRepositorioLista.h"
#include "model/kit/Ordenacao.h"

namespace zirk {

struct FamiliaDividas : FamiliaPadrao<Divida>
{
    using Iterador = IIteratorDivida;
    // The code names a kind of debt, so several debts may share it.
    static const std::string &Chave(const Divida &divida) { return divida.GetCodigo(); }
    static std::string NaoEncontrado(const std::string &codigo)
    {
        return "Divida com código " + codigo + " não encontrada.";
    }
    // Compared as a number, not as text.
    static long long ChaveOrdenacao(const Divida &divida) { return CodigoComoInteiro(divida.GetCodigo()); }
};

using ColecaoDividas = ColecaoDe<FamiliaDividas>;
using IRepositorioDivida = IRepositorioDe<FamiliaDividas>;

} // namespace zirk
