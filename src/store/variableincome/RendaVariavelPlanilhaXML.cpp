/*
 * Emits the repository's compiled code, which the header's extern template declaration suppresses
 * elsewhere.
 */
#include "store/variableincome/RendaVariavelPlanilhaXML.h"

namespace zirk {

template class RepositorioIndiceFixoXML<ListaRendaVariavelPlanilhaXML>;

} // namespace zirk
