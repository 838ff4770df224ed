/*
 * Holds the single explicit instantiation of the payments list repository.
 */
#include "store/declaration/PagamentosXML.h"

namespace zirk {

template class RepositorioListaXML<ListaPagamentosXML>;

} // namespace zirk
