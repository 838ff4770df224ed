/*
 * Generates the herds repository here, so including files need not compile it again.
 */
#include "store/rural/RebanhoARXML.h"

namespace zirk {

template class RepositorioListasXML<ListaRebanhoARXML>;

} // namespace zirk
