#pragma once

#include "model/declaration/Eleicao.h"
#include "model/kit/ColecaoFamilia.h"
#include "model/kit/DeclaracaoFwd.h"
#include "model/kit/IRepositorioLista.h"
#include "model/kit/Ordenacao.h"

namespace zirk {

// Donations are found by the CNPJ of whoever received them and ordered by it read as a 32-bit
// integer (a CNPJ that does not fit counts as 0).
struct FamiliaEleicoes : FamiliaPadrao<Eleicao>
{
    using Iterador = IIteratorEleicoes;
    static const std::string &Chave(const Eleicao &eleicao) { return eleicao.GetNI(); }
    static std::string NaoEncontrado(const std::string &ni)
    {
        return "Eleicao com código " + ni + " não encontrado.";
    }
    static long long ChaveOrdenacao(const Eleicao &eleicao) { return CodigoComoInteiro(eleicao.GetNI()); }
};

using ColecaoEleicoes = ColecaoDe<FamiliaEleicoes>;
using IRepositorioEleicao = IRepositorioDe<FamiliaEleicoes>;

} // namespace zirk
