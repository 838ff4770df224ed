#pragma once

#include "model/declaration/Pagamento.h"
#include "model/kit/ColecaoFamilia.h"
#include "model/kit/DeclaracaoFwd.h"
#include "model/kit/IRepositorioLista.h"
#include "model/kit/Ordenacao.h"

namespace zirk {

struct FamiliaPagamentos : FamiliaPadrao<Pagamento>
{
    using Iterador = IIteratorPagamento;
    // A payment code that is not in the list is not a rule of the sheet: the base exception.
    using ExcecaoNaoEncontrado = Exception;
    static const std::string &Chave(const Pagamento &pagamento) { return pagamento.GetCodigo(); }
    static std::string NaoEncontrado(const std::string &codigo)
    {
        return "Pagamento com código " + codigo + " não encontrado.";
    }
    static long long ChaveOrdenacao(const Pagamento &pagamento)
    {
        return CodigoComoInteiro(pagamento.GetCodigo());
    }
};

using ColecaoPagamentos = ColecaoDe<FamiliaPagamentos>;
using IRepositorioPagamento = IRepositorioDe<FamiliaPagamentos>;

} // namespace zirk
