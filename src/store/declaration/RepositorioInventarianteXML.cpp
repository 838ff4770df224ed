/*
 * Holds the single explicit instantiation of the estate executor's repository.
 */
#include "store/declaration/RepositorioInventarianteXML.h"

namespace zirk {

template class RepositorioRegistroXML<RegistroInventarianteXML>;

} // namespace zirk
