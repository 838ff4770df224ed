#pragma once

#include "model/declaration/Eleicao.h"
#include "model/declaration/IteradorItens.h"

namespace zirk {

// Donations are found by the CNPJ of whoever received them.
struct BuscaEleicao
{
    static const std::string &Chave(const Eleicao &eleicao) { return eleicao.GetNI(); }
    static std::string NaoEncontrado(const std::string &ni) { return "Eleicao com código " + ni + " não encontrado."; }
};

using IIteratorEleicoes = IIteradorBusca<Eleicao>;
using ColecaoEleicoes = ColecaoComBusca<Eleicao, BuscaEleicao>;

} // namespace zirk
