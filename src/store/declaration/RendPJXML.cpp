/*
 * Holds the single explicit instantiation of the legal entity incomes repository.
 */
#include "store/declaration/RendPJXML.h"

namespace zirk {

template class RepositorioListasXML<ListaRendPJXML>;

} // namespace zirk
