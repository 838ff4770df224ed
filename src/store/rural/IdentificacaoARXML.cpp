/*
 * Gives the linker the properties repository that other files only declare.
 */
#include "store/rural/IdentificacaoARXML.h"

namespace zirk {

template class RepositorioListasXML<ListaIdentificacaoARXML>;

} // namespace zirk
