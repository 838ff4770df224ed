/*
 * Holds the one explicit instantiation of the election donation repository template.
 */
#include "store/declaration/EleicoesXML.h"

namespace zirk {

template class RepositorioListaXML<ListaEleicoesXML>;

} // namespace zirk
