/*
 * Holds the single explicit instantiation of the taxpayer's repository base.
 */
#include "store/declaration/RepositorioContribuinteXML.h"

namespace zirk {

template class RepositorioRegistroXML<RegistroContribuinteXML, IRepositorioContribuinte>;

} // namespace zirk
