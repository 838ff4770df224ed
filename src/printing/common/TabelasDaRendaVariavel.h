#pragma once

#include "printing/common/LinhaDaPlanilha.h"
#include "printing/common/LinhaDaRendaVariavel.h"
#include "printing/common/LinhaDeValor.h"

#include <string>

namespace zirk {

class IFachadaZirk;
class IdDeclaracao;

// The lines of a month of the variable income and of the real estate funds' sheet, in the text mode's
// order, which both the demonstratives (printing/statements) and the text mode (printing/text) print.
// The facade and the key must outlive the table.
class TabelasDaRendaVariavel
{
public:
    // The title of the variable income's parts, the months' and the funds sheet's: the demonstratives'
    // over their pages, the text mode's between rules.
    static LinhaDeValor Titulo();
    static TabelaDaRendaVariavel Mes(IFachadaZirk &fachada, const IdDeclaracao &id);
    // The month's name in its title, with the base year ("JANEIRO/2006"), of a month from 1 to 12.
    static std::string NomeDoMes(int numero);
    static const TabelaDaPlanilha &Planilha();
};

} // namespace zirk
