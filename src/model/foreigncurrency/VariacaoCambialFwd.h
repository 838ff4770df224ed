#pragma once

// The names of the foreign-currency demonstrative's items, registry and iterator, for the headers
// that only pass them by pointer or reference; see model/kit/DeclaracaoFwd.h.

namespace zirk {

enum class TipoVariacaoCambial;
class VariacaoCambial;
class VariacaoCambialReais;
class VariacaoCambialMEstrangeira;
class VariacaoCambialMista;
class Especie;
class TransportesVariacaoCambial;
class CadastroVariacaoCambial;
class IIteratorVariacaoCambial;

} // namespace zirk
