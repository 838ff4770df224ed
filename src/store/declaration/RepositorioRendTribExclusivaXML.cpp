/*
 * Instantiates the repository template once for the exclusively taxed incomes.
 */
#include "store/declaration/RepositorioRendTribExclusivaXML.h"

namespace zirk {

template class RepositorioRegistroXML<RegistroRendTribExclusivaXML, IRepositorioRendTribExclusiva>;

} // namespace zirk
