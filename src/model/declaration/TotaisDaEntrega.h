#pragma once

#include "model/common/Pendencia.h"

#include <string>

namespace zirk {

class Declaracao;

// The totals of a declaration that the delivery file holds, each in 13 digits of which 2 are
// decimals. A sum of values that each fit may not: it is an error of the pending check, on the sheet
// that holds the total (the sheet that closes the model for the totals of the tax's computation),
// before the writing for delivery refuses it.
class TotaisDaEntrega
{
public:
    static constexpr const char *ExcedeArquivo
        = "O total excede o maior valor que o arquivo da declaração comporta (99.999.999.999,99)";

    // `resumo` is the sheet that closes the declaration's model.
    static void Verificar(Declaracao &declaracao, const std::string &resumo, ListaPendencias &lista);
};

} // namespace zirk
