/*
 * Supplies the single compiled copy of this repository that including files link against.
 */
#include "store/variableincome/RendaVariavelXML.h"

namespace zirk {

template class RepositorioIndiceFixoXML<ListaRendaVariavelXML>;

} // namespace zirk
