/*
 * Instantiates the repository template once for the exempt incomes, with their own interface.
 */
#include "store/declaration/RepositorioRendIsentosNaoTributaveisXML.h"

namespace zirk {

template class RepositorioRegistroXML<RegistroRendIsentosNaoTributaveisXML,
                                      IRepositorioRendIsentosNaoTributaveis>;

} // namespace zirk
