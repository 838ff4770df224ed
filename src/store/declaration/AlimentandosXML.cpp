/*
 * Compiles the repository template's members for ListaAlimentandosXML, giving the linker their
 * definition.
 */
#include "store/declaration/AlimentandosXML.h"

namespace zirk {

template class RepositorioListaXML<ListaAlimentandosXML>;

} // namespace zirk
