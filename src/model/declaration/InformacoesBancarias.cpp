/*
 * Resets the account by assigning a freshly built object over it.
 */
#include "model/declaration/InformacoesBancarias.h"

namespace zirk {

void InformacoesBancarias::Limpar()
{
    *this = InformacoesBancarias();
}

} // namespace zirk
