/*
 * Holds the single explicit instantiation of the profits and dividends repository.
 */
#include "store/declaration/RendLucrosDividendosXML.h"

namespace zirk {

template class RepositorioListasXML<ListaRendLucrosDividendosXML>;

} // namespace zirk
