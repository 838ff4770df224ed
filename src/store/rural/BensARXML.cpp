/*
 * Emits the one compiled copy that the header's extern template declaration leaves out.
 */
#include "store/rural/BensARXML.h"

namespace zirk {

template class RepositorioListasXML<ListaBensARXML>;

} // namespace zirk
