#pragma once

#include "model/common/Pendencia.h"

#include <string>

namespace zirk {

class Declaracao;

// The totals of a declaration that the delivery file holds, each in 13 digits of which 2 are
// decimals. A sum of values that each fit may not: it is an error of the pending check, on the sheet
// that holds the total (the sheet that closes the model for the totals of the tax's computation; the
// asset's sheet, on its item, for the totals of an asset of the capital-gains demonstrative that its
// months add up), before the writing for delivery refuses it.
class TotaisDaEntrega
{
public:
    // The error of a total beyond the file, naming the total: several totals close on one sheet, whose
    // pending issues would otherwise read the same.
    static std::string Excede(const std::string &total);

    // `resumo` is the sheet that closes the declaration's model.
    static void Verificar(Declaracao &declaracao, const std::string &resumo, ListaPendencias &lista);
};

} // namespace zirk
