#pragma once

// The names of the capital-gains demonstrative's entities, registry and iterators, for the headers
// that only pass them by pointer or reference; see model/kit/DeclaracaoFwd.h.

namespace zirk {

template<class T> class IIteratorGanhoCapital;

class BemImovelGanhoCapital;
class BemMovelGanhoCapital;
class BemParticipacaoSocietariaGanhoCapital;
class CadastroGanhosCapital;
class TransportesGanhoCapital;

using IIteratorBensImoveisGanhoCapital = IIteratorGanhoCapital<BemImovelGanhoCapital>;
using IIteratorBensMoveisGanhoCapital = IIteratorGanhoCapital<BemMovelGanhoCapital>;
using IIteratorParticipacoesGanhoCapital = IIteratorGanhoCapital<BemParticipacaoSocietariaGanhoCapital>;

} // namespace zirk
