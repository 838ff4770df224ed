#pragma once

#include "printing/kit/Linha.h"

#include <string>

namespace zirk {

class IdDeclaracao;

// The page header of the graphic reports of a declaration: the tax and the report's title centred,
// the exercise and the calendar year, then the taxpayer's name and CPF over a rule.
relatorio::Banda CabecalhoImpresso(const IdDeclaracao &id, const std::string &titulo);

} // namespace zirk
