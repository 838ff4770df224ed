/*
 * Supplies the compiled member functions of the debts repository for the whole program.
 */
#include "store/rural/DividasARXML.h"

namespace zirk {

template class RepositorioListasXML<ListaDividasARXML>;

} // namespace zirk
