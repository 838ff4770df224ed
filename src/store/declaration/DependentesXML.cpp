/*
 * Holds the one explicit instantiation of the dependant repository template.
 */
#include "store/declaration/DependentesXML.h"

namespace zirk {

template class RepositorioListaXML<ListaDependentesXML>;

} // namespace zirk
