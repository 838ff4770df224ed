/*
 * Instantiates the months' repository, from the single-list template and not the per-set one.
 */
#include "store/rural/ReceitasDespesasARXML.h"

namespace zirk {

template class RepositorioListaXML<ListaReceitasDespesasARXML>;

} // namespace zirk
