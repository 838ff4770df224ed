/*
 * Tells the generic collection and repository templates how Bem records are found and sorted, both
 * by their code.
 */
#pragma once

#include "model/declaration/Bem.h"
#include "model/kit/ColecaoFamilia.h"
#include "model/kit/DeclaracaoFwd.h"
#include "model/kit/IRepositorioLista.h"
#include "model/kit/Ordenacao.h"

namespace zirk {

struct FamiliaBens : FamiliaPadrao<Bem>
{
    using Iterador = IIteratorBem;
    static const std::string &Chave(const Bem &bem) { return bem.GetCodigo(); }
    static std::string NaoEncontrado(const std::string &codigo)
    {
        return "Bem com código " + codigo + " não encontrado.";
    }
    // Sorted as a number, so "9" comes before "10", which text order would reverse.
    static long long ChaveOrdenacao(const Bem &bem) { return CodigoComoInteiro(bem.GetCodigo()); }
};

using ColecaoBens = ColecaoDe<FamiliaBens>;
using IRepositorioBem = IRepositorioDe<FamiliaBens>;

} // namespace zirk
