/*
 * Builds the field from a raw typespec or one already read, leaving its column at 0.
 */
#include "textformat/kit/TCampoReg.h"

namespace zirk {

TCampoReg::TCampoReg(const std::string &nome, const std::string &tipo, bool controle)
    : m_campo(nome, tipo, controle)
{
}

TCampoReg::TCampoReg(const std::string &nome, const TCampoTXT::Tipo &tipo, bool controle)
    : m_campo(nome, tipo, controle)
{
}

} // namespace zirk
