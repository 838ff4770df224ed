/*
 * Instantiates the countries' repository, a type separate from that of the Brasil months.
 */
#include "store/rural/ReceitasDespesasExteriorARXML.h"

namespace zirk {

template class RepositorioListaXML<ListaReceitasDespesasExteriorARXML>;

} // namespace zirk
