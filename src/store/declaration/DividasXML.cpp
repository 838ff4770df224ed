/*
 * Holds the one explicit instantiation of the debt repository template.
 */
#include "store/declaration/DividasXML.h"

namespace zirk {

template class RepositorioListaXML<ListaDividasXML>;

} // namespace zirk
