/*
 * Holds the one explicit instantiation of the asset repository template.
 */
#include "store/declaration/BensXML.h"

namespace zirk {

template class RepositorioListaXML<ListaBensXML>;

} // namespace zirk
