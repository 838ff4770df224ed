/*
 * Instantiates the repository template once for the record of other incomes and tax paid.
 */
#include "store/declaration/RepositorioRendImpostoPagoXML.h"

namespace zirk {

template class RepositorioRegistroXML<RegistroRendImpostoPagoXML>;

} // namespace zirk
