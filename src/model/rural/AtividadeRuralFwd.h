#pragma once

// The names of the rural activity's entities, registries and iterators, for the headers that only
// pass them by pointer or reference; see model/kit/DeclaracaoFwd.h.

#include "model/kit/DeclaracaoFwd.h"

namespace zirk {

class BemAR;
class DividaAR;
class IdentificacaoAR;
class RebanhoAR;
class ReceitaDespesaAR;
class ReceitaDespesaExteriorAR;
class ResultadoAR;

class CadastroBensAR;
class CadastroDividasAR;
class CadastroIdentificacaoAR;
class CadastroRebanhoAR;
class CadastroReceitasDespesasAR;
class CadastroReceitasDespesasExteriorAR;
class CadastroResultadoAR;

class IIteratorRebanhoAR;
class IIteratorReceitasDespesasExteriorAR;
using IIteratorBensAR = IIteradorBusca<BemAR>;
using IIteratorDividasAR = IIteradorItens<DividaAR>;
using IIteratorIdentificacaoAR = IIteradorBusca<IdentificacaoAR>;
// The twelve months of the set Brasil.
using IIteratorReceitasDespesasAR = IIteradorMeses<ReceitaDespesaAR>;

} // namespace zirk
